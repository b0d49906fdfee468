/*
 * Runs the program and profile tasks against a simulated stand and checks how each ends and which
 * command lines reached the device. A test stores profiles and steps in the stand or overrides its
 * next answer to one command, then queues a task and waits for its finished signal. The end is
 * flattened to a short text, so a data row can state a whole error in one string. ProfileStarter
 * is not queued by the test: it is given the queue and reports through its own signal. The link
 * must be connected before anything is queued.
 */
#include "app/communication/tasks/AppInfoLoader.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/ProfileLoader.h"
#include "app/communication/tasks/ProfileSetter.h"
#include "app/communication/tasks/ProfileStarter.h"
#include "app/communication/tasks/RequestBuilders.h"
#include "app/communication/tasks/TaskManager.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Ryn;
using namespace Ryn::Communication;
using namespace Ryn::Communication::Stand;
using Reply = TestSupport::LineDeviceSimulator::Reply;
using TestSupport::StandDeviceBench;
using ByteLists = QList<QList<QByteArray>>;

namespace {

// The stand's refusal of a command. In the expected outcomes below it shows as the last two parts,
// "2/2": kind 2, device code 2.
const QByteArray kE3 = "E3 (Unknown position)";

// "ok" or "code/data/kind/deviceCode" of a task's end.
QString outcome(const QList<QVariant>& finished)
{
    // The list holds the arguments of one finished signal: the success flag, then the error as a
    // variant, which is read after a failure.
    if (finished.at(0).toBool())
        return QStringLiteral("ok");
    const ExecError e = ExecError::fromVariant(finished.at(1));
    // An error without data gives "-" in the second place, so "8/-/2/2" is code 8, no data, kind
    // 2, device code 2.
    return QStringLiteral("%1/%2/%3/%4")
        .arg(e.code)
        .arg(e.data.isValid() ? e.data.toString() : QStringLiteral("-"))
        .arg(e.status.kind)
        .arg(e.status.code);
}

// Queues the task and waits for its end.
QString run(TaskManager& queue, IOTask& task)
{
    // The spy must exist before add(), which may start the task at once. wait() counts signals
    // that arrive while it waits, so a task that ended inside add() would run into the timeout and
    // give "no end". A second finished signal gives "no end" too.
    QSignalSpy finished(&task, &IOTask::finished);
    queue.add(&task);
    if (!finished.wait(TestSupport::scaledMs(5000)) || finished.count() != 1)
        return QStringLiteral("no end");
    return outcome(finished.first());
}

// Members are destroyed in reverse order, so the queue goes before the bench. Tasks declared after
// the fixture in a test go before both.
struct Fixture
{
    Fixture() { registerTaskMetaTypes(); }
    // Kept out of the constructor so that a test can wrap it in QVERIFY, which leaves only the
    // function it stands in.
    bool connect() { return bench.connectLink(); }

    StandDeviceBench bench;
    TaskManager queue;
};

} // namespace

// Every run of a test function, and so every data row, builds its own Fixture. Stored profiles,
// overridden answers and received lines therefore never carry over to the next row.
class TestStandProgramTasks : public QObject
{
    Q_OBJECT

private slots:
    void appInfo();
    void appInfoWithoutProfiles_data();
    void appInfoWithoutProfiles();
    void appInfoFailures();
    void profileLoad_data();
    void profileLoad();
    void profileWrite_data();
    void profileWrite();
    void profileStartSequence_data();
    void profileStartSequence();
    void profileRunEndToEnd();
};

