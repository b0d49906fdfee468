/*
 * Runs scripted tasks on an executor's worker thread against a simulated module on loopback, and
 * checks what the requests returned, when taskFinished arrives and what a stop or destruction does
 * to a blocked task. TestExecutor::runTask starts the thread, ScriptTask::exec sends its commands
 * through the requester, and the finish status travels back by signal to onCommandFinished, which
 * passes it to the waiting context. The thread fills a TaskLog; the test body reads its plain
 * fields after taskFinished or after the executor is gone, so they need no lock.
 */
#include "common/communication/log/Logger.h"
#include "common/modules/AbstractTaskExecutor.h"
#include "common/modules/EspTaskUtil.h"
#include "common/modules/ITask.h"
#include "common/modules/TibboTaskUtil.h"
#include "common/modules/TibboUdp.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleAddresses.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace Common::Communication;
using TestSupport::SimulatedTibboModule;
namespace TU = Common::Communication::TibboUtils;

// outcomes_data() stores commands in a test table column, which passes them through QVariant and
// so needs the type declared here.
Q_DECLARE_METATYPE(Common::Communication::TibboUtils::CommandInfo)

namespace {

const QHostAddress kLocal = TestSupport::kPcAddress;
const QHostAddress kModule = TestSupport::kModuleAddress;
// Far above what the tests allow: the destroy tests accept 2000 ms, so a wait of 60000 ms that was
// not cut short makes them fail.
constexpr int kLongMs = 60000;

// What a task saw, written on the task thread, read after its thread ended.
struct TaskLog
{
    QList<OperationOutcome> outcomes;
    // Starts as true, so it turns false only when a pause was really asked for and returned false.
    bool pauseCompleted = true;
    // Becomes null if the thread object is deleted, so the later isFinished() check fails cleanly
    // instead of following a dangling pointer.
    QPointer<QThread> thread;
    // Atomic because destroyDuringAPause() polls it from the test thread while the task is still
    // running.
    std::atomic<bool> started{false};
    bool completed = false;
};

// Pauses (when asked), then sends its commands one after the other.
class ScriptTask : public ITask<TibboTaskUtil>
{
public:
    // The log and the destroyed flag belong to the caller and must outlive the task, which keeps a
    // reference and a pointer to them.
    ScriptTask(TaskLog& log, QList<TU::CommandInfo> commands, int pauseMs = 0,
               bool* destroyed = nullptr)
        : m_log(log)
        , m_commands(std::move(commands))
        , m_pauseMs(pauseMs)
        , m_destroyed(destroyed)
    {
    }
    // Lets a test see whether the executor had already dropped the task at a given moment.
    ~ScriptTask() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }

    // Neither the pause result nor an outcome ends the loop, so a stopped task still appends one
    // outcome per command. The stop tests rely on this: two commands give two outcomes, although
    // the second is not sent.
    void exec(TibboTaskUtil& util) override
    {
        m_log.thread = QThread::currentThread();
        m_log.started = true;
        if (m_pauseMs > 0)
            m_log.pauseCompleted = util.waiter().pause(m_pauseMs);
        for (const TU::CommandInfo& command : m_commands) {
            m_log.outcomes.append(util.requester().requestCommand(
                TibboUdpCommand{command, util.addressInfo().moduleIp, {}}, {}, {}));
        }
        // Set last, so true proves that exec() ran to its end and was not cut off with its thread.
        m_log.completed = true;
    }

private:
    TaskLog& m_log;
    QList<TU::CommandInfo> m_commands;
    int m_pauseMs;
    bool* m_destroyed;
};

// The smallest executor over the common machinery: one Tibbo task at a time.
class TestExecutor : public AbstractTaskExecutor
{
    Q_OBJECT
public:
    explicit TestExecutor(ITibboUdpAsyncRequester& requester)
        : m_requester(requester)
    {
    }
    // The stop has to happen in this destructor. Afterwards the task and context that the thread
    // uses are destroyed, and a base class destructor could no longer reach the requestStop()
    // override.
    ~TestExecutor() override { stopAndWait(); }

