// CSV load and number parsing of the file bench_csv_save's rows make
// (Loader with a line handler that reads every cell as a number), against
// Python's csv.reader + float() on the same file and an fread + strtod loop.
// Run: bench_csv_load
#include "BenchReport.h"
#include "CsvBenchRows.h"

#include "common/data/csv/AbstractLineHandler.h"
#include "common/data/csv/IHeaderHandler.h"
#include "common/data/csv/Loader.h"
#include "common/data/csv/Saver.h"
#include "common/data/files/ReadFileWrapper.h"
#include "common/data/files/WriteFileWrapper.h"

#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Volatile, so the stores must happen and the summing that feeds them cannot be optimised away as
// unused.
volatile double g_sink = 0.0;

class SumHandler : public Common::CSV::AbstractLineHandler
{
public:
    SumHandler() : AbstractLineHandler(true) {}
    double sum = 0.0;

    bool handleLine(const QStringList& cells) override
    {
        for (const QString& cell : cells) {
            // An empty cell adds nothing and does not fail the line.
            if (cell.isEmpty())
                continue;
            const auto number = parseNumber(cell);
            // A cell that is no number fails the line; the cells before it are already in the sum.
            if (!number)
                return false;
            sum += number->value;
        }
        return true;
    }
    QString errorText() const override { return {}; }
};

// The floor reads the whole file into memory and sums it in one pass, without building lines or
// cells. For "0;11.125;" it adds 0, steps over the separator, adds 11.125 and steps over the last
// one. A file that does not open gives 0.
double freadStrtod(const QByteArray& path)
{
    std::FILE* in = std::fopen(path.constData(), "rb");
    if (!in)
        return 0.0;
    std::vector<char> text;
    char chunk[1 << 16];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        text.insert(text.end(), chunk, chunk + got);
    std::fclose(in);
    // Ends the text for strtod and for the loops below, which have no other bound.
    text.push_back('\0');
    double sum = 0.0;
    char* p = text.data();
    while (*p) {
        // Skips a line from '#' up to its newline, which the next branch then consumes; the null
        // test covers a last line without one.
        if (*p == '#') {
            while (*p && *p != '\n')
                ++p;
        } else if (*p == ';' || *p == '\n') {
            ++p;
        } else {
            char* end = nullptr;
            sum += std::strtod(p, &end);
            // When strtod consumes nothing, p would stay in place and the loop would never end, so
            // the sum so far is returned.
            if (end == p)
                break;
            p = end;
        }
    }
    return sum;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Has to follow the application object, whose construction on Unix sets the locale from the
    // environment.
    std::setlocale(LC_NUMERIC, "C");  // the floor's strtod reads "."
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");

    Bench::printHeader("CSV load: Loader reading every cell as a number", "rows",
                       "floor ns");
    std::printf("%-9s %14s %14s %8s\n", "", "", "(fread+strtod)", "");
    QList<double> rows;
    for (const int n : Bench::kSizes) {
        Bench::RunRows source(n);
        Common::CSV::Saver saver(std::make_shared<Common::WriteFileWrapper>(),
                                 std::make_shared<Bench::FixedPath>(path));
        saver.setLineIterator(&source);
        saver.setHeader({"Time [ms]", "A", "B", "C", "D"});
        saver.setSeparator(QStringLiteral(";"));
        // The file is written outside the timed work, so the figures cover loading only.
        if (!saver.save())
            return 1;
        const double loaded = Bench::nsPerUnit(n, [&] {
            // Made anew for each run, so the sum starts at 0 every time.
            SumHandler handler;
            Common::CSV::NoOpHeaderHandler header;
            Common::CSV::Loader loader(std::make_shared<Common::ReadFileWrapper>(),
                                       std::make_shared<Bench::FixedPath>(path), handler,
                                       header, false, QStringLiteral(";"));
            if (!loader.load())
                std::fprintf(stderr, "load failed\n");
            g_sink = handler.sum;
        });
        const double floor =
            Bench::nsPerUnit(n, [&] { g_sink = freadStrtod(QFile::encodeName(path)); });
        Bench::printRow(n, loaded, floor);
        // Two entries a size, the peer's time and then ours: the second size is read back below
        // from rows[2] and rows[3].
        rows << Bench::peerNsPerRow("load", n, path) << loaded;
    }

    Bench::printHeader("CSV load: against Python csv.reader + float()", "rows", "peer ns");
    for (int i = 0; i < int(Bench::kSizes.size()); ++i) {
        // A negative time means the peer gave no result, so our time is printed without a ratio.
        if (rows[2 * i] < 0)
            Bench::printSkipped(Bench::kSizes[i], rows[2 * i + 1], "peer skipped: no python3");
        else
            Bench::printRow(Bench::kSizes[i], rows[2 * i + 1], rows[2 * i]);
    }
    return 0;
}
