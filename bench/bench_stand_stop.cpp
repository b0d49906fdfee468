// The time from each kind of stop (the force stop, the Stop test of a run,
// the release before the link goes) to Stop() at the stand, behind a target
// on its way with 0, 1 or 4 commands queued, behind an unanswered keep-alive
// echo and behind the stream's end of the manual page left, with the stand
// answering at once, late (1.5 s) or never.
// The controller, task queue, stand device and engine are the program's own,
// with the stand's reply time and resends; the stand is simulated on a
// pseudo-terminal, in a thread of its own: it stamps each line as it reads
// it, whatever the program's thread is doing. The program's thread waits
// in an event loop that wakes for each event (no sleeping poll), as the
// program's own loop does. Goal: 100 ms in every row; exit code 1 above it,
// or when anything that moves the stand follows the stop. The floor is the
// same Stop() line written straight onto the terminal, without the program:
// what the pseudo-terminal and the stand's thread take alone.
#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/controllers/LinkReleasePreparer.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/TaskManager.h"
#include "common/communication/engine/CommandEngine.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <type_traits>
#include <vector>

using namespace Ryn;
using Ryn::Stand::HLStandController;
using Reply = TestSupport::LineDeviceSimulator::Reply;

namespace {

constexpr int kGoalMs = 100;
constexpr int kRuns = 3;
constexpr int kLateMs = 1500;
constexpr int kEchoSilenceMs = 300;

enum Stop { ForceStop, StopTest, Release };
enum Answers { AtOnce, Late, Never };

const char* const kStopNames[] = {"force stop", "Stop test", "release"};
const char* const kAnswerNames[] = {"at once", "late", "never"};

constexpr int kEcho = -1;
constexpr int kStreamEnd = -2;

// A situation: kEcho an unanswered echo, kStreamEnd the stream's end on its
// way, else a target on its way and this many queued.
struct Row
{
    Stop stop;
    int queued;
};

bool moves(const QByteArray& line)
{
    for (const char* name : {"SetPosition", "FindHomePos", "StartAndSend", "StartSending",
                             "SetSendingConfig", "SetActiveProfile", "Reset()"}) {
        if (line.startsWith(name))
            return true;
    }
    return false;
}

// The simulated stand and its end of the pseudo-terminal in a thread of
// their own for as long as it lives; on() runs code there and waits for it.
class StandThread
{
public:
    explicit StandThread(TestSupport::StandDeviceBench& bench) : m_bench(bench)
    {
        m_thread.start();
        bench.pty.moveToThread(&m_thread);
        bench.stand.moveToThread(&m_thread);
    }

    template <typename F>
    auto on(F&& f)
    {
        using R = std::invoke_result_t<F>;
        if constexpr (std::is_void_v<R>) {
            QMetaObject::invokeMethod(&m_bench.stand, std::forward<F>(f),
                                      Qt::BlockingQueuedConnection);
        } else {
            R result{};
            QMetaObject::invokeMethod(&m_bench.stand, [&] { result = f(); },
                                      Qt::BlockingQueuedConnection);
            return result;
        }
    }

    ~StandThread()
    {
        QThread* home = QCoreApplication::instance()->thread();
        on([&] {
            m_bench.stand.moveToThread(home);
            m_bench.pty.moveToThread(home);
        });
        m_thread.quit();
        m_thread.wait();
    }

private:
    TestSupport::StandDeviceBench& m_bench;
    QThread m_thread;
};

struct Stand
{
    Stand()
        : bench(Common::Communication::CommandEngine::kDefaultReplyTimeoutMs, kEchoSilenceMs,
                Common::Communication::CommandEngine::kDefaultResends)
    {
        Communication::Stand::registerTaskMetaTypes();
        controller.setDevice(bench.device);
        controller.setConnectionCheck(false);
        release.setStandDevice(bench.device);
    }

    QList<TestSupport::LineDeviceSimulator::Received> received()
    {
        return standThread.on([&] { return bench.stand.receivedLines(); });
    }
    int count(const QByteArray& line)
    {
        return standThread.on([&] { return bench.stand.count(line); });
    }

