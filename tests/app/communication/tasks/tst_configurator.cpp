/*
 * Drives a Configurator against a simulated stand and checks both the lines that reach the stand
 * and the outcome that is signalled. Fixture joins the bench's device, a task queue and the
 * configurator; a test connects the link, scripts replies where needed, starts an operation and
 * reads its end through next(). Profile indexes count from 0 in the calls and from 1 on the wire.
 * Operations share one queue, and the tests await the end of one before they start another.
 */
#include "app/communication/codec/LastStandInfoGetter.h"
#include "app/communication/stand/ProfileParser.h"
#include "app/communication/tasks/Configurator.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/IProfileParser.h"
#include "app/communication/tasks/TaskManager.h"
#include "app/stand/programs/AppModelUnion.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/StandDeviceBench.h"
#include "tests/support/device/ThreeStepProfile.h"

#include <QSignalSpy>
#include <QTest>

using namespace Ryn;
using namespace Ryn::Communication;
using namespace Ryn::Communication::Stand;
using Reply = TestSupport::LineDeviceSimulator::Reply;
using TestSupport::threeSteps;

namespace {

// One such reply is enough to make an operation fail, because the request behind it does not send
// a command again after E3.
const QByteArray kE3 = "E3 (Unknown position)";

// Keeps the model the configurator's loaded profile parses to.
class ParsedProfile : public IProfileParser
{
public:
    // Called back from readLoadedProfile(). The index is stored before parsing, so it is known
    // even if the fields turn out unreadable.
    bool parseProfile(App app, quint32 profileIndex, const QList<QByteArray>& fields,
                      const QList<QByteArray>& steps) override
    {
        index = profileIndex;
        return parseProfileParameters(models, app, fields, steps);
    }

    Ryn::Stand::AppModelUnion models;
    // Starts at a value outside the three slots used here, so a parser that was never called
    // cannot pass for index 1.
    quint32 index = 99;
};

// The configurator is declared last because it is constructed with the queue and the stand info:
// members are built in this order and destroyed in reverse, so both outlive it.
struct Fixture
{
    Fixture() : configurator(queue, standInfo)
    {
        registerTaskMetaTypes();
        configurator.setDevice(bench.device);
    }

    // "op ok" or "op code/data/kind"
    QString next(QSignalSpy& spy)
    {
        // QSignalSpy::wait() returns true only for a new emission. An end that is already recorded
        // must therefore be taken without waiting, or the call would run into its timeout.
        if (spy.isEmpty() && !spy.wait(TestSupport::scaledMs(5000)))
            return QStringLiteral("no end");
        // Taking the entry out lets the following call see the following end. The arguments are
        // the operation (0 load, 1 upload, 2 app info), the success flag and the error.
        const QList<QVariant> args = spy.takeFirst();
        if (args.at(1).toBool())
            return QStringLiteral("%1 ok").arg(args.at(0).toInt());
        const ExecError e = ExecError::fromVariant(args.at(2));
        return QStringLiteral("%1 %2/%3/%4")
            .arg(args.at(0).toInt())
            .arg(e.code)
            .arg(e.data.toString())
            .arg(e.status.kind);
    }

    TestSupport::StandDeviceBench bench;
    TaskManager queue;
    LastStandInfoGetter standInfo;
    Configurator configurator;
};

} // namespace

class TestConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void stepProfileTravelsToTheStandAndBack();
    void appInfoFailureKeepsTheLastIds();
    void uploadFailuresAreReportedAsUploadErrors_data();
    void uploadFailuresAreReportedAsUploadErrors();
    void idsThatWouldBreakTheCommandLineAreNotSent_data();
    void idsThatWouldBreakTheCommandLineAreNotSent();
    void cancelledLoadReportsNothing();
};

// Sends a three-step profile out, reads the ids back, then loads the profile and parses it.
// Comparing the parsed model with the one uploaded covers writing and reading together, so a field
// that is written one way and read another shows up here.
void TestConfigurator::stepProfileTravelsToTheStandAndBack()
{
    Fixture f;
    QVERIFY(f.bench.connectLink());
    f.bench.stand.setProfileCount(3);
    QSignalSpy finished(&f.configurator, &Configurator::finished);
    const Ryn::Stand::AppModelUnion models(threeSteps(QStringLiteral("Three steps")));

    // Index 1 is slot 2 on the wire. SetProfile goes first and announces 3 steps, then one SetStep
    // follows for each, numbered from 1.
    f.configurator.uploadProfile(1, models);
    QCOMPARE(f.next(finished), QStringLiteral("1 ok"));
    // A stand whose model holds no "H" moves up and down.
    QCOMPARE(f.bench.receivedLines(),
             QList<QByteArray>({"SetProfile(S,2,Three steps,M,0,1,3,N,N)",
                                "SetStep(S,2,1,100,10,0,U,0.5)", "SetStep(S,2,2,101,10,0,U,0.5)",
                                "SetStep(S,2,3,102,10,0,U,0.5)"}));

    f.configurator.setApp(App::Step);
    f.configurator.loadAppInfo();
    QCOMPARE(f.next(finished), QStringLiteral("2 ok"));
    // One entry per slot, at slot number minus one, and empty for a slot that holds no profile.
    QCOMPARE(f.configurator.profileIds(), QStringList({"", "Three steps", ""}));
    QCOMPARE(f.configurator.maxStepCount(), 20);

    f.configurator.loadProfile(1);
    QCOMPARE(f.next(finished), QStringLiteral("0 ok"));
    ParsedProfile parsed;
    QVERIFY(f.configurator.readLoadedProfile(parsed));
    QCOMPARE(parsed.index, 1u);
    QCOMPARE(parsed.models.currentApp(), App::Step);
    QCOMPARE(parsed.models.step(), models.step());
}