void TestStandProgramTasks::appInfo()
{
    Fixture f;
    QVERIFY(f.connect());
    f.bench.stand.setProfileCount(3);
    f.bench.stand.storeProfile('C', 1, "first,M,0");
    f.bench.stand.storeProfile('C', 3, "third,M,0");
    AppInfoLoader task;
    task.setDevice(f.bench.device);
    task.setApp(App::Cycle);
    QCOMPARE(run(f.queue, task), QStringLiteral("ok"));
    // Position i belongs to the stand's profile i + 1. Profile 2 was never stored, and its empty
    // id keeps "third" at index 2.
    QCOMPARE(task.profileIds(), QStringList({"first", "", "third"}));
    QCOMPARE(task.maxStepCount(), 20);
    QCOMPARE(f.bench.receivedLines(),
             QList<QByteArray>({"GetProfileCnt(C)", "GetID(C,1)", "GetID(C,2)", "GetID(C,3)",
                                "GetMaxStepCnt(C)"}));
    QVERIFY(!f.queue.isBusy());
}

void TestStandProgramTasks::appInfoWithoutProfiles_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("zero") << QByteArray("0");
    // A count below zero must act like zero: no GetID is sent, the step limit is still asked for,
    // and the task ends well.
    QTest::newRow("negative") << QByteArray("-1");
}

void TestStandProgramTasks::appInfoWithoutProfiles()
{
    QFETCH(QByteArray, count);
    Fixture f;
    QVERIFY(f.connect());
    f.bench.stand.replaceNext("GetProfileCnt(P)", Reply::lines({count}));
    AppInfoLoader task;
    task.setDevice(f.bench.device);
    task.setApp(App::Peak);
    QCOMPARE(run(f.queue, task), QStringLiteral("ok"));
    QVERIFY(task.profileIds().isEmpty());
    QCOMPARE(f.bench.receivedLines(),
             QList<QByteArray>({"GetProfileCnt(P)", "GetMaxStepCnt(P)"}));
}

void TestStandProgramTasks::appInfoFailures()
{
    Fixture f;
    QVERIFY(f.connect());
    f.bench.stand.setProfileCount(4);
    f.bench.stand.storeProfile('P', 1, "one");
    f.bench.stand.storeProfile('P', 2, "two");
    // Overrides one answer only, so the later runs of the same task in this test get past profile
    // 3 again.
    f.bench.stand.replaceNext("GetID(P,3)", Reply::lines({kE3}));
    AppInfoLoader task;
    task.setDevice(f.bench.device);
    task.setApp(App::Peak);
    // Code 9 carries the one-based number of the profile whose id was refused, here 3.
    QCOMPARE(run(f.queue, task), QStringLiteral("9/3/2/2"));
    // The list keeps the full length of four after the failure, with empty ids from the refused
    // one on.
    QCOMPARE(task.profileIds(), QStringList({"one", "two", "", ""}));

    f.bench.stand.replaceNext("GetProfileCnt(P)", Reply::lines({kE3}));
    QCOMPARE(run(f.queue, task), QStringLiteral("8/-/2/2"));
    // This run has to pass the count and all four ids before it meets the refusal, which is why
    // the code is now 10.
    f.bench.stand.replaceNext("GetMaxStepCnt(P)", Reply::lines({kE3}));
    QCOMPARE(run(f.queue, task), QStringLiteral("10/-/2/2"));
}

