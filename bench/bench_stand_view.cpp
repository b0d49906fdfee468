// The stand view live: 10^5 stand results at the stand's 4 ms sending
// interval, replayed ten times faster, into the whole tab (run, table with
// auto-scroll, both plots) shown on screen. Reports the largest gap of a
// 10 ms timer (a stalled event loop) against 50 ms, and the CPU per second of
// run beside a floor: the same results into the run alone, no page.
// Run: QT_QPA_PLATFORM=offscreen bench_stand_view [results]   (or under Xvfb)
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/tasks/TaskManager.h"
#include "app/measurement/stand/composition/TabViewBundle.h"
#include "app/measurement/stand/view/CTabStandView.h"
#include "app/measurement/texts/TabViewTrPovider.h"
#include "app/shell/messages/MessageBoxManager.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/shell/messages/AbstractMessageBoxHandler.h"
#include "common/shell/messages/IMessageBoxQueue.h"
#include "common/shell/messages/MessageBoxesAggregated.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kDefaultResults = 100000;
int kResults = kDefaultResults;
constexpr int kIntervalMs = 4;
constexpr int kSpeedUp = 10;
constexpr int kProbeMs = 10;
constexpr double kStallLimitMs = 50.0;

class NoBoxes : public Common::AbstractMessageBoxHandler
{
public:
    bool show(const Common::MessageBoxRequest&) override { return true; }
    bool ask(const Common::MessageBoxRequest&) override { return true; }
};

class NoQueue : public Common::IMessageBoxQueue
{
public:
    void enqueue(const Common::MessageBoxRequest&) override {}
};

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

Ryn::Communication::Stand::StandResult result(int n)
{
    Ryn::Communication::Stand::StandResult r;
    r.force = Common::Communication::DoubleWithAccuracy{100.0 + (n % 500) * 0.1, 1};
    r.position = {n * 0.01, 2};
    r.distance = {n * 0.01, 2};
    r.timeMs = n * kIntervalMs;
    return r;
}

struct Outcome
{
    double cpuMs = 0.0;
    double wallMs = 0.0;
    double largestGapMs = 0.0;
};

// Replays the results through the stand controller's signals, kSpeedUp
// results per 4 ms tick, with a 10 ms probe timer watching the event loop.
Outcome replay(QApplication& app, Ryn::Stand::HLStandController& stand)
{
    Outcome outcome;
    int sent = 0;
    QTimer feed;
    feed.setTimerType(Qt::PreciseTimer);
    feed.setInterval(kIntervalMs);
    QObject::connect(&feed, &QTimer::timeout, [&] {
        for (int i = 0; i < kSpeedUp && sent < kResults; ++i)
            emit stand.resultReceived(result(++sent));
        if (sent >= kResults)
            app.quit();
    });
    QElapsedTimer sinceProbe;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(kProbeMs);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        outcome.largestGapMs = std::max(outcome.largestGapMs, double(sinceProbe.restart()));
    });
    emit stand.intervalSet(kIntervalMs);
    emit stand.runningStateChanged(true);
    QElapsedTimer wall;
    wall.start();
    const double start = cpuMs();
    sinceProbe.start();
    probe.start();
    feed.start();
    app.exec();
    outcome.cpuMs = cpuMs() - start;
    outcome.wallMs = double(wall.elapsed());
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A smaller count for a quick look: bench_stand_view 10000
    if (argc > 1)
        kResults = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    NoBoxes boxes;
    NoQueue queue;
    Common::MessageBoxesAggregated messages(boxes);
    Ryn::MessageBoxManager standMessages(boxes);
    Common::CsvControllerDeps csv(boxes);
    Ryn::TaskManager tasks;
    Ryn::TabViewTrPovider texts(nullptr);
    const double runSeconds = kResults * kIntervalMs / 1000.0;

    // The floor: the run alone, without a page.
    Outcome floor;
    {
        Ryn::Stand::HLStandController stand(tasks);
        Ryn::Stand::TabViewBundle bundle({stand, csv, queue, standMessages, messages, messages, messages});
        bundle.context().appIndexChanged(0);
        floor = replay(app, stand);
    }

    Ryn::Stand::HLStandController stand(tasks);
    Ryn::Stand::TabViewBundle bundle({stand, csv, queue, standMessages, messages, messages, messages});
    CTabStandView tab(texts, bundle.tabController());
    bundle.setTabView(&tab);
    bundle.tabController().prepareTab();
    tab.resize(1400, 800);
    tab.show();
    tab.setAppIndex(0);
    const Outcome live = replay(app, stand);
    const int rows = bundle.context().run().runData().count();
    bundle.setTabView(nullptr);

    std::printf("\nStand view: %d results at %d ms, replayed %dx faster (%.0f s of run in %.1f s)\n",
                kResults, kIntervalMs, kSpeedUp, runSeconds, live.wallMs / 1000.0);
    std::printf("%-36s %10d\n", "rows in the table", rows);
    std::printf("%-36s %10.1f ms  (limit %.0f ms)\n", "largest gap of a 10 ms timer",
                live.largestGapMs, kStallLimitMs);
    std::printf("%-36s %10.1f ms  (floor, run alone)\n", "largest gap, run alone", floor.largestGapMs);
    std::printf("%-36s %10.2f ms\n", "CPU per second of run, tab live", live.cpuMs / runSeconds);
    std::printf("%-36s %10.2f ms\n", "CPU per second of run, floor", floor.cpuMs / runSeconds);
    std::printf("%-36s %10.2f\n", "ratio", live.cpuMs / std::max(floor.cpuMs, 0.001));
    return rows == kResults && live.largestGapMs < kStallLimitMs ? 0 : 1;
}
