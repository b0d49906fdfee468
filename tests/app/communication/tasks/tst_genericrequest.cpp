/*
 * Checks how a request turns the results of a stand command into one final status, including
 * resends, refusals and timeouts. The first tests use a scripted request and hand the results to
 * acceptCommand() themselves; the later ones send real command lines to a simulated stand. In
 * both, a request is prepared, sent, and then takes results until it signals its end once. The
 * closing table checks the text that the builder functions put on the wire and the reply that can
 * be read back.
 */
#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/RequestBuilders.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Ryn;
using namespace Ryn::Communication::Stand;
using Reply = TestSupport::LineDeviceSimulator::Reply;
using TestSupport::StandDeviceBench;

namespace {

// A request whose hand-over to the device is scripted, so that outcomes can
// be fed to acceptCommand directly.
class ScriptedRequest : public CommunicationRequest
{
    Q_OBJECT
public:
    // The request serves as its own target, because send() needs an object that has the
    // commandFinished signal to connect to.
    explicit ScriptedRequest(bool accepted) : m_accepted(accepted) { setTarget(this); }
    // Results are accepted for this id alone, so a test has to pass the same number to
    // acceptCommand().
    void prepareFor(int commandId) { prepare(commandId); }
    // Counts each hand-over, the first one as well as the resends, so 3 means one send and two
    // repeats.
    int sends = 0;

signals:
    // What send() connects to; never emitted here.
    void commandFinished(int result, int command, QVariant response);

protected:
    // A false return means that the device did not take the command. The request then ends inside
    // send(), with kind 3.
    bool sendCommand() override
    {
        ++sends;
        return m_accepted;
    }

private:
    bool m_accepted;
};

// Kinds as the tables below use them: 0 error reply without a device error, 1 timeout, 2 device
// error, 3 command not handed over, 4 success. The code counts device errors from 0, so E1 is 0
// and E3 is 2; it is 8 where no device error applies.
QString statusText(const CommunicationRequest& request)
{
    return QStringLiteral("error=%1 kind=%2 code=%3")
        .arg(request.hasError())
        .arg(request.status().kind)
        .arg(request.status().code);
}

using Builder = std::function<void(GenericRequest&)>;

} // namespace

// The macro specializes a Qt template and so has to stand at global scope, outside the unnamed
// namespace. It lets a test data column hold a Builder.
Q_DECLARE_METATYPE(Builder)

class TestGenericRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTaskMetaTypes(); }
    void outcomes_data();
    void outcomes();
    void answersOfOtherCommandsAreIgnored();
    void refusedCommandFinishesInsideSend();
    void overTheWire_data();
    void overTheWire();
    void buildersWriteTheirCommandLines_data();
    void buildersWriteTheirCommandLines();
};

