// The stand run: a stand result file of 10^4 .. 10^6 rows saved and loaded
// through the stand's CSV entry points, against Python's csv.writer and
// csv.reader + float() on the same rows; results through the arrived-result
// handler into the run with a table view attached (amortised time per result
// must not grow with the run); and a late insert, a peak and a clear at 10^5
// rows, each held against 50 ms.
// Run: QT_QPA_PLATFORM=offscreen bench_stand_run
#include "BenchReport.h"
#include "CsvBenchRows.h"

#include "app/communication/stand/StandResult.h"
#include "app/measurement/stand/ArrivedResultHandler.h"
#include "app/measurement/stand/LoadStandCsv.h"
#include "app/measurement/stand/ResultHandlers.h"
#include "app/measurement/stand/RunDataAggregated.h"
#include "app/measurement/stand/StandCsvExporter.h"
#include "common/data/csv/CsvSettings.h"
#include "common/data/csv/ILoaderCreator.h"
#include "common/data/csv/ILoaderErrorHandler.h"
#include "common/data/csv/ISaverCreator.h"
#include "common/data/csv/ISaverErrorHandler.h"
#include "common/data/csv/LoadingContext.h"
#include "common/data/csv/Loader.h"
#include "common/data/csv/Saver.h"
#include "common/data/csv/SavingContext.h"
#include "common/data/files/ReadFileWrapper.h"
#include "common/data/files/WriteFileWrapper.h"
#include "common/shell/messages/IMessageBoxQueue.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using Common::Communication::DoubleWithAccuracy;

// Gives the exporter a saver for a fixed path, so no file dialog can open during the measurement.
// The text passed to createSaver is ignored.
class PathSaverCreator : public Common::CSV::ISaverCreator
{
public:
    explicit PathSaverCreator(QString path) : m_path(std::move(path)) {}
    std::shared_ptr<Common::CSV::Saver> createSaver(const QString&) const override
    {
        return std::make_shared<Common::CSV::Saver>(std::make_shared<Common::WriteFileWrapper>(),
                                                    std::make_shared<Bench::FixedPath>(m_path));
    }

private:
    QString m_path;
};

// The counterpart for loading: the path is fixed, while handlers, metadata order and separator go
// on to the loader as the caller gave them.
class PathLoaderCreator : public Common::CSV::ILoaderCreator
{
public:
    explicit PathLoaderCreator(QString path) : m_path(std::move(path)) {}
    std::shared_ptr<Common::CSV::Loader> createLoader(Common::CSV::ILineHandler& lines,
                                                      Common::CSV::IHeaderHandler& header,
                                                      const QString&, bool metaDataFirst,
                                                      const QString& separator) const override
    {
        return std::make_shared<Common::CSV::Loader>(std::make_shared<Common::ReadFileWrapper>(),
                                                     std::make_shared<Bench::FixedPath>(m_path), lines,
                                                     header, metaDataFirst, separator);
    }

private:
    QString m_path;
};

// One object serves both the saving and the loading context. It only prints, so an error changes
// neither the flow nor the exit code.
class Errors : public Common::CSV::ISaverErrorHandler, public Common::CSV::ILoaderErrorHandler
{
public:
    void onSaveError(int code, const QString& filePath, const QString& reason) override
    {
        std::fprintf(stderr, "save error %d: %s: %s\n", code, qPrintable(filePath), qPrintable(reason));
    }
    void onLoadError(const Common::CSV::LoadError&) override { std::fprintf(stderr, "load error\n"); }
};

// Drops each request, so no message box can hold up the timed handler.
class NoBoxes : public Common::IMessageBoxQueue
{
public:
    void enqueue(const Common::MessageBoxRequest&) override {}
};

// Rows are 10 ms apart from 0, so 100000 rows end at 999990. The single inserts at the end of main
// choose their times to fit this grid.
void fillRun(Ryn::Stand::StandRunData& data, int rows)
{
    for (int row = 0; row < rows; ++row)
        data.append(row * 10, {Bench::cellValue(row, 1), 3}, {Bench::cellValue(row, 2), 3},
                    {row * 0.125, 3});
}

// The data lines alone, for the peer: its reader takes every cell as a number.
bool stripMetaData(const QString& from, const QString& to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // Looks for the first line after the file's first that starts with "#", and copies from that
    // sign on. In "A;1\n#;B" the match is at 3 and the copy starts at 4. Without such a line the
    // result is false and the output stays empty.
    const int header = bytes.indexOf("\n#");
    return header >= 0 && out.write(bytes.mid(header + 1)) > 0;
}