void TestStandProgramTasks::profileLoad_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<QByteArray>("profile");     // stored as profile 2
    QTest::addColumn<QList<QByteArray>>("steps"); // stored as its steps 1, 2, ...
    QTest::addColumn<QByteArray>("failingStep");  // answered E3, "" for none
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QList<QByteArray>>("wire");

    // The fifth field is 5 here, yet no GetStep may follow: a peak profile has no steps to read,
    // whatever that field says.
    QTest::newRow("peak reads no steps")
        << int(App::Peak) << QByteArray("p,M,0,10,5,0,D,N") << QList<QByteArray>{} << QByteArray()
        << "ok" << QList<QByteArray>{"GetProfile(P,2)"};
    // The fifth field holds the step count: 3 in "s,M,0,1,3,N,N", hence GetStep for steps 1 to 3.
    QTest::newRow("step profile with three steps")
        << int(App::Step) << QByteArray("s,M,0,1,3,N,N") << QList<QByteArray>{"a", "b", "c"}
        << QByteArray() << "ok"
        << QList<QByteArray>{"GetProfile(S,2)", "GetStep(S,2,1)", "GetStep(S,2,2)",
                             "GetStep(S,2,3)"};
    QTest::newRow("a step count of 0 reads one step")
        << int(App::Advanced) << QByteArray("s,M,0,1,0,N,N,x") << QList<QByteArray>{"a"}
        << QByteArray() << "ok" << QList<QByteArray>{"GetProfile(A,2)", "GetStep(A,2,1)"};
    // Without a fifth field there is no step count, so the load fails though the stand did answer.
    // The error has kind 4 and code 8 instead of the refusal's 2/2, and no echo is asked for.
    QTest::newRow("step profile of four fields")
        << int(App::Step) << QByteArray("s,M,0,1") << QList<QByteArray>{} << QByteArray()
        << "3/2/4/8" << QList<QByteArray>{"GetProfile(S,2)"};
    // Step positions in the error data count from zero, so the refused step 2 gives "4/1". Profile
    // numbers there count from one, as in "3/2" below.
    QTest::newRow("second step fails")
        << int(App::Step) << QByteArray("s,M,0,1,3,N,N") << QList<QByteArray>{"a", "b", "c"}
        << QByteArray("GetStep(S,2,2)") << "4/1/2/2"
        << QList<QByteArray>{"GetProfile(S,2)", "GetStep(S,2,1)", "GetStep(S,2,2)", "GetEcho()"};
    // A refused read's echo tells the refusal its own.
    QTest::newRow("profile fails") << int(App::Cycle) << QByteArray() << QList<QByteArray>{}
                                   << QByteArray("GetProfile(C,2)") << "3/2/2/2"
                                   << QList<QByteArray>{"GetProfile(C,2)", "GetEcho()"};
}

void TestStandProgramTasks::profileLoad()
{
    QFETCH(int, app);
    QFETCH(QByteArray, profile);
    QFETCH(QList<QByteArray>, steps);
    QFETCH(QByteArray, failingStep);
    // This local hides the outcome() function for the rest of the body; the text to compare comes
    // from run().
    QFETCH(QString, outcome);
    QFETCH(QList<QByteArray>, wire);

    Fixture f;
    QVERIFY(f.connect());
    // Turns the enum value into the stand's letter, which relies on Peak, Cycle, Step and Advanced
    // being 0, 1, 2 and 3.
    const char letter = "PCSA"[app];
    f.bench.stand.storeProfile(letter, 2, profile);
    for (int i = 0; i < steps.size(); ++i)
        f.bench.stand.storeStep(letter, 2, i + 1, steps.at(i));
    if (!failingStep.isEmpty())
        f.bench.stand.replaceNext(failingStep, Reply::lines({kE3}));
    ProfileLoader task;
    task.setDevice(f.bench.device);
    task.setApp(App(app));
    // The task counts profiles from zero and the wire from one, so 1 is the profile stored as
    // number 2.
    task.setProfile(1);
    QCOMPARE(run(f.queue, task), outcome);
    QCOMPARE(f.bench.receivedLines(), wire);
    if (outcome == "ok") {
        QCOMPARE(task.profileFields(), profile.split(','));
        QCOMPARE(task.steps(), steps);
    }
}

