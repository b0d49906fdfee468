// CSV save of rows of five numbers as an export runs it (Saver with the
// separator check), against Python's csv.writer on the same rows and an
// fprintf loop. Run: bench_csv_save
#include "BenchReport.h"
#include "CsvBenchRows.h"

#include "common/data/csv/Saver.h"
#include "common/data/files/WriteFileWrapper.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// The floor writes the same values as RunRows with plain fprintf and a separator after every cell.
// Row 2 starts "2;12.587;", as its first number is 2 * 0.731 + 11.125. If the file does not open,
// nothing is written.
void fprintfRows(int rows, const QByteArray& path)
{
    std::FILE* out = std::fopen(path.constData(), "w");
    if (!out)
        return;
    std::fputs("#Time [ms];A;B;C;D;\n", out);
    for (int r = 0; r < rows; ++r) {
        std::fprintf(out, "%d;", r);
        for (int c = 1; c < Bench::kColumns; ++c)
            std::fprintf(out, "%.3f;", Bench::cellValue(r, c));
        std::fputc('\n', out);
    }
    // Closing flushes what is still buffered, so that cost falls inside the timed run.
    std::fclose(out);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ours = dir.filePath("ours.csv");
    const QString peer = dir.filePath("peer.csv");
    // Encoded once ahead of the runs, since fopen takes the path as bytes in the file system's
    // encoding.
    const QByteArray floorPath = QFile::encodeName(dir.filePath("floor.csv"));

    Bench::printHeader("CSV save: Saver with the separator check", "rows", "floor ns");
    std::printf("%-9s %14s %14s %8s\n", "", "", "(fprintf)", "");
    QList<double> peers;
    for (const int n : Bench::kSizes) {
        // One row source serves all runs of a size, while the saver is built inside the timed
        // work.
        Bench::RunRows rows(n);
        const double saved = Bench::nsPerUnit(n, [&] {
            Common::CSV::Saver saver(std::make_shared<Common::WriteFileWrapper>(),
                                     std::make_shared<Bench::FixedPath>(ours));
            saver.setLineIterator(&rows);
            saver.setHeader({"Time [ms]", "A", "B", "C", "D"});
            saver.setSeparator(QStringLiteral(";"));
            saver.setCheckSeparator(true);
            if (!saver.save())
                std::fprintf(stderr, "save failed: %d\n", saver.error());
        });
        const double floor = Bench::nsPerUnit(n, [&] { fprintfRows(n, floorPath); });
        Bench::printRow(n, saved, floor);
        // The peer's time goes in before ours, and the second table relies on that order: size i
        // is at 2 * i and 2 * i + 1. The peer writes to its own file.
        peers << Bench::peerNsPerRow("save", n, peer);
        peers << saved;
    }

    Bench::printHeader("CSV save: against Python csv.writer", "rows", "peer ns");
    for (int i = 0; i < int(Bench::kSizes.size()); ++i) {
        const double peerNs = peers[2 * i];
        // Negative means the peer gave no time; the row then shows ours alone.
        if (peerNs < 0)
            Bench::printSkipped(Bench::kSizes[i], peers[2 * i + 1], "peer skipped: no python3");
        else
            Bench::printRow(Bench::kSizes[i], peers[2 * i + 1], peerNs);
    }
    return 0;
}
