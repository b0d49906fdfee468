#include "app/communication/tasks/BaudRateFitsInterval.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/IOTask.h"
#include "app/communication/tasks/RequestBuilders.h"
#include "app/communication/tasks/RequestTask.h"
#include "app/communication/tasks/TaskManager.h"

#include <QSignalSpy>
#include <QTest>

using namespace Ryn;

namespace {

// A task that logs its start and ends when the test says so.
class StepTask : public IOTask
{
    Q_OBJECT
public:
    StepTask(const QString& name, QStringList& log) : m_name(name), m_log(log)
    {
        connect(this, &IOTask::finished, this, [this](bool, const QVariant& error) {
            using Communication::Stand::ExecStatus;
            const auto status = Communication::Stand::ExecError::fromVariant(error).status;
            if (status.kind == ExecStatus::Dropped)
                m_log << m_name + QStringLiteral(" dropped");
        });
    }

    void start() override { m_log << m_name + QStringLiteral(" start"); }
    void cancel() override { m_log << m_name + QStringLiteral(" cancel"); }
    void urge() override { m_log << m_name + QStringLiteral(" urged"); }
    void end()
    {
        emit readyToRemove();
        emit finished(true, QVariant());
    }

private:
    QString m_name;
    QStringList& m_log;
};

} // namespace

class TestTaskManager : public QObject
{
    Q_OBJECT

private slots:
    void tasksRunOneAtATimeInOrder();
    void nextTaskIsUnderWayBeforeFinishedListenersRun();
    void clearLeavesTheRunningTaskAlone();
    void destroyedTasksAreForgotten();
    void stopGoesFirst();
    void aStopAskedAgainDropsWhatWasAskedSince();
    void whatAStopsEndFindsHeldWasAskedAfterIt();
    void refusedRequestTaskCompletesInsideAdd();
    void baudRateFitsInterval_data();
    void baudRateFitsInterval();
};

void TestTaskManager::tasksRunOneAtATimeInOrder()
{
    QStringList log;
    StepTask a("a", log), b("b", log), c("c", log), d("d", log);
    TaskManager queue;
    queue.add(&a);
    queue.add(&b);
    queue.add(&c);
    queue.add(&d);
    queue.add(&a);  // running
    queue.add(&c);  // queued
    QCOMPARE(log, QStringList{"a start"});
    QCOMPARE(queue.queuedCount(), 3);
    a.end();
    b.end();
    c.end();
    QVERIFY(queue.isBusy());
    d.end();
    QCOMPARE(log, QStringList({"a start", "b start", "c start", "d start"}));
    QVERIFY(!queue.isBusy());
    // A task that has ended can run again.
    queue.add(&a);
    QCOMPARE(queue.currentTask(), &a);
}

void TestTaskManager::nextTaskIsUnderWayBeforeFinishedListenersRun()
{
    QStringList log;
    StepTask a("a", log), b("b", log);
    TaskManager queue;
    connect(&a, &IOTask::finished, this, [&] { log << "a finished"; });
    queue.add(&a);
    queue.add(&b);
    a.end();
    QCOMPARE(log, QStringList({"a start", "b start", "a finished"}));
}

void TestTaskManager::clearLeavesTheRunningTaskAlone()
{
    QStringList log;
    StepTask a("a", log), b("b", log), c("c", log);
    TaskManager queue;
    queue.add(&a);
    queue.add(&b);
    queue.clear();
    QVERIFY(!queue.isBusy());
    QCOMPARE(queue.currentTask(), nullptr);
    // The old task's end no longer reaches the queue, and b never starts.
    queue.add(&c);
    a.end();
    QCOMPARE(queue.currentTask(), &c);
    QCOMPARE(log, QStringList({"a start", "c start"}));
}

void TestTaskManager::destroyedTasksAreForgotten()
{
    QStringList log;
    StepTask a("a", log), c("c", log);
    auto* b = new StepTask("b", log);
    auto* d = new StepTask("d", log);
    TaskManager queue;
    queue.add(&a);
    queue.add(b);
    queue.add(&c);
    delete b;  // waiting in the queue
    QCOMPARE(queue.queuedCount(), 1);
    a.end();
    QCOMPARE(queue.currentTask(), &c);
    queue.add(d);
    c.end();
    QCOMPARE(queue.currentTask(), d);
    delete d;  // while running
    QVERIFY(!queue.isBusy());
    QCOMPARE(log, QStringList({"a start", "c start", "d start"}));
}