void TestStandProgramTasks::profileWrite_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<ByteLists>("steps");
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("stepsWritten");
    QTest::addColumn<bool>("profileWritten");
    QTest::addColumn<QList<QByteArray>>("wire");

    const ByteLists two{{"1", "2"}, {"3", "4"}};
    // The two steps are handed over but must not be sent for a peak profile. The write still
    // counts as complete with 0 steps written.
    QTest::newRow("peak") << int(App::Peak) << two << QByteArray() << "ok" << 0 << true
                          << QList<QByteArray>{"SetProfile(P,3,id,M)"};
    QTest::newRow("step with two steps")
        << int(App::Step) << two << QByteArray() << "ok" << 2 << true
        << QList<QByteArray>{"SetProfile(S,3,id,M)", "SetStep(S,3,1,1,2)", "SetStep(S,3,2,3,4)"};
    // The profile goes out before its steps, so it stays written when a step is refused. One step
    // was accepted, and the error data 1 is the zero-based position of the second.
    QTest::newRow("second step fails")
        << int(App::Step) << two << QByteArray("SetStep(S,3,2,3,4)") << "6/1/2/2" << 1 << true
        << QList<QByteArray>{"SetProfile(S,3,id,M)", "SetStep(S,3,1,1,2)", "SetStep(S,3,2,3,4)"};
    // A refused profile ends the task before any step is sent.
    QTest::newRow("profile fails")
        << int(App::Advanced) << two << QByteArray("SetProfile(A,3,id,M)") << "5/3/2/2" << 0
        << false << QList<QByteArray>{"SetProfile(A,3,id,M)"};
    QTest::newRow("step program without steps")
        << int(App::Advanced) << ByteLists{} << QByteArray() << "ok" << 0 << true
        << QList<QByteArray>{"SetProfile(A,3,id,M)"};
}

void TestStandProgramTasks::profileWrite()
{
    QFETCH(int, app);
    QFETCH(ByteLists, steps);
    QFETCH(QByteArray, failing);
    QFETCH(QString, outcome);
    QFETCH(int, stepsWritten);
    QFETCH(bool, profileWritten);
    QFETCH(QList<QByteArray>, wire);

    Fixture f;
    QVERIFY(f.connect());
    if (!failing.isEmpty())
        f.bench.stand.replaceNext(failing, Reply::lines({kE3}));
    ProfileSetter task;
    task.setDevice(f.bench.device);
    task.setApp(App(app));
    // Index 2 becomes profile 3. The fields are joined by commas behind the numbers: {"id", "M"}
    // gives SetProfile(S,3,id,M), and step {"3", "4"} gives SetStep(S,3,2,3,4).
    task.setData(2, {"id", "M"}, steps);
    QCOMPARE(run(f.queue, task), outcome);
    QCOMPARE(f.bench.receivedLines(), wire);
    QCOMPARE(task.stepsWritten(), stepsWritten);
    QCOMPARE(task.profileWritten(), profileWritten);
    QCOMPARE(task.allWritten(), outcome == "ok");
}

void TestStandProgramTasks::profileStartSequence_data()
{
    QTest::addColumn<bool>("resetDistance");
    QTest::addColumn<QByteArray>("forceReply");
    QTest::addColumn<QByteArray>("failing");
    // Not named "outcome" like the other tables' column, because the test function calls outcome()
    // itself and a local of that name would hide it.
    QTest::addColumn<QString>("lastError");
    QTest::addColumn<QList<QByteArray>>("wire");

    // The gauge is read first and the start comes last, so a failure on the way leaves the stand
    // not started.
    const QList<QByteArray> full{"GetForce()", "SetActiveProfile(C,4)",
                                 "SetSendingConfig(frtm,20)", "StartAndSend()"};
    QTest::newRow("without distance reset") << false << QByteArray() << QByteArray() << "ok"
                                            << full;
    QTest::newRow("with distance reset")
        << true << QByteArray() << QByteArray() << "ok"
        << QList<QByteArray>{"GetForce()", "SetActiveProfile(C,4)", "SetSendingConfig(frtm,20)",
                             "ResetTravelDistance()", "StartAndSend()"};
    // The gauge's answer arrives but holds no usable value, so nothing after GetForce() is sent.
    // Kind 4 and code 8 are the same pair as for the profile of four fields.
    QTest::newRow("no gauge value") << false << QByteArray("? N") << QByteArray() << "18/-/4/8"
                                    << QList<QByteArray>{"GetForce()"};
    QTest::newRow("interval refused")
        << false << QByteArray() << QByteArray("SetSendingConfig(frtm,20)") << "17/-/2/2"
        << QList<QByteArray>{"GetForce()", "SetActiveProfile(C,4)", "SetSendingConfig(frtm,20)"};
}