    // Returns false while a task is running. The refused task is then destroyed with the
    // parameter, without having run, and the members used by the running thread stay untouched.
    bool runTask(std::unique_ptr<ITask<TibboTaskUtil>> task, const ModuleAddressInfo& info)
    {
        if (isRunning())
            return false;
        m_task = std::move(task);
        // A new context per task also means a new waiter, so a stop set for the previous task does
        // not carry over.
        m_context = std::make_unique<TibboTaskUtil>(m_requester, info);
        // The lambda looks up both members when it runs on the thread, so neither may be replaced
        // or reset until that thread has ended.
        return start([this] { m_task->exec(*m_context); });
    }

    // The context is null before the first task and after releaseTask(); there is nothing to stop
    // then. Otherwise the waiter ends a pause or a wait for a reply.
    void requestStop() override
    {
        if (m_context)
            m_context->waiter().setStop();
    }
    void releaseTask() override
    {
        m_task.reset();
        m_context.reset();
    }

public slots:
    // The requester can be shared, as in refusedCommandGivesEmptyOutcome(), so a status may arrive
    // when no task is running. It is dropped then, since there may be no context to take it.
    void onCommandFinished(const Common::Communication::TibboUdpFinishStatus& status)
    {
        if (isRunning() && m_context)
            m_context->onCommandFinished(status);
    }

private:
    ITibboUdpAsyncRequester& m_requester;
    std::unique_ptr<ITask<TibboTaskUtil>> m_task;
    std::unique_ptr<TibboTaskUtil> m_context;
};

// Answers every command at once, from the executor's thread, while the task
// is still inside its request call.
class ImmediateRequester : public ITibboUdpAsyncRequester
{
public:
    // Filled in after construction, because the executor itself needs the requester in its
    // constructor.
    TestExecutor* executor = nullptr;

    bool requestCommand(TibboUdpCommand command, std::optional<int>, std::optional<int>) override
    {
        TibboUdpFinishStatus status;
        status.finishKind = UdpFinishKind::ReplyReceived;
        // The reply value repeats the command's own setting, so the test can tell which command an
        // outcome belongs to.
        status.response = TU::ResponseParsingResult(TU::StatusA, command.command.setting());
        // Queued, so the slot runs from the event loop of the executor's thread and not inside
        // this call.
        QMetaObject::invokeMethod(executor, "onCommandFinished", Qt::QueuedConnection,
                                  Q_ARG(Common::Communication::TibboUdpFinishStatus, status));
        // Holds back the return so that the status can arrive before the caller learns that its
        // request was accepted.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return true;
    }
};

ModuleAddressInfo moduleInfo()
{
    return ModuleAddressInfo{kModule, kLocal, QHostAddress("255.0.0.0"), 0x0A0B0C0D0E0FULL};
}

// An outcome without a value would give the status of a default-constructed TibboUdpFinishStatus,
// so check present first.
int statusOf(const OperationOutcome& outcome)
{
    return outcome.value.value<TibboUdpFinishStatus>().response.status();
}

// A simulated module, its requester and an executor wired as a module object does.
struct Fixture
{
    // Members are built in declaration order: udp needs the module's port and the logger, the
    // executor needs udp, and the spy needs the executor. Destruction runs backwards, so the
    // executor stops its thread while udp and the module still exist.
    Fixture()
        : udp(kLocal, logger, nullptr, module.port())
        , executor(std::make_unique<TestExecutor>(udp))
        , taskFinished(executor.get(), &AbstractTaskExecutor::taskFinished)
    {
        // With the executor as receiver the connection ends when it is destroyed, so a status that
        // comes later reaches nobody.
        QObject::connect(&udp, &TibboUdp::commandFinished, executor.get(),
                         &TestExecutor::onCommandFinished);
    }