// In "results", 1 is success, 2 an error reply and 3 a timeout. The list needs one entry for each
// expected send, because a request that has ended takes no more results.
void TestGenericRequest::outcomes_data()
{
    QTest::addColumn<QList<int>>("results");   // one per send, with the message below
    QTest::addColumn<QVariant>("message");
    QTest::addColumn<int>("sends");
    QTest::addColumn<int>("pressAt");   // sendAgain() before that result, or -1
    QTest::addColumn<QString>("status");

    const QVariant none;
    const auto type = [](ErrorMessages::Type t) { return QVariant::fromValue(t); };
    // An error that cannot be identified is treated like E1, which is worth a resend: sent once
    // and repeated twice, the request gives up at the third failure with code 0.
    QTest::newRow("success") << QList<int>{1} << none << 1 << -1 << "error=0 kind=4 code=8";
    QTest::newRow("failure without a type is resent, then counts as E1")
        << QList<int>{2, 2, 2} << none << 3 << -1 << "error=1 kind=2 code=0";
    QTest::newRow("unreadable type is resent") << QList<int>{2, 2, 2} << QVariant("x") << 3
                                               << -1 << "error=1 kind=2 code=0";
    // A plain integer is understood as an error type too. Type 4 is not among the errors that are
    // sent again, so the first reply ends the request.
    QTest::newRow("type given as a number") << QList<int>{2} << QVariant(4) << 1
                                            << -1 << "error=1 kind=2 code=4";
    QTest::newRow("E2 then success") << QList<int>{2, 1} << type(ErrorMessages::WrongParameter)
                                     << 2 << -1 << "error=0 kind=4 code=8";
    // The stand reported an error but the type says there is none. This must still end as an
    // error, with kind 0, and without a resend.
    QTest::newRow("error reply without device error")
        << QList<int>{2} << type(ErrorMessages::NoError) << 1 << -1 << "error=1 kind=0 code=8";
    // No resend by the request on a timeout, as the engine below it has done its own repeats by
    // then.
    QTest::newRow("timed out") << QList<int>{3} << none << 1 << -1 << "error=1 kind=1 code=8";
    // A stop pressed again after the engine finished the command, before its
    // outcome is taken here: nothing was written for the press, so that
    // failure does not end the request; it is sent once more.
    const QVariant e2 = type(ErrorMessages::WrongParameter);
    // Results 0 and 1 use up the two ordinary repeats, which makes 3 sends. The press comes before
    // result 2, which would have been final, so a fourth send follows; result 3 then ends the
    // request with E2, code 1.
    QTest::newRow("the last refusal taken after a press")
        << QList<int>{2, 2, 2, 2} << e2 << 4 << 2 << "error=1 kind=2 code=1";
    // A timeout normally ends the request at once. Since the press came before it, the command
    // goes out a second time and the OK decides the outcome.
    QTest::newRow("a timeout taken after a press, then OK")
        << QList<int>{3, 1} << none << 2 << 0 << "error=0 kind=4 code=8";
    // Sent again since the press, the request ends as it would have.
    QTest::newRow("a press before a refusal that is resent anyway")
        << QList<int>{2, 2, 2} << e2 << 3 << 1 << "error=1 kind=2 code=1";
}

void TestGenericRequest::outcomes()
{
    QFETCH(QList<int>, results);
    QFETCH(QVariant, message);
    QFETCH(int, sends);
    QFETCH(int, pressAt);
    QFETCH(QString, status);

    ScriptedRequest request(true);
    QSignalSpy finished(&request, &CommunicationRequest::finished);
    request.prepareFor(11);
    request.send();
    for (int i = 0; i < results.size(); ++i) {
        // With pressAt at -1 the condition is never met and the row runs without a press.
        if (i == pressAt)
            request.sendAgain();
        // The row's message belongs to its failures; a success is passed on with an empty variant,
        // as in "E2 then success".
        request.acceptCommand(results.at(i), 11, results.at(i) == 1 ? QVariant() : message);
    }
    QCOMPARE(request.sends, sends);
    QCOMPARE(finished.count(), 1);
    QVERIFY(request.isFinished());
    QVERIFY(!request.isPending());
    QCOMPARE(statusText(request), status);
    // A finished request takes nothing more.
    request.acceptCommand(1, 11, QVariant());
    QCOMPARE(finished.count(), 1);
}

// A result counts only for a pending request and only under its own command id. After cancel()
// even the right id is ignored, and the request ends up neither finished nor failed.
void TestGenericRequest::answersOfOtherCommandsAreIgnored()
{
    ScriptedRequest request(true);
    QSignalSpy finished(&request, &CommunicationRequest::finished);
    request.prepareFor(16);
    request.send();
    request.acceptCommand(1, 14, QVariant());
    QCOMPARE(finished.count(), 0);
    QVERIFY(request.isPending());

    request.cancel();
    request.acceptCommand(1, 16, QVariant());
    QCOMPARE(finished.count(), 0);
    QVERIFY(!request.hasError());

    // An unprepared request expects no stand command at all.
    ScriptedRequest unprepared(true);
    QSignalSpy unpreparedFinished(&unprepared, &CommunicationRequest::finished);
    unprepared.send();
    // None of these ids may match, so the id that an unprepared request starts with has to lie
    // outside 0 to 22.
    for (int id = 0; id <= 22; ++id)
        unprepared.acceptCommand(1, id, QVariant());
    QCOMPARE(unpreparedFinished.count(), 0);
}