void TestStandProgramTasks::profileStartSequence()
{
    QFETCH(bool, resetDistance);
    QFETCH(QByteArray, forceReply);
    QFETCH(QByteArray, failing);
    QFETCH(QString, lastError);
    QFETCH(QList<QByteArray>, wire);

    Fixture f;
    QVERIFY(f.connect());
    if (!forceReply.isEmpty())
        f.bench.stand.setForceText(forceReply);
    if (!failing.isEmpty())
        f.bench.stand.replaceNext(failing, Reply::lines({kE3}));
    ProfileStarter starter(f.queue);
    starter.setDevice(f.bench.device);
    QSignalSpy finished(&starter, &ProfileStarter::finished);
    starter.start(App::Cycle, 3, 20, resetDistance);
    QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
    QCOMPARE(finished.count(), 1);
    const bool success = lastError == "ok";
    QCOMPARE(finished.first().first().toBool(), success);
    // The starter's signal is checked for its flag alone. The error is taken from lastError() and
    // put into a list shaped like a task's finished arguments, so outcome() can format it.
    if (!success)
        QCOMPARE(outcome({false, starter.lastError().toVariant()}), lastError);
    // Holds for the failing rows too: the interval is the one asked for, even if the stand never
    // accepted it.
    QCOMPARE(starter.interval(), 20u);
    QCOMPARE(f.bench.receivedLines(), wire);
}

void TestStandProgramTasks::profileRunEndToEnd()
{
    Fixture f;
    QVERIFY(f.connect());
    f.bench.stand.storeProfile('P', 1, "imperial,I,0,1,1,1,D,N");
    f.bench.stand.setRunLength(2);
    ProfileStarter starter(f.queue);
    starter.setDevice(f.bench.device);
    QSignalSpy finished(&starter, &ProfileStarter::finished);
    starter.start(App::Peak, 0, 30, false);
    QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
    QVERIFY(finished.first().first().toBool());
    // The starter finishes once the run is started, while the results stream in afterwards, so the
    // events are polled for. A run length of 2 gives two results, and the peak equals the last
    // one, 3.
    QTRY_COMPARE(f.bench.events.filter(QRegularExpression("^(units|result|peak|end)")),
                 QStringList({"units(0)", "result(1.5,100)", "result(3,200)", "peak(3)"}));

    // A run stopped half-way sends nothing more.
    f.bench.events.clear();
    // Long enough that the run is still streaming when the stop arrives.
    f.bench.stand.setRunLength(1000);
    starter.start(App::Peak, 0, 30, false);
    QTRY_VERIFY(f.bench.events.contains("result(1.5,100)"));
    // Declared before the task that points to it, so it outlives that task.
    GenericRequest stop;
    stop.setTarget(f.bench.device);
    RequestTask stopTask;
    stopTask.setRequest(&stop);
    prepareStop(stop);
    QCOMPARE(run(f.queue, stopTask), QStringLiteral("ok"));
    QVERIFY(!f.bench.stand.isStreaming());
    // Counted after the stop has ended, since results may arrive until then. The wait that follows
    // would show any that still came later.
    const int results = f.bench.events.filter("result").size();
    QTest::qWait(TestSupport::scaledMs(150));
    QCOMPARE(f.bench.events.filter("result").size(), results);

    // The stand may end a run without peak values.
    f.bench.events.clear();
    f.bench.stand.setRunLength(1);
    f.bench.stand.setPeakAtEnd(false);
    starter.start(App::Peak, 0, 30, false);
    // The same profile runs again, and this time no units event is expected; "end" takes the place
    // of the peak.
    QTRY_COMPARE(f.bench.events.filter(QRegularExpression("^(units|result|peak|end)")),
                 QStringList({"result(1.5,100)", "end"}));
}

// Supplies a QCoreApplication without a GUI, whose event loop the signal spies and QTRY checks
// need.
QTEST_GUILESS_MAIN(TestStandProgramTasks)
#include "tst_standprogramtasks.moc"