// Times a single call without repeating it, as the changes measured with it alter the run they
// work on.
double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Force and distance grow with the time while the position stays fixed: 5000 gives a force of 5.0,
// a distance of 50.0 and a position of 1.25.
Ryn::Communication::Stand::StandResult result(int deviceTime)
{
    Ryn::Communication::Stand::StandResult r;
    r.force = DoubleWithAccuracy{deviceTime * 0.001, 3};
    r.position = {1.25, 2};
    r.distance = {deviceTime * 0.01, 2};
    r.timeMs = deviceTime;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("stand.csv");
    const QString peerPath = dir.filePath("peer.csv");
    Common::CsvSettings settings;
    settings.setColumnSeparator({false, QStringLiteral(";")});
    // The peer reads the exported rows with Python's float(), which accepts a decimal point but
    // not a comma.
    settings.setDecimalSeparator(Common::CSV::Dot);
    Errors errors;
    PathSaverCreator saverCreator(path);
    PathLoaderCreator loaderCreator(path);
    const Common::CSV::SavingContext saving{saverCreator, errors, settings};
    const Common::CSV::LoadingContext loading{loaderCreator, errors, settings};

    QList<double> figures;
    Bench::printHeader("Stand result file: save and load against Python's csv", "rows", "peer ns");
    for (const int n : Bench::kSizes) {
        Ryn::Stand::RunDataAggregated run;
        fillRun(run.runData(), n);
        Ryn::Stand::CSV::Exporter exporter(saving);
        // Has to come before the load, which reads the file that this leaves at path.
        const double saved = Bench::nsPerUnit(
            n, [&] { exporter.save(Ryn::CSV::Milliseconds, run.runData(), run.runContext(), run.unitSystem()); },
            3);
        const double loaded = Bench::nsPerUnit(
            n,
            [&] {
                // A new target for each pass, so that every load starts from an empty run. Making
                // and destroying it is part of the measured time.
                Ryn::Stand::RunDataAggregated target;
                if (!Ryn::Stand::CSV::loadCsv(loading, target.runData(), target.runData(),
                                              target.runContext()))
                    std::fprintf(stderr, "load failed\n");
            },
            3);
        // Prepared outside the measured times, from the file just saved, so both sides load the
        // same rows.
        stripMetaData(path, peerPath);
        // Written to a name of its own, so that the peer's input for the load below is not
        // overwritten.
        const double peerSave = Bench::peerNsPerRow("save", n, peerPath + ".w");
        const double peerLoad = Bench::peerNsPerRow("load", n, peerPath);
        std::printf("save ");
        // A negative figure stands for a missing python3; the row is then printed without a
        // comparison.
        peerSave < 0 ? Bench::printSkipped(n, saved, "no python3") : Bench::printRow(n, saved, peerSave);
        std::printf("load ");
        peerLoad < 0 ? Bench::printSkipped(n, loaded, "no python3") : Bench::printRow(n, loaded, peerLoad);
    }

    Bench::printHeader("Results through the arrived-result handler, table view attached", "results",
                       "ns at 10^4");
    // Time per result at the first size, the base for both rows. Work that grows with the length
    // of the run would show as up to ten times the base at 10^5; a steady cost stays near it.
    double first = 0.0;
    for (const int n : {10000, 100000}) {
        const double ns = Bench::nsPerUnit(
            n,
            [&] {
                Ryn::Stand::RunDataAggregated run;
                // Declared after the run, so the view goes first and never outlives its model. It
                // is not shown, but it still receives the model's signals, and their cost is
                // counted.
                QTableView view;
                view.setModel(&run.runData().model());
                Ryn::Stand::ResultHandlers recalculators(run.interval());
                recalculators.setProfileActive();
                recalculators.current().setEnabled(true);
                NoBoxes boxes;
                Ryn::Stand::ArrivedResultHandler handler(recalculators, run.runData(),
                                                         run.runContext(), boxes);
                // Times rise by 10 ms from 5000, so each result is later than the one before and
                // this loop measures arrival in order only.
                for (int i = 0; i < n; ++i)
                    handler.handle(result(5000 + 10 * i), false);
            },
            3);
        // True for the first size only, which is therefore compared with itself.
        if (first == 0.0)
            first = ns;
        Bench::printRow(n, ns, first);
    }

    std::printf("\nOne change at 10^5 rows, table view attached (limit 50 ms)\n");
    Ryn::Stand::RunDataAggregated run;
    QTableView view;
    view.setModel(&run.runData().model());
    fillRun(run.runData(), 100000);
    const double late = elapsedMs([&] {
        // 500005 falls between the rows at 500000 and 500010, in the middle of the run, so about
        // half of the rows lie behind the new one.
        run.runData().insert(500005, {1.0, 1}, {1.0, 1}, {1.0, 1}, false);
    });
    const double peak = elapsedMs([&] {
        // 999999 is later than the last filled row at 999990. The last argument is true here,
        // unlike in the late insert.
        run.runData().insert(999999, {9.0, 1}, {1.0, 1}, {1.0, 1}, true);
    });
    // Comes last, because the two inserts need the filled run.
    const double clear = elapsedMs([&] { run.runData().clear(); });
    std::printf("late insert %8.3f ms\npeak        %8.3f ms\nclear       %8.3f ms\n", late, peak, clear);
    // Only these three times decide the exit code, and exactly 50 ms already fails. The file and
    // arrival figures above are printed for reading and set no limit.
    const bool within = late < 50.0 && peak < 50.0 && clear < 50.0;
    std::printf("%s\n", within ? "all within 50 ms" : "OVER 50 ms");
    return within ? 0 : 1;
}