    bool run(TaskLog& log, QList<TU::CommandInfo> commands, int pauseMs = 0)
    {
        return executor->runTask(std::make_unique<ScriptTask>(log, std::move(commands), pauseMs),
                                 moduleInfo());
    }

    SimulatedTibboModule module{kModule};
    Logger logger;
    TibboUdp udp;
    std::unique_ptr<TestExecutor> executor;
    QSignalSpy taskFinished;
};

} // namespace

class TestAbstractTaskExecutor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replyDuringTheRequestCallIsNotLost();
    void eachCommandGetsItsOwnOutcome();
    void outcomes_data();
    void outcomes();
    void refusedCommandGivesEmptyOutcome();
    void finishesAfterTheThreadAndAcceptsARestart();
    void stopEndsTheWaitAndLaterCommands();
    void destroyWhileWaitingForAReply();
    void destroyDuringAPause();
};

void TestAbstractTaskExecutor::initTestCase()
{
    // The queued call in ImmediateRequester copies its argument by type name, so the type must be
    // registered under the spelling used there.
    qRegisterMetaType<TibboUdpFinishStatus>("Common::Communication::TibboUdpFinishStatus");
}

// A waiter that began to listen only after its request was accepted would miss these early
// answers, the task would hang, and the taskFinished check would run into its limit.
void TestAbstractTaskExecutor::replyDuringTheRequestCallIsNotLost()
{
    ImmediateRequester requester;
    TestExecutor executor(requester);
    requester.executor = &executor;
    QSignalSpy finished(&executor, &AbstractTaskExecutor::taskFinished);

    TaskLog log;
    const QList<TU::CommandInfo> commands{TU::getCommand(TU::PN), TU::getCommand(TU::BR),
                                          TU::getCommand(TU::IP)};
    QVERIFY(executor.runTask(std::make_unique<ScriptTask>(log, commands), moduleInfo()));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestSupport::scaledMs(3000));
    QCOMPARE(log.outcomes.size(), 3);
    for (int i = 0; i < commands.size(); ++i) {
        QVERIFY(log.outcomes[i].present && log.outcomes[i].ok);
        const auto status = log.outcomes[i].value.value<TibboUdpFinishStatus>();
        QCOMPARE(status.response.value().toInt(), commands[i].setting());
    }
}

void TestAbstractTaskExecutor::eachCommandGetsItsOwnOutcome()
{
    Fixture f;
    // Makes the task really wait for its replies instead of finding them there at once.
    f.module.setReplyDelay(20);
    TaskLog log;
    QVERIFY(f.run(log, {TU::getCommand(TU::PN), TU::getCommand(TU::BR), TU::getCommand(TU::DP)}));
    QTRY_COMPARE(f.taskFinished.size(), 1);
    QCOMPARE(f.module.requestData(), (QList<QByteArray>{"GPN", "GBR", "GDP"}));
    QCOMPARE(log.outcomes.size(), 3);
    // Three different values in request order, so a stale or swapped outcome shows up.
    const QList<int> values{1001, 115200, 0};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(log.outcomes[i].ok);
        QCOMPARE(log.outcomes[i].value.value<TibboUdpFinishStatus>().response.value().toInt(),
                 values[i]);
    }
}