// Goes through three ways in which a command is not taken: a scripted refusal, no target at all,
// and an engine that is busy. All three end with the same status.
void TestGenericRequest::refusedCommandFinishesInsideSend()
{
    ScriptedRequest request(false);
    QSignalSpy finished(&request, &CommunicationRequest::finished);
    request.prepareFor(11);
    request.send();
    // Checked without an event loop, since the signal comes while send() is still running. Callers
    // must be ready for the end before send() returns.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(statusText(request), QStringLiteral("error=1 kind=3 code=8"));

    // Without a device the same.
    GenericRequest noDevice;
    prepareReset(noDevice);
    noDevice.send();
    QCOMPARE(statusText(noDevice), QStringLiteral("error=1 kind=3 code=8"));

    // A stand whose engine is still waiting for another reply refuses.
    StandDeviceBench bench;
    QVERIFY(bench.connectLink());
    // Leaving the first command unanswered keeps the engine occupied while the second request
    // tries to send.
    bench.stand.replaceNext("Reset()", Reply::none());
    GenericRequest waiting, refused;
    waiting.setTarget(bench.device);
    refused.setTarget(bench.device);
    prepareReset(waiting);
    waiting.send();
    // Waits until the line has reached the stand, so that the engine is certainly waiting for its
    // reply when the second request comes.
    QTRY_COMPARE(bench.stand.count("Reset()"), 1);
    QSignalSpy refusedFinished(&refused, &CommunicationRequest::finished);
    prepareFindHomePos(refused);
    refused.send();
    QCOMPARE(refusedFinished.count(), 1);
    QCOMPARE(statusText(refused), QStringLiteral("error=1 kind=3 code=8"));
    // The refusal must not disturb the request that holds the engine; it goes on waiting for its
    // answer.
    QVERIFY(waiting.isPending());
}

void TestGenericRequest::overTheWire_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");  // to "Reset()", in order; "" is silence
    QTest::addColumn<int>("sends");
    QTest::addColumn<QString>("status");

    const QByteArray e1 = "E1 (Unknown command)";
    const QByteArray e2 = "E2 (Wrong parameter)";
    const QByteArray e3 = "E3 (Unknown position)";
    QTest::newRow("E1 three times") << QList<QByteArray>{e1, e1, e1} << 3
                                    << "error=1 kind=2 code=0";
    QTest::newRow("E2 three times") << QList<QByteArray>{e2, e2, e2} << 3
                                    << "error=1 kind=2 code=1";
    // Only E1 and E2 are shown to be worth a repeat here; E3 ends the request after a single send.
    QTest::newRow("E3 is not resent") << QList<QByteArray>{e3} << 1 << "error=1 kind=2 code=2";
    QTest::newRow("E1 then OK") << QList<QByteArray>{e1, "OK"} << 2 << "error=0 kind=4 code=8";
    // The engine resends on silence; the request does not add to it.
    QTest::newRow("silence") << QList<QByteArray>{"", ""} << 1 + StandDeviceBench::kResends
                             << "error=1 kind=1 code=8";
}

void TestGenericRequest::overTheWire()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, sends);
    QFETCH(QString, status);

    StandDeviceBench bench;
    QVERIFY(bench.connectLink());
    // The replies are queued in order, one for each arrival of the command, so the second entry
    // answers the first resend.
    for (const QByteArray& reply : replies)
        bench.stand.replaceNext("Reset()", reply.isEmpty() ? Reply::none() : Reply::lines({reply}));
    GenericRequest request;
    request.setTarget(bench.device);
    QSignalSpy finished(&request, &CommunicationRequest::finished);
    prepareReset(request);
    request.send();
    QVERIFY(finished.wait(TestSupport::scaledMs(3000)));
    QCOMPARE(bench.stand.count("Reset()"), sends);
    QCOMPARE(statusText(request), status);
    // Leaves time for a stray resend or late answer, which would show as a second finished signal.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(finished.count(), 1);
}