// The second reading gets "changed" for slot 1 before slot 3 fails. The ids must still say
// "first", so new ids may replace the old list only when all of them have been read.
void TestConfigurator::appInfoFailureKeepsTheLastIds()
{
    Fixture f;
    QVERIFY(f.bench.connectLink());
    f.bench.stand.setProfileCount(3);
    f.bench.stand.storeProfile('P', 1, "first");
    f.configurator.setApp(App::Peak);
    QSignalSpy finished(&f.configurator, &Configurator::finished);
    f.configurator.loadAppInfo();
    QCOMPARE(f.next(finished), QStringLiteral("2 ok"));
    f.bench.stand.storeProfile('P', 1, "changed");
    f.bench.stand.replaceNext("GetID(P,3)", Reply::lines({kE3}));
    f.configurator.loadAppInfo();
    // The outcome reads code 9, data 3, kind 2: the data is the number of the slot that failed,
    // counted from 1, and kind 2 marks an error reply from the stand.
    QCOMPARE(f.next(finished), QStringLiteral("2 9/3/2"));
    QCOMPARE(f.configurator.profileIds(), QStringList({"first", "", ""}));

    f.bench.stand.replaceNext("GetProfile(P,1)", Reply::lines({kE3}));
    f.configurator.loadProfile(0);
    QCOMPARE(f.next(finished), QStringLiteral("0 3/1/2"));
}

// The "lines" column counts what the stand received up to the failure. With the second step
// failing these are SetProfile and two SetStep lines, 3 in all; the third step is not sent any
// more.
void TestConfigurator::uploadFailuresAreReportedAsUploadErrors_data()
{
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("lines");
    QTest::newRow("SetProfile fails") << QByteArray("SetProfile(S,1,x,M,0,1,3,N,N)")
                                      << "1 5/1/2" << 1;
    QTest::newRow("second step fails") << QByteArray("SetStep(S,1,2,101,10,0,U,0.5)")
                                       << "1 7/1/2" << 3;
}

void TestConfigurator::uploadFailuresAreReportedAsUploadErrors()
{
    QFETCH(QByteArray, failing);
    QFETCH(QString, outcome);
    QFETCH(int, lines);

    Fixture f;
    QVERIFY(f.bench.connectLink());
    f.bench.stand.replaceNext(failing, Reply::lines({kE3}));
    QSignalSpy finished(&f.configurator, &Configurator::finished);
    f.configurator.uploadProfile(0, Ryn::Stand::AppModelUnion(threeSteps(QStringLiteral("x"))));
    QCOMPARE(f.next(finished), outcome);
    QCOMPARE(f.bench.receivedLines().size(), lines);
}

// Each id holds a character that has a meaning in the command syntax. With "a,b", for example, the
// stand would read b as the field after the id and all later fields would shift by one.
void TestConfigurator::idsThatWouldBreakTheCommandLineAreNotSent_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("comma splits the profile") << QStringLiteral("a,b");
    QTest::newRow("parenthesis ends the command") << QStringLiteral("a)");
    QTest::newRow("line end starts another command") << QStringLiteral("a\r\nReset()");
}

void TestConfigurator::idsThatWouldBreakTheCommandLineAreNotSent()
{
    QFETCH(QString, id);
    Fixture f;
    QVERIFY(f.bench.connectLink());
    QSignalSpy finished(&f.configurator, &Configurator::finished);
    Ryn::Stand::PeakApp model;
    model.setId(id);
    f.configurator.uploadProfile(0, Ryn::Stand::AppModelUnion(model));
    QCOMPARE(finished.count(), 0);  // reported once the caller has returned
    // The data is -1 instead of a slot number, and kind 3 is the one a request gets when its
    // command could not be handed over.
    QCOMPARE(f.next(finished), QStringLiteral("1 7/-1/3"));
    QVERIFY(!f.queue.isBusy());
    // A line sent late would need time to reach the simulator, so the check for silence waits a
    // little first.
    QTest::qWait(TestSupport::scaledMs(100));
    QVERIFY(f.bench.receivedLines().isEmpty());
}

void TestConfigurator::cancelledLoadReportsNothing()
{
    Fixture f;
    QVERIFY(f.bench.connectLink());
    // The answer is held back so that the cancel falls between the command and its reply.
    f.bench.stand.replaceNext("GetProfile(P,1)", Reply::lines({"p,M,1,2,3,4,D,N"}, 100));
    QSignalSpy finished(&f.configurator, &Configurator::finished);
    f.configurator.setApp(App::Peak);
    f.configurator.loadProfile(0);
    // Cancelling before the command has reached the stand would test a different case, so the line
    // is awaited first.
    QTRY_COMPARE(f.bench.receivedLines().size(), 1);
    f.configurator.cancel();
    f.queue.clear();
    // Long enough for the delayed answer to arrive. It must not bring the cancelled load back to
    // life.
    QTest::qWait(TestSupport::scaledMs(300));
    QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TestConfigurator)
#include "tst_configurator.moc"