    TestSupport::StandDeviceBench bench;
    // Gone before the bench: the stand is back in this thread when it dies.
    StandThread standThread{bench};
    TaskManager queue;
    HLStandController controller{queue};
    HLForcemeterController gauge;
    LinkReleasePreparer release{queue, controller, gauge};
};

// Waits in an event loop that sleeps until the next event, and looks at the
// condition every millisecond.
bool waitFor(const std::function<bool()>& condition, int ms = 10000)
{
    if (condition())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.elapsed() > ms)
            loop.quit();
    });
    look.start(1);
    loop.exec();
    return condition();
}

qint64 fail(int step, Stand& s)
{
    QByteArrayList lines;
    for (const auto& received : s.received())
        lines << received.data;
    std::fprintf(stderr, "step %d failed: %s\n", step, lines.join(' ').constData());
    return -1;
}

// Microseconds until the stand's thread read the first Stop() after the
// given count of lines, or -1.
qint64 stopReadAtUs(Stand& s, int before)
{
    qint64 stopAt = -1;
    const auto stopSeen = [&] {
        for (const auto& received : s.received().mid(before)) {
            if (received.data == "Stop()") {
                stopAt = received.atUs;
                return true;
            }
        }
        return false;
    };
    return waitFor(stopSeen, 20000) ? stopAt : -1;
}

// Microseconds from a Stop() line written onto the program's end of the
// terminal, past the program, to the stand's read of it; -1 on failure.
qint64 floorStop()
{
    Stand s;
    if (!s.bench.connectLink()
        || !waitFor([&] { return s.controller.state() == HLStandController::Ready; }))
        return fail(1, s);
    const int fd = ::open(s.bench.pty.slavePath().toLocal8Bit().constData(), O_WRONLY | O_NOCTTY);
    if (fd < 0)
        return fail(8, s);
    const int before = s.received().size();
    const qint64 writtenAt = s.bench.stand.elapsedUs();
    const bool written = ::write(fd, "Stop()\r\n", 8) == 8;
    ::close(fd);
    const qint64 stopAt = written ? stopReadAtUs(s, before) : -1;
    return stopAt < 0 ? fail(9, s) : stopAt - writtenAt;
}