// The "reply" column is the text that commandReply() returns. It stays empty for commands that the
// stand merely acknowledges.
void TestGenericRequest::buildersWriteTheirCommandLines_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reply");

    // Taking a Builder as parameter turns both plain functions and lambdas into the one type the
    // column was declared with.
    const auto row = [](const char* name, Builder build, const char* line, const char* reply) {
        QTest::newRow(name) << build << QByteArray(line) << QString::fromLatin1(reply);
    };
    row("SetSendingConfig", [](GenericRequest& r) { prepareSetSendingConfig(r, 250, false); },
        "SetSendingConfig(fptm,250)", "");
    row("FindHomePos", prepareFindHomePos, "FindHomePos()", "");
    row("ResetTravelDistance", prepareResetTravelDistance, "ResetTravelDistance()", "");
    row("StartSending", prepareStartSending, "StartSending()", "");
    row("StopSending", prepareStopSending, "StopSending()", "");
    row("GetProfileCnt", [](GenericRequest& r) { prepareGetProfileCnt(r, App::Cycle); },
        "GetProfileCnt(C)", "50");
    // Builders take profile and step indexes from 0 and write them from 1: index 4 becomes 5 here,
    // and profile 0 with step 2 becomes "1,3" in the SetStep row.
    row("SetActiveProfile", [](GenericRequest& r) { prepareSetActiveProfile(r, App::Peak, 4); },
        "SetActiveProfile(P,5)", "");
    row("Reset", prepareReset, "Reset()", "");
    row("GetMaxStepCnt", [](GenericRequest& r) { prepareGetMaxStepCnt(r, App::Advanced); },
        "GetMaxStepCnt(A)", "20");
    // The fields follow the slot number, joined by commas, in the order of the list.
    row("SetProfile",
        [](GenericRequest& r) { prepareSetProfile(r, App::Step, 1, {"id", "M", "0", "1", "1", "N", "N"}); },
        "SetProfile(S,2,id,M,0,1,1,N,N)", "");
    row("GetProfile", [](GenericRequest& r) { prepareGetProfile(r, App::Step, 1); },
        "GetProfile(S,2)", "id,M,0,1,1,N,N");
    row("SetStep", [](GenericRequest& r) { prepareSetStep(r, App::Advanced, 0, 2, {"U", "2.5"}); },
        "SetStep(A,1,3,U,2.5)", "");
    row("GetStep", [](GenericRequest& r) { prepareGetStep(r, App::Advanced, 0, 2); },
        "GetStep(A,1,3)", "U,2.5");
    row("GetID", [](GenericRequest& r) { prepareGetID(r, App::Step, 1); }, "GetID(S,2)", "id");
    row("SetPosition", [](GenericRequest& r) { prepareSetPosition(r, 12.5, 100); },
        "SetPosition(12.5,100)", "");
    row("Stop", prepareStop, "Stop()", "");
    row("GetForce", prepareGetForce, "GetForce()", "12.5");
    row("StartAndSend after SetActiveProfile", prepareStartAndSend, "StartAndSend()", "");
}

void TestGenericRequest::buildersWriteTheirCommandLines()
{
    QFETCH(Builder, build);
    QFETCH(QByteArray, line);
    QFETCH(QString, reply);

    StandDeviceBench bench;
    QVERIFY(bench.connectLink());
    // Gives the reading commands something to return. GetProfile(S,2) yields the whole line and
    // GetID(S,2) its first field, "id"; GetStep(A,1,3) yields the stored step.
    bench.stand.storeProfile('S', 2, "id,M,0,1,1,N,N");
    bench.stand.storeStep('A', 1, 3, "U,2.5");
    GenericRequest request;
    request.setTarget(bench.device);
    QSignalSpy finished(&request, &CommunicationRequest::finished);
    // This command is tried after a profile has been made active. The same request object is used
    // for both, which also shows that a finished request can be prepared and sent again.
    if (line == "StartAndSend()") {
        prepareSetActiveProfile(request, App::Peak, 0);
        request.send();
        QVERIFY(finished.wait(TestSupport::scaledMs(3000)));
    }
    build(request);
    request.send();
    QVERIFY(finished.wait(TestSupport::scaledMs(3000)));
    // The last line is compared because the StartAndSend row has already put SetActiveProfile(P,1)
    // on the wire.
    QCOMPARE(bench.receivedLines().last(), line);
    QVERIFY(!request.hasError());
    QCOMPARE(commandReply(request).toString(), reply);
}

QTEST_GUILESS_MAIN(TestGenericRequest)
#include "tst_genericrequest.moc"