// A stop starts at once; what yields to it, queued or running, is dropped
// and told so, once the stop is under way; another stop keeps its place.
void TestTaskManager::stopGoesFirst()
{
    QStringList log;
    StepTask a("a", log), b("b", log), c("c", log), other("other", log), stop("stop", log);
    other.setYieldsToStop(false);
    stop.setYieldsToStop(false);
    TaskManager queue;
    queue.add(&a);
    queue.add(&b);
    queue.add(&other);
    queue.add(&c);
    queue.addStop(&stop);
    QCOMPARE(log, QStringList({"a start", "stop start", "a cancel", "a dropped", "b cancel",
                               "b dropped", "c cancel", "c dropped"}));
    QCOMPARE(queue.queuedCount(), 1);
    // The dropped task's late end no longer reaches the queue.
    a.end();
    QCOMPARE(queue.currentTask(), &stop);
    stop.end();
    QCOMPARE(queue.currentTask(), &other);

    // Behind a stop on its way, the new one is next.
    log.clear();
    queue.add(&a);
    queue.addStop(&stop);
    QCOMPARE(log, QStringList({"other urged", "a cancel", "a dropped"}));
    QCOMPARE(queue.currentTask(), &other);
    other.end();
    QCOMPARE(log.last(), QStringLiteral("stop start"));
    QCOMPARE(queue.queuedCount(), 0);
}

// A target typed while the stop is on its way waits behind it; the stop
// asked again (a second close, say) drops it, as a new press does.
void TestTaskManager::aStopAskedAgainDropsWhatWasAskedSince()
{
    QStringList log;
    StepTask target("target", log), other("other", log), stop("stop", log);
    other.setYieldsToStop(false);
    stop.setYieldsToStop(false);
    TaskManager queue;
    queue.addStop(&stop);
    queue.add(&target);
    queue.add(&other);
    log.clear();
    queue.addStop(&stop);
    QCOMPARE(log, QStringList({"stop urged", "target cancel", "target dropped"}));
    QCOMPARE(queue.currentTask(), &stop);
    stop.end();
    QCOMPARE(queue.currentTask(), &other);
    QCOMPARE(queue.queuedCount(), 0);
}

// The controller tells motion and resets asked behind a stop from those it
// halted by what the queue still holds as the stop ends: the stop dropped
// every task there when it came, and the next is under way by then.
void TestTaskManager::whatAStopsEndFindsHeldWasAskedAfterIt()
{
    QStringList log;
    StepTask before("before", log), after("after", log), stop("stop", log);
    stop.setYieldsToStop(false);
    TaskManager queue;
    queue.add(&before);
    QVERIFY(queue.holds(&before));
    queue.addStop(&stop);
    queue.add(&after);
    QVERIFY(!queue.holds(&before));
    QVERIFY(queue.holds(&after));
    QVERIFY(queue.holds(&stop));
    QList<bool> heldAtStopsEnd;
    connect(&stop, &IOTask::finished, this, [&] {
        heldAtStopsEnd << queue.holds(&before) << queue.holds(&after) << queue.holds(&stop);
    });
    stop.end();
    QCOMPARE(heldAtStopsEnd, QList<bool>({false, true, false}));
    after.end();
    QVERIFY(!queue.holds(&after));
}

void TestTaskManager::refusedRequestTaskCompletesInsideAdd()
{
    // No device: the command is refused inside send().
    Communication::Stand::GenericRequest request;
    Communication::Stand::prepareReset(request);
    RequestTask task;
    task.setRequest(&request);
    QSignalSpy ready(&task, &IOTask::readyToRemove);
    QSignalSpy finished(&task, &IOTask::finished);
    TaskManager queue;
    queue.add(&task);
    QVERIFY(!queue.isBusy());
    QCOMPARE(ready.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!finished.at(0).at(1).isValid());
    QCOMPARE(request.status().kind, quint32(Communication::Stand::ExecStatus::NotSent));
}

void TestTaskManager::baudRateFitsInterval_data()
{
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<bool>("fits");
    QTest::newRow("9600 at 12 ms") << 9600 << 12 << true;
    QTest::newRow("9600 at 11 ms") << 9600 << 11 << false;
    QTest::newRow("4800 at 0 ms") << 4800 << 0 << true;
    QTest::newRow("4800 at 23 ms") << 4800 << 23 << false;
    QTest::newRow("115200 at 1 ms") << 115200 << 1 << true;
    QTest::newRow("57600 at 1 ms") << 57600 << 1 << false;
    QTest::newRow("57600 at 2 ms") << 57600 << 2 << true;
    QTest::newRow("38400 at 3 ms") << 38400 << 3 << true;
    QTest::newRow("19200 at 5 ms") << 19200 << 5 << false;
    QTest::newRow("4800 at INT_MAX") << 4800 << INT_MAX << true;
}

void TestTaskManager::baudRateFitsInterval()
{
    QFETCH(int, baudRate);
    QFETCH(int, intervalMs);
    QFETCH(bool, fits);
    QCOMPARE(Ryn::baudRateFitsInterval(baudRate, intervalMs), fits);
}

QTEST_GUILESS_MAIN(TestTaskManager)
#include "tst_taskmanager.moc"