// A reply alone does not make an outcome ok: "F" is ReplyReceived with status 5 and not ok, while
// a restart expects no reply and is ok. Status 0 covers both a missing answer and an unknown
// letter.
void TestAbstractTaskExecutor::outcomes_data()
{
    QTest::addColumn<TU::CommandInfo>("command");
    QTest::addColumn<QByteArray>("scripted");  // "-": silence; empty: the module's own answer
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("finishKind");
    QTest::addColumn<int>("status");

    QTest::newRow("answered A") << TU::loginCommand() << QByteArray() << true
                                << int(UdpFinishKind::ReplyReceived) << 1;
    QTest::newRow("answered F") << TU::loginCommand() << QByteArray("F") << false
                                << int(UdpFinishKind::ReplyReceived) << 5;
    QTest::newRow("answered D") << TU::getCommand(TU::IP) << QByteArray("D") << false
                                << int(UdpFinishKind::ReplyReceived) << 2;
    QTest::newRow("unknown letter") << TU::getCommand(TU::IP) << QByteArray("?") << false
                                    << int(UdpFinishKind::ReplyReceived) << 0;
    QTest::newRow("no reply") << TU::getCommand(TU::IP) << QByteArray("-") << false
                              << int(UdpFinishKind::NoReply) << 0;
    QTest::newRow("restart") << TU::rebootCommand() << QByteArray() << true
                             << int(UdpFinishKind::NoReplyExpected) << 0;
    QTest::newRow("not sendable") << TU::volatileSetCommand(TU::IP, 1) << QByteArray() << false
                                  << int(UdpFinishKind::SendFailed) << 0;
}

void TestAbstractTaskExecutor::outcomes()
{
    QFETCH(TU::CommandInfo, command);
    QFETCH(QByteArray, scripted);
    QFETCH(bool, ok);
    QFETCH(int, finishKind);
    QFETCH(int, status);

    Fixture f;
    f.udp.setDefaultTimeout(100);
    // The script is keyed by the serialized command, the same bytes the module will receive.
    if (scripted == "-")
        f.module.scriptSilence(TU::serialize(command));
    else if (!scripted.isEmpty())
        f.module.scriptReply(TU::serialize(command), scripted);
    TaskLog log;
    QVERIFY(f.run(log, {command}));
    QTRY_COMPARE(f.taskFinished.size(), 1);
    QCOMPARE(log.outcomes.size(), 1);
    // The requester accepted the command in these rows, so an outcome is present even after a
    // timeout or a failed send. A refusal differs, see refusedCommandGivesEmptyOutcome().
    QVERIFY(log.outcomes[0].present);
    QCOMPARE(log.outcomes[0].ok, ok);
    QCOMPARE(log.outcomes[0].value.value<TibboUdpFinishStatus>().finishKind, finishKind);
    QCOMPARE(statusOf(log.outcomes[0]), status);
}

void TestAbstractTaskExecutor::refusedCommandGivesEmptyOutcome()
{
    Fixture f;
    // Leaves the login below unanswered for a second, so the requester is still busy when the task
    // asks.
    f.module.setReplyDelay(1000);
    // Someone else's command occupies the requester.
    QVERIFY(f.udp.requestCommand(TibboUdpCommand{TU::loginCommand(), kModule, {}}, {}, {}));
    TaskLog log;
    QVERIFY(f.run(log, {TU::logoutCommand()}));
    QTRY_COMPARE(f.taskFinished.size(), 1);
    QCOMPARE(log.outcomes.size(), 1);
    QVERIFY(!log.outcomes[0].present);
    QVERIFY(!log.outcomes[0].ok);
    QVERIFY(!log.outcomes[0].value.isValid());
}

