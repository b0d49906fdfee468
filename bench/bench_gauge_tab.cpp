// The force-gauge tab live: a 1 kHz gauge for ten minutes (6*10^5 samples),
// replayed fifty times faster through the gauge's signals into the whole tab
// shown (run, table with auto-scroll, plot, statistics labels), its timers
// scaled alike. Reports the CPU per second of run against a tenth of a core,
// the cost of one sample at 10^3 .. 6*10^5 rows against the cost at 10^3, and
// a result file of 10^6 rows saved and loaded through the tab's CSV entry
// points against Python's csv module (load: the same file, its metadata
// block cut; save: the peer's own five-column rows).
// Run: QT_QPA_PLATFORM=offscreen bench_gauge_tab   (or under Xvfb)
#include "BenchReport.h"
#include "CsvBenchRows.h"

#include "tests/app/measurement/gauge/tab/GaugeTabBench.h"
#include "tests/common/data/files/FileDialogAnswerer.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

const int kSamples = qEnvironmentVariableIntValue("GAUGE_BENCH_SAMPLES") > 0 ? qEnvironmentVariableIntValue("GAUGE_BENCH_SAMPLES") : 600000;
constexpr int kRateHz = 1000;
constexpr int kSpeedUp = 50;
constexpr double kCpuBudgetMsPerSecond = 100.0;  // a tenth of a core
constexpr int kFileRows = 1000000;

class ReplayGauge : public Ryn::IOForceGaugeControllerInterface
{
public:
    void start() override {}
    void stop() override {}
    bool isConnected() const override { return true; }
    void sample(int n) { emit measurement(1, (n % 2000) * 0.0125 - 5.0, QByteArrayLiteral("N")); }
};

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

CTabForcemeter::Timings scaledTimings()
{
    CTabForcemeter::Timings timings;
    timings.scrollIntervalMs = CTabForcemeter::kScrollIntervalMs / kSpeedUp;
    timings.plotRefreshMs = CTabForcemeter::kPlotRefreshMs / kSpeedUp;
    return timings;
}

// CPU milliseconds per second of gauge run.
double liveCpuPerRunSecond(QApplication& app)
{
    ReplayGauge gauge;
    GaugeTabBench tab(gauge);
    tab.page(scaledTimings()).resize(1200, 700);
    tab.page().show();
    emit gauge.intervalRead(1000 / kRateHz);
    emit gauge.runStarted();
    const int perTick = kRateHz / 1000 * kSpeedUp;
    int sent = 0;
    QTimer feed;
    feed.setTimerType(Qt::PreciseTimer);
    feed.setInterval(1);
    QObject::connect(&feed, &QTimer::timeout, [&] {
        for (int i = 0; i < perTick && sent < kSamples; ++i)
            gauge.sample(sent++);
        if (sent >= kSamples)
            app.quit();
    });
    const double before = cpuMs();
    feed.start();
    app.exec();
    const double used = cpuMs() - before;
    if (tab.data().rowCount() != kSamples)
        std::fprintf(stderr, "rows %d, expected %d\n", tab.data().rowCount(), kSamples);
    return used / (double(kSamples) / kRateHz);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;

    std::printf("\nForce-gauge tab live, 1 kHz for 600 s replayed %dx\n", kSpeedUp);
    std::printf("%-22s %14s %14s %8s\n", "", "ours", "budget", "ratio");
    const double cpu = liveCpuPerRunSecond(app);
    std::printf("%-22s %11.1f ms %11.1f ms %8.2f\n", "CPU per run second", cpu,
                kCpuBudgetMsPerSecond, cpu / kCpuBudgetMsPerSecond);

    Bench::printHeader("One sample into the shown tab at a run of n rows", "rows", "ns at 10^3");
    {
        ReplayGauge gauge;
        GaugeTabBench tab(gauge);
        tab.page().show();
        emit gauge.runStarted();
        constexpr int kWindow = 1000;
        double first = 0.0;
        int sent = 0;
        for (const int n : {1000, 10000, 100000, 600000}) {
            while (sent < n - kWindow)
                gauge.sample(sent++);
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kWindow; ++i)
                gauge.sample(sent++);
            const double ns = double(timer.nsecsElapsed()) / kWindow;
            QCoreApplication::processEvents();
            if (first == 0.0)
                first = ns;
            Bench::printRow(n, ns, first);
        }
    }

    Bench::printHeader("Result file of 10^6 rows against Python's csv", "rows", "peer ns");
    {
        ReplayGauge gauge;
        GaugeTabBench saved(gauge);
        emit gauge.runStarted();
        for (int n = 0; n < kFileRows; ++n)
            gauge.sample(n);
        const QString path = dir.filePath("gauge.csv");
        double savedNs = 0.0;
        {
            FileDialogAnswerer answerer(path);
            savedNs = Bench::nsPerUnit(kFileRows, [&] { saved.controller().exportData(); }, 3);
        }
        double loadedNs = 0.0;
        {
            FileDialogAnswerer answerer(path);
            loadedNs = Bench::nsPerUnit(kFileRows, [&] {
                GaugeTabBench loaded(gauge);
                loaded.controller().importData();
                if (loaded.data().rowCount() != kFileRows)
                    std::fprintf(stderr, "loaded %d rows\n", loaded.data().rowCount());
            }, 3);
        }
        QFile in(path);
        QFile out(dir.filePath("peer.csv"));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
            const QByteArray bytes = in.readAll();
            out.write(bytes.mid(bytes.indexOf("\n#") + 1));
        }
        out.close();
        const double peerSave = Bench::peerNsPerRow("save", kFileRows, dir.filePath("peer-w.csv"));
        const double peerLoad = Bench::peerNsPerRow("load", kFileRows, out.fileName());
        std::printf("save ");
        peerSave < 0 ? Bench::printSkipped(kFileRows, savedNs, "no python3")
                     : Bench::printRow(kFileRows, savedNs, peerSave);
        std::printf("load ");
        peerLoad < 0 ? Bench::printSkipped(kFileRows, loadedNs, "no python3")
                     : Bench::printRow(kFileRows, loadedNs, peerLoad);
    }
    return 0;
}