// Microseconds from the press to Stop() at the stand; -1 when the setup
// failed; *moved tells whether anything that moves followed it.
qint64 oneStop(const Row& row, Answers answers, bool* moved)
{
    Stand s;
    TestSupport::SimulatedStand& stand = s.bench.stand;
    const auto onStand = [&s](auto f) { return s.standThread.on(f); };
    if (!s.bench.connectLink()
        || !waitFor([&] { return s.controller.state() == HLStandController::Ready; }))
        return fail(1, s);
    const bool echo = row.queued == kEcho;
    const bool streamEnd = row.queued == kStreamEnd;
    if (row.stop == StopTest) {
        s.controller.start(App::Peak, 0, 100);
        if (!waitFor([&] { return s.controller.runState() == HLStandController::Running; }))
            return fail(2, s);
    } else if (!echo) {
        s.controller.startManual(50);
        if (!waitFor([&] { return s.controller.transmissionState() == HLStandController::Listening; }))
            return fail(3, s);
    }
    onStand([&] {
        if (answers == Late)
            stand.setAnswerDelayMs(kLateMs);
        else if (answers == Never)
            stand.setAnswering(false);
    });
    if (echo) {
        onStand([&] { stand.replaceNext("GetEcho()", Reply::none()); });
        s.controller.setConnectionCheck(true);
        if (!waitFor([&] { return s.count("GetEcho()") == 1; }))
            return fail(4, s);
    } else if (streamEnd) {
        // The connection's opening ended a stream of its own.
        const int ends = s.count("StopSending()");
        s.controller.stopManual();
        if (!waitFor([&] { return s.count("StopSending()") > ends; }))
            return fail(7, s);
    } else if (row.stop != StopTest) {
        s.controller.setPositionAndSpeed(100, 300);
        if (!waitFor([&] { return s.count("SetPosition(100,300)") == 1; }))
            return fail(5, s);
        for (int i = 0; i < row.queued; ++i) {
            // A target, its twin, home and an interval: four queued at most.
            switch (i % 4) {
            case 0: s.controller.setPositionAndSpeed(110 + i, 300); break;
            case 1: s.controller.findHomePosition(); break;
            case 2: s.controller.setSendingInterval(20, false); break;
            default: s.controller.setPositionAndSpeed(120 + i, 300); break;
            }
        }
    }
    const int before = s.received().size();
    // The stand's clock, read here: it runs the same in every thread.
    const qint64 pressedAt = stand.elapsedUs();
    switch (row.stop) {
    case ForceStop: s.controller.forceStop(); break;
    case StopTest: s.controller.stop(); break;
    case Release: s.release.prepareRelease([](bool) {}); break;
    }
    const qint64 stopAt = stopReadAtUs(s, before);
    if (stopAt < 0)
        return fail(6, s);
    // Whatever was still to go would have gone by the late answers.
    QTest::qWait(answers == Late ? 2 * kLateMs : 300);
    // What follows the stop on the wire: a line the program wrote before the
    // press may reach the stand's thread only after it was pressed.
    const auto lines = s.received().mid(before);
    const auto stopLine = std::find_if(lines.cbegin(), lines.cend(),
                                       [](const auto& received) { return received.data == "Stop()"; });
    *moved = std::any_of(stopLine, lines.cend(),
                         [](const auto& received) { return moves(received.data); });
    if (*moved) {
        QByteArrayList wire;
        for (const auto& received : lines)
            wire << received.data;
        std::fprintf(stderr, "moved after the stop: %s\n", wire.join(' ').constData());
    }
    return stopAt - pressedAt;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::vector<Row> rows{
        {ForceStop, 0}, {ForceStop, 1},     {ForceStop, 4}, {ForceStop, kEcho},
        {ForceStop, kStreamEnd}, {StopTest, 0}, {StopTest, kEcho}, {Release, 0},
        {Release, 1},   {Release, 4},       {Release, kEcho}, {Release, kStreamEnd}};
    // The floor: the worst of as many lone writes as a row has runs.
    qint64 floorUs = 0;
    for (int run = 0; run < kRuns && floorUs >= 0; ++run) {
        const qint64 us = floorStop();
        floorUs = us < 0 ? -1 : std::max(floorUs, us);
    }
    if (floorUs < 0) {
        std::printf("the floor could not be measured\n");
        return 1;
    }
    const double floorMs = std::max<qint64>(floorUs, 1) / 1000.0;
    std::printf("\nStop() at the stand after the press, ms (worst of %d runs; goal %d ms)\n"
                "floor, the line written straight onto the terminal: %.2f ms\n",
                kRuns, kGoalMs, floorUs / 1000.0);
    std::printf("%-11s %-24s %9s %9s %9s %9s\n", "stop", "behind", kAnswerNames[0],
                kAnswerNames[1], kAnswerNames[2], "ratio");
    bool ok = true;
    for (const Row& row : rows) {
        const QByteArray behind = row.queued == kEcho ? QByteArray("an unanswered echo")
            : row.queued == kStreamEnd               ? QByteArray("the stream's end")
            : row.stop == StopTest                   ? QByteArray("a run")
                                                 : "a target + " + QByteArray::number(row.queued)
                                                       + " queued";
        std::printf("%-11s %-24s", kStopNames[row.stop], behind.constData());
        qint64 rowWorst = 0;
        for (Answers answers : {AtOnce, Late, Never}) {
            qint64 worst = 0;
            bool moved = false;
            for (int run = 0; run < kRuns && worst >= 0; ++run) {
                bool movedNow = false;
                const qint64 us = oneStop(row, answers, &movedNow);
                worst = us < 0 ? -1 : std::max(worst, us);
                moved = moved || movedNow;
            }
            ok = ok && worst >= 0 && worst <= kGoalMs * 1000 && !moved;
            rowWorst = worst < 0 || rowWorst < 0 ? -1 : std::max(rowWorst, worst);
            if (worst < 0)
                std::printf(" %9s", "failed");
            else
                std::printf(" %6.2f%3s", worst / 1000.0, moved ? " M!" : "");
        }
        // The row's worst against the floor.
        if (rowWorst >= 0)
            std::printf(" %9.1f", rowWorst / 1000.0 / floorMs);
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("%s\n", ok ? "every row within the goal, nothing moving after a stop"
                           : "OVER THE GOAL (or M!: a moving command followed the stop)");
    return ok ? 0 : 1;
}