void TestAbstractTaskExecutor::finishesAfterTheThreadAndAcceptsARestart()
{
    Fixture f;
    TaskLog first, second;
    bool firstDestroyed = false;
    // What each taskFinished found: executor idle, task thread ended, task
    // completed; and for the first one, task released and restart accepted.
    QList<bool> seenIdle, threadEnded, completed;
    bool releasedBeforeFinish = false;
    bool restartAccepted = false;
    // The restart is tried inside the slot, the earliest moment a caller could do so, and
    // therefore needs the executor to be idle and cleared before it emits.
    connect(f.executor.get(), &AbstractTaskExecutor::taskFinished, this, [&] {
        // Must be read before the append below, which makes the list non-empty for the second
        // call.
        const bool isFirst = seenIdle.isEmpty();
        const TaskLog& log = isFirst ? first : second;
        seenIdle.append(!f.executor->isRunning());
        threadEnded.append(log.thread && log.thread->isFinished());
        completed.append(log.completed);
        if (isFirst) {
            releasedBeforeFinish = firstDestroyed;
            restartAccepted = f.run(second, {TU::logoutCommand()});
        }
    });

    QVERIFY(f.executor->runTask(
        std::make_unique<ScriptTask>(first, QList<TU::CommandInfo>{TU::loginCommand()}, 0,
                                     &firstDestroyed),
        moduleInfo()));
    QVERIFY(f.executor->isRunning());
    TaskLog refused;
    QVERIFY(!f.run(refused, {TU::echoCommand()}));

    QTRY_COMPARE(f.taskFinished.size(), 2);
    QCOMPARE(seenIdle, (QList<bool>{true, true}));
    QCOMPARE(threadEnded, (QList<bool>{true, true}));
    QCOMPARE(completed, (QList<bool>{true, true}));
    QVERIFY(releasedBeforeFinish);
    QVERIFY(restartAccepted);
    QVERIFY(!refused.started);
    // The echo command of the refused task must not appear here.
    QCOMPARE(f.module.requestData(), (QList<QByteArray>{"L", "O"}));
}

void TestAbstractTaskExecutor::stopEndsTheWaitAndLaterCommands()
{
    Fixture f;
    f.udp.setDefaultTimeout(kLongMs);
    f.module.scriptSilence("GIP");
    TaskLog log;
    QVERIFY(f.run(log, {TU::getCommand(TU::IP), TU::getCommand(TU::PN)}));
    // Once the request has arrived, the task is waiting for a reply that is scripted not to come,
    // so within the test's time only the stop can end it.
    QTRY_COMPARE(f.module.requests().size(), 1);

    f.executor->requestStop();
    QTRY_COMPARE(f.taskFinished.size(), 1);
    QCOMPARE(log.outcomes.size(), 2);
    QVERIFY(!log.outcomes[0].present);
    QVERIFY(!log.outcomes[1].present);
    QCOMPARE(f.module.requestData(), QList<QByteArray>{"GIP"});
}

void TestAbstractTaskExecutor::destroyWhileWaitingForAReply()
{
    Fixture f;
    f.udp.setDefaultTimeout(kLongMs);
    f.module.scriptSilence("GIP");
    TaskLog log;
    QVERIFY(f.run(log, {TU::getCommand(TU::IP), TU::getCommand(TU::PN)}));
    QTRY_COMPARE(f.module.requests().size(), 1);

    QElapsedTimer clock;
    clock.start();
    // Runs the executor's destructor, which stops the task and waits for its thread; the log can
    // be read directly afterwards.
    f.executor.reset();
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(log.completed);
    QCOMPARE(log.outcomes.size(), 2);
    QVERIFY(!log.outcomes[0].ok);
    QCOMPARE(f.taskFinished.size(), 0);
    // Gives a wrongly sent second command time to reach the module before the requests are
    // compared.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(f.module.requestData(), QList<QByteArray>{"GIP"});
}

void TestAbstractTaskExecutor::destroyDuringAPause()
{
    Fixture f;
    TaskLog log;
    QVERIFY(f.run(log, {TU::loginCommand()}, kLongMs));
    // The flag is set just before the pause, so the stop may come shortly before or during it. In
    // both cases the pause has to return false.
    QTRY_VERIFY(log.started);

    QElapsedTimer clock;
    clock.start();
    f.executor.reset();
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(!log.pauseCompleted);
    QCOMPARE(log.outcomes.size(), 1);
    QVERIFY(!log.outcomes[0].present);
    QTest::qWait(TestSupport::scaledMs(50));
    QVERIFY(f.module.requests().isEmpty());
}

// No GUI is needed, but queued calls, sockets and timers need the application object this macro
// creates.
QTEST_GUILESS_MAIN(TestAbstractTaskExecutor)
#include "tst_abstracttaskexecutor.moc"
