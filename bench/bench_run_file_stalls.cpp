// A gauge result file of 10^6 rows saved and loaded through the force-gauge
// page shown (run, table, plot, statistics), by its own Save and Load: the
// total time beside the longest stretch in which the window processed no
// events (the largest gap of a 1 ms timer), held against the 100 ms a user
// still reads as responsive; it exits with 1 above it. The load's total is
// also held against the straight load it replaced (the loader without
// progress, each row appended to the shown run as it is read, one stretch
// without events), which it must stay within 1.2 times of.
// Run: QT_QPA_PLATFORM=offscreen bench_run_file_stalls
#include "CsvBenchRows.h"

#include "app/measurement/gauge/GaugeCsvHeaderHandler.h"
#include "app/measurement/gauge/GaugeCsvLineHandler.h"
#include "common/data/csv/Loader.h"
#include "common/data/files/ReadFileWrapper.h"
#include "tests/app/measurement/gauge/tab/GaugeTabBench.h"
#include "tests/common/data/files/FileDialogAnswerer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int kRows = qEnvironmentVariableIntValue("RUN_FILE_BENCH_ROWS") > 0
    ? qEnvironmentVariableIntValue("RUN_FILE_BENCH_ROWS")
    : 1000000;
constexpr double kStallBudgetMs = 100.0;
constexpr double kTotalBudgetRatio = 1.2;

class SilentGauge : public Ryn::IOForceGaugeControllerInterface
{
public:
    void start() override {}
    void stop() override {}
    bool isConnected() const override { return true; }
    void sample(int n) { emit measurement(1, (n % 2000) * 0.0125 - 5.0, QByteArrayLiteral("N")); }
};

struct Stalls
{
    double totalMs = 0.0;
    double longestMs = 0.0;
};

// Runs the action with a 1 ms timer beside it; the largest distance between
// two of its ticks (or the start, or the end) is the longest stall.
Stalls measure(const std::function<void()>& action)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    tick.start();
    action();
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - last);
    return {end / 1e6, longest / 1e6};
}

// Lets a shown page finish its first layout and paint, and its plot its
// first refresh, so that they are not counted as the file's work.
void settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A shown page over an empty run.
struct ShownPage
{
    explicit ShownPage(SilentGauge& gauge) : tab(gauge)
    {
        tab.page().resize(1200, 700);
        tab.page().show();
        settle();
    }
    GaugeTabBench tab;
};

void printRow(const char* what, const Stalls& stalls)
{
    std::printf("%-9s %12.0f %14.1f %12.1f %8.2f\n", what, stalls.totalMs, stalls.longestMs,
                kStallBudgetMs, stalls.longestMs / kStallBudgetMs);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("gauge.csv");

    SilentGauge gauge;
    GaugeTabBench source(gauge);
    emit gauge.runStarted();
    for (int n = 0; n < kRows; ++n)
        gauge.sample(n);
    emit gauge.runStopped();
    source.page().resize(1200, 700);
    source.page().show();
    settle();

    std::printf("\nGauge result file of %d rows through the shown page\n", kRows);
    std::printf("%-9s %12s %14s %12s %8s\n", "", "total ms", "longest stall", "budget ms",
                "ratio");
    Stalls saved;
    {
        FileDialogAnswerer answerer(path);
        saved = measure([&] { source.controller().exportData(); });
    }
    printRow("save", saved);

    Stalls loaded;
    int loadedRows = 0;
    {
        ShownPage target(gauge);
        FileDialogAnswerer answerer(path);
        loaded = measure([&] { target.tab.controller().importData(); });
        loadedRows = target.tab.data().rowCount();
    }
    printRow("load", loaded);

    Stalls straight;
    {
        ShownPage target(gauge);
        Ryn::Fg::CSV::HeaderUnits units;
        Ryn::Fg::CSV::HeaderHandler header(units);
        Ryn::Fg::CSV::LineHandler lines(units, target.tab.data(), true);
        Common::CSV::Loader loader(std::make_shared<Common::ReadFileWrapper>(),
                                   std::make_shared<Bench::FixedPath>(path), lines, header, true,
                                   QStringLiteral(";"));
        straight = measure([&] { loader.load(); });
    }
    printRow("straight", straight);
    const double totalRatio = straight.totalMs > 0 ? loaded.totalMs / straight.totalMs : 0.0;
    std::printf("load total against the straight load: %.2f (budget %.2f)\n", totalRatio,
                kTotalBudgetRatio);

    if (loadedRows != kRows) {
        std::fprintf(stderr, "loaded %d rows of %d\n", loadedRows, kRows);
        return 2;
    }
    const bool stalled = std::max(saved.longestMs, loaded.longestMs) > kStallBudgetMs;
    return stalled || totalRatio > kTotalBudgetRatio ? 1 : 0;
}
