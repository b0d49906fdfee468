#include "app/communication/stand/CommandId.h"
#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/stand/StandCommandCreator.h"
#include "app/communication/stand/StandCommandHandler.h"
#include "app/communication/stand/StandCommandInfo.h"
#include "app/communication/stand/StandLineHandler.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/stand/programs/App.h"
#include "tests/app/communication/stand/StandRequestInfo.h"
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/firmware/StandardFirmwareUploader.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/log/Logger.h"
#include "common/communication/records/DeviceInfo.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"

#include <QSignalSpy>
#include <QTest>

using namespace Ryn::Communication;
using namespace Common::Communication;
using Stand::CommandId;
using TestSupport::SimulatedStand;
using Reply = TestSupport::LineDeviceSimulator::Reply;
using ByteList = QList<QByteArray>;

namespace {

// The response of an outcome as text: "none", "int:50", "text:..",
// "double:12.5", "E:6" (an error type) or "info:<model>|<serial>|<date>|<firmware>".
QString describe(const QVariant& response)
{
    if (!response.isValid())
        return QStringLiteral("none");
    if (response.userType() == qMetaTypeId<Ryn::ErrorMessages::Type>())
        return QStringLiteral("E:%1").arg(int(response.value<Ryn::ErrorMessages::Type>()));
    if (response.userType() == qMetaTypeId<DeviceInfo>()) {
        const auto d = response.value<DeviceInfo>();
        return QStringLiteral("info:%1|%2|%3|%4")
            .arg(d.model, d.serialNumber, d.productionDate, d.firmware);
    }
    switch (response.userType()) {
    case QMetaType::Int: return QStringLiteral("int:%1").arg(response.toInt());
    case QMetaType::Double: return QStringLiteral("double:%1").arg(response.toDouble());
    case QMetaType::QByteArray: return QStringLiteral("text:") + response.toString();
    default: return QStringLiteral("other:") + response.typeName();
    }
}

// A stand's device engine on a communication thread, talking to a simulated
// stand over a pseudo-terminal; outcomes and line-handler signals are
// recorded in the test thread in the order they arrive.
class StandLinkBench : public QObject
{
public:
    StandLinkBench() : stand(pty)
    {
        uploader = comm.run([] { return new StandardFirmwareUploader; });
        engine = comm.run([this] {
            return new DeviceEngineComposed({creator, handler, lines, *uploader, log});
        });
        connect(&handler, &StandCommandHandler::commandFinished, this,
                [this](int result, int command, const QVariant& response) {
                    events << QStringLiteral("finished %1 %2 %3")
                                  .arg(command)
                                  .arg(result)
                                  .arg(describe(response));
                });
        connect(&handler, &StandCommandHandler::standInfoReceived, this,
                [this](const Ryn::StandInfo& i) {
                    events << QStringLiteral("standInfo %1 %2 %3")
                                  .arg(i.modelWithoutH)
                                  .arg(i.travelMm)
                                  .arg(i.travelIn);
                });
        connect(&lines, &StandLineHandler::resultReceived, this,
                [this](const Stand::StandResult& r, UnitSystem us) {
                    events << QStringLiteral("result %1 %2 %3")
                                  .arg(r.force ? r.force->value : -1.0)
                                  .arg(r.timeMs)
                                  .arg(int(us));
                });
        connect(&lines, &StandLineHandler::testEndPeak, this, [this](const Stand::StandResult& r) {
            events << QStringLiteral("peak %1").arg(r.force ? r.force->value : -1.0);
        });
        connect(&lines, &StandLineHandler::testEnd, this,
                [this] { events << QStringLiteral("end"); });
        connect(engine, &DeviceEngineComposed::connectedToDevice, this,
                [this] { connected = true; });
    }

    ~StandLinkBench() override
    {
        comm.destroy(engine);
        comm.destroy(uploader);
    }

    bool connectLink()
    {
        const QString port = pty.slavePath();
        CInterface* link = comm.run([&]() -> CInterface* {
            return new CRS232(port, 9600, QString(), nullptr,
                              TestSupport::SimulatedSerialDevice::kTestSettlingTimeMs);
        });
        if (!comm.run([&] { return engine->setInterface(link); }))
            return false;
        engine->requestOperation(EngineOperation::connect());
        return QTest::qWaitFor([this] { return connected; }, TestSupport::scaledMs(3000));
    }

    bool request(CommandId id, const QVariant& argument = QVariant(), int timeoutMs = 1000,
                 int retries = 0)
    {
        return engine->requestOperation(EngineOperation::command(
            DevCommandInfo<>(int(id), argument, TestSupport::scaledMs(timeoutMs), retries)));
    }

    // Waits for the outcome of `id` and returns every event up to it.
    QStringList eventsUntilFinished(CommandId id)
    {
        const QString prefix = QStringLiteral("finished %1 ").arg(int(id));
        // On a time-out the list simply lacks the outcome and the caller's comparison fails.
        (void)QTest::qWaitFor(
            [&] {
                return std::any_of(events.begin(), events.end(),
                                   [&](const QString& e) { return e.startsWith(prefix); });
            },
            TestSupport::scaledMs(5000));
        QStringList seen;
        while (!events.isEmpty()) {
            seen << events.takeFirst();
            if (seen.last().startsWith(prefix))
                break;
        }
        return seen;
    }

    TestSupport::PtyPair pty;
    SimulatedStand stand;
    StandCommandCreator creator;
    StandCommandHandler handler;
    StandLineHandler lines;
    Logger log;
    TestSupport::CommThread comm;
    StandardFirmwareUploader* uploader = nullptr;
    DeviceEngineComposed* engine = nullptr;
    bool connected = false;
    QStringList events;
};

} // namespace

class TestStandLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Stand::registerStandProtocolMetaTypes(); }
    void init();
    void cleanup() { m_bench.reset(); }
    void commandOutcomes_data();
    void commandOutcomes();
    void identityResentAfterAShortReply();
    void identityReadFromAStreamingStand_data();
    void identityReadFromAStreamingStand();
    void profileRoundTrip();
    void aLateReadAnswerIsNotTheNextReads_data();
    void aLateReadAnswerIsNotTheNextReads();
    void aLateAnswerOfAnotherReadIsNotTheNextReads_data();
    void aLateAnswerOfAnotherReadIsNotTheNextReads();
    void aLateStartAnswerIsNotTheNextCommands();
    void bothAnswersOfAResentCommandAreItsOwn();
    void aStopAnsweredBehindAnOverdueAnswerIsSettledByItsEcho_data();
    void aStopAnsweredBehindAnOverdueAnswerIsSettledByItsEcho();
    void aStopWrittenAgainAfterAnEchoRefusedIsSettledByItsAnswer();
    void everyWriteOfAStopThatRanOutOfTriesInSilenceIsOwed();
    void aStopWhoseEchoWasLostOwesNoAnswerItSaw();
    void anEchoThatComesAfterItsCommandSettlesWhatItOwed();
    void aLinkOpenedAgainMeetsTheAnswersStillOwed();
    void aRefusalOutOfItsTurnIsNoReadsRefusal();
    void resultsOfARun();

private:
    std::unique_ptr<StandLinkBench> m_bench;
};

void TestStandLink::init()
{
    m_bench = std::make_unique<StandLinkBench>();
    QVERIFY(m_bench->connectLink());
}

void TestStandLink::commandOutcomes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QByteArray>("wire");         // the lines the stand received, "" for none
    QTest::addColumn<QVariant>("standReply");     // a Reply in place of the stand's own answer
    QTest::addColumn<QStringList>("events");

    const QVariant own;
    const auto reply = [](const ByteList& lines) { return QVariant::fromValue(Reply::lines(lines)); };

    QTest::newRow("identity") << 0 << own << QByteArray("GetInfo()") << own
                              << QStringList{"standInfo 1 300 11.8",
                                             "finished 0 1 info:XY-300|SN10042|2024-03-18|3.07"};
    QTest::newRow("profile count") << 8 << standRequestInfo(App::Peak) << QByteArray("GetProfileCnt(P)") << own
                                   << QStringList{"finished 8 1 int:50"};
    QTest::newRow("force") << 21 << own << QByteArray("GetForce()") << own
                           << QStringList{"finished 21 1 double:12.5"};
    QTest::newRow("no valid force") << 21 << own << QByteArray("GetForce()") << reply({"? N"})
                                    << QStringList{"finished 21 1 none"};
    QTest::newRow("stand's own error reply") << 10 << own << QByteArray("StartAndSend()") << own
                                             << QStringList{"finished 10 2 E:6"};
    // Its echo tells the refusal its own, not another's out of its turn.
    QTest::newRow("error reply of a query") << 14 << standRequestInfo(App::Cycle, 51)
                                            << QByteArray("GetProfile(C,51)\r\nGetEcho()") << own
                                            << QStringList{"finished 14 2 E:1"};
    QTest::newRow("no supply") << 11 << own << QByteArray("Reset()") << reply({"E5 (No supply)"})
                               << QStringList{"finished 11 2 E:4"};
    QTest::newRow("silence") << 20 << own << QByteArray("Stop()")
                             << QVariant::fromValue(Reply::none())
                             << QStringList{"finished 20 3 none"};
    // A running stand's result comes before the echo's reply and is kept.
    QTest::newRow("echo after a result line")
        << 1 << own << QByteArray("GetEcho()") << reply({"1 N;1 mm;1 mm;5 ms", "ECHO"})
        << QStringList{"result 1 5 1", "finished 1 1 none"};
    QTest::newRow("any reply answers the second echo")
        << 2 << own << QByteArray("GetEcho()") << reply({"1 N;1 mm;1 mm;5 ms"})
        << QStringList{"finished 2 1 none"};
    QTest::newRow("echo") << 2 << own << QByteArray("GetEcho()") << own
                          << QStringList{"finished 2 1 none"};
    QTest::newRow("result line while a query waits")
        << 12 << standRequestInfo(App::Step) << QByteArray("GetMaxStepCnt(S)")
        << reply({"12 N;1.5 mm;1.5 mm;200 ms", "20"})
        << QStringList{"result 12 200 1", "finished 12 1 int:20"};
    // A text read takes no result line for its text: a stand left
    // streaming (its stream's end refused) sends them among the reply.
    QTest::newRow("result line while a profile is read")
        << 14 << standRequestInfo(App::Peak, 1) << QByteArray("GetProfile(P,1)")
        << reply({"9.0 N;0.25 mm;0.25 mm;600 ms", "Probe,M,1,2,3,4,D,N"})
        << QStringList{"result 9 600 1", "finished 14 1 text:Probe,M,1,2,3,4,D,N"};
    QTest::newRow("test end while a profile id is read")
        << 18 << standRequestInfo(App::Peak, 1) << QByteArray("GetID(P,1)")
        << reply({"TEST END", "Probe"}) << QStringList{"end", "finished 18 1 text:Probe"};
    StandCommandInfo move;
    move.setPosition(2.0 / 3.0, 300);
    QTest::newRow("position") << 19 << QVariant::fromValue(move)
                              << QByteArray("SetPosition(0.666667,300)") << own
                              << QStringList{"finished 19 1 none"};
    QTest::newRow("program letter without app") << 13 << own << QByteArray() << own
                                                << QStringList{"finished 13 2 none"};
}

void TestStandLink::commandOutcomes()
{
    QFETCH(int, id);
    QFETCH(QVariant, argument);
    QFETCH(QByteArray, wire);
    QFETCH(QVariant, standReply);
    QFETCH(QStringList, events);

    if (standReply.isValid())
        m_bench->stand.replaceNext(wire, standReply.value<Reply>());
    QVERIFY(m_bench->request(CommandId(id), argument, 300));
    QCOMPARE(m_bench->eventsUntilFinished(CommandId(id)), events);
    const QByteArray expectedWire = wire.isEmpty() ? QByteArray() : wire + "\r\n";
    QCOMPARE(m_bench->stand.receivedBytes(), expectedWire);
}

void TestStandLink::identityResentAfterAShortReply()
{
    auto& stand = m_bench->stand;
    stand.setInfoLines({"XY-500L H", "SN7", "2025-01-31", "4.1", "B", "C"});
    stand.replaceNext("GetInfo()", Reply::lines({"XY-300", "SN1", "2020-01-01"}));
    QVERIFY(m_bench->request(CommandId::GetInfo, QVariant(), TestSupport::scaledMs(300), 1));
    QCOMPARE(m_bench->eventsUntilFinished(CommandId::GetInfo),
             QStringList({"standInfo 0 500 19", "finished 0 1 info:XY-500L H|SN7|2025-01-31|4.1"}));
    QCOMPARE(stand.count("GetInfo()"), 2);
}

void TestStandLink::identityReadFromAStreamingStand_data()
{
    QTest::addColumn<ByteList>("reply");
    QTest::addColumn<QStringList>("events");

    const QByteArray first = "1.5 N;0.25 mm;0.25 mm;100 ms";
    const QByteArray second = "3.0 N;0.50 mm;0.50 mm;200 ms";
    const QStringList read{"standInfo 1 500 19", "finished 0 1 info:XY-500L|SN7|2025-01-31|4.1"};
    QTest::newRow("results before and among the reply")
        << ByteList{first, "XY-500L", second, "SN7", "2025-01-31", "4.1", "B", "C"}
        << QStringList{"result 1.5 100 1", "result 3 200 1"} + read;
    QTest::newRow("the test's end among the reply")
        << ByteList{"XY-500L", "SN7", "TEST END;4.5 N;1.00 mm;1.00 mm;300 ms", "2025-01-31",
                    "TEST END", "4.1", "B", "C"}
        << QStringList{"peak 4.5", "end"} + read;
    // Six lines, but not six of the stand's information: no identity.
    QTest::newRow("results only")
        << ByteList{first, second, first, second, first, second}
        << QStringList{"result 1.5 100 1", "result 3 200 1", "result 1.5 100 1",
                       "result 3 200 1", "result 1.5 100 1", "result 3 200 1",
                       "finished 0 3 none"};
}

void TestStandLink::identityReadFromAStreamingStand()
{
    QFETCH(ByteList, reply);
    QFETCH(QStringList, events);

    m_bench->stand.replaceNext("GetInfo()", Reply::lines(reply));
    QVERIFY(m_bench->request(CommandId::GetInfo, QVariant(), TestSupport::scaledMs(300), 0));
    QCOMPARE(m_bench->eventsUntilFinished(CommandId::GetInfo), events);
}

void TestStandLink::profileRoundTrip()
{
    auto& bench = *m_bench;
    const ByteList fields{"Probe 3", "M", "0", "2", "1", "Y", "N"};
    const ByteList step{"100", "20", "0", "D", "1.5"};
    QVERIFY(bench.request(CommandId::SetProfile, standRequestInfo(App::Step, 2, 1, fields)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::SetProfile), QStringList{"finished 15 1 none"});
    QVERIFY(bench.request(CommandId::SetStep, standRequestInfo(App::Step, 2, 1, step)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::SetStep), QStringList{"finished 17 1 none"});
    QCOMPARE(bench.stand.profile('S', 2), QByteArray("Probe 3,M,0,2,1,Y,N"));
    QCOMPARE(bench.stand.step('S', 2, 1), QByteArray("100,20,0,D,1.5"));

    QVERIFY(bench.request(CommandId::GetProfile, standRequestInfo(App::Step, 2)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetProfile),
             QStringList{"finished 14 1 text:Probe 3,M,0,2,1,Y,N"});
    QVERIFY(bench.request(CommandId::GetStep, standRequestInfo(App::Step, 2, 1)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetStep),
             QStringList{"finished 16 1 text:100,20,0,D,1.5"});
    QVERIFY(bench.request(CommandId::GetStepCnt, standRequestInfo(App::Step, 2)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetStepCnt), QStringList{"finished 13 1 int:1"});
    QVERIFY(bench.request(CommandId::GetID, standRequestInfo(App::Step, 2)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetID), QStringList{"finished 18 1 text:Probe 3"});
    // Another program's profile of the same number is a different one.
    QVERIFY(bench.request(CommandId::GetID, standRequestInfo(App::Advanced, 2)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetID), QStringList{"finished 18 1 text:"});
}

void TestStandLink::aLateReadAnswerIsNotTheNextReads_data()
{
    QTest::addColumn<int>("retries");
    QTest::addColumn<int>("lateMs");
    // After the first answer: when the resend's own comes.
    QTest::addColumn<int>("resendAfterMs");
    // The next read's reply time.
    QTest::addColumn<int>("nextReadMs");
    QTest::addColumn<bool>("silentStopBetween");
    QTest::addColumn<QString>("firstOutcome");
    QTest::newRow("answered after its resend, both answers come")
        << 1 << 450 << 100 << 300 << false << "finished 14 1 text:Probe 2,M,0,2,1,Y,N";
    QTest::newRow("timed out, its answer comes late")
        << 0 << 450 << 100 << 300 << false << "finished 14 3 none";
    // Each write answered more than a reply time late, both after the
    // read gave up.
    QTest::newRow("timed out after its resend, both answers come late")
        << 1 << 650 << 300 << 950 << false << "finished 14 3 none";
    // The second comes after the next read's reply time from its write,
    // but within one from the first: the device is still answering.
    QTest::newRow("timed out after its resend, its answers straddle the next read's reply time")
        << 1 << 750 << 210 << 300 << false << "finished 14 3 none";
    // Past the read's deadline while a stop waited in silence.
    QTest::newRow("timed out, its answer comes after an unanswered stop")
        << 0 << 1100 << 100 << 3300 << true << "finished 14 3 none";
}

// Replies carry no id: the answer a read still owes, written again after a
// silence or given up, comes before the next read's own, which is the one
// that read reports.
void TestStandLink::aLateReadAnswerIsNotTheNextReads()
{
    QFETCH(int, retries);
    QFETCH(int, lateMs);
    QFETCH(int, resendAfterMs);
    QFETCH(int, nextReadMs);
    QFETCH(bool, silentStopBetween);
    QFETCH(QString, firstOutcome);
    auto& bench = *m_bench;
    bench.stand.storeProfile('S', 1, "Probe 1,M,0,2,1,Y,N");
    bench.stand.storeProfile('S', 2, "Probe 2,M,0,2,1,Y,N");
    // The resend's answer after the next read has gone out.
    for (int delayMs : {lateMs, resendAfterMs})
        bench.stand.replaceNext("GetProfile(S,2)", Reply::lines({"Probe 2,M,0,2,1,Y,N"},
                                                                TestSupport::scaledMs(delayMs)));
    QVERIFY(bench.request(CommandId::GetProfile, standRequestInfo(App::Step, 2), 300, retries));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetProfile), QStringList{firstOutcome});
    if (silentStopBetween) {
        for (int write = 0; write < 2; ++write)
            bench.stand.replaceNext("Stop()", Reply::none());
        QVERIFY(bench.request(CommandId::Stop, QVariant(), 300, 1));
        QCOMPARE(bench.eventsUntilFinished(CommandId::Stop), QStringList{"finished 20 3 none"});
        // The stand answers in order: the next read's own answer after the
        // overdue one, however late a busy machine writes that read.
        bench.stand.replaceNext("GetProfile(S,1)", Reply::lines({"Probe 1,M,0,2,1,Y,N"},
                                                                TestSupport::scaledMs(lateMs)));
    }
    QVERIFY(bench.request(CommandId::GetProfile, standRequestInfo(App::Step, 1), nextReadMs, retries));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetProfile),
             QStringList{"finished 14 1 text:Probe 1,M,0,2,1,Y,N"});
    QCOMPARE(bench.stand.count("GetProfile(S,1)"), 1);
}

void TestStandLink::aLateAnswerOfAnotherReadIsNotTheNextReads_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("a force") << int(CommandId::GetForce) << QByteArray("GetForce()")
                             << QByteArray("12.5 N");
    QTest::newRow("an echo") << int(CommandId::Echo) << QByteArray("GetEcho()")
                             << QByteArray("ECHO");
}

// A force read or an echo given up is answered late: the next read, a
// profile's, takes that answer for no profile text.
void TestStandLink::aLateAnswerOfAnotherReadIsNotTheNextReads()
{
    QFETCH(int, id);
    QFETCH(QByteArray, wire);
    QFETCH(QByteArray, answer);
    auto& bench = *m_bench;
    bench.stand.storeProfile('S', 1, "Probe 1,M,0,2,1,Y,N");
    bench.stand.replaceNext(wire, Reply::lines({answer}, TestSupport::scaledMs(450)));
    QVERIFY(bench.request(CommandId(id), QVariant(), 300, 0));
    QCOMPARE(bench.eventsUntilFinished(CommandId(id)),
             QStringList{QStringLiteral("finished %1 3 none").arg(id)});
    QVERIFY(bench.request(CommandId::GetProfile, standRequestInfo(App::Step, 1), 300, 0));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetProfile),
             QStringList{"finished 14 1 text:Probe 1,M,0,2,1,Y,N"});
}

// A start is written once and waits on as long as its resends would have;
// its answer, later still, comes before the next command's own, which is
// the one that command reports.
void TestStandLink::aLateStartAnswerIsNotTheNextCommands()
{
    auto& bench = *m_bench;
    bench.stand.replaceNext("StartAndSend()", Reply::lines({"OK"}, TestSupport::scaledMs(1400)));
    bench.stand.replaceNext("Reset()", Reply::lines({"E5 (No supply)"}));
    QVERIFY(bench.request(CommandId::StartAndSend, QVariant(), 300, 2));
    QCOMPARE(bench.eventsUntilFinished(CommandId::StartAndSend),
             QStringList{"finished 10 3 none"});
    QCOMPARE(bench.stand.count("StartAndSend()"), 1);
    QVERIFY(bench.request(CommandId::Reset, QVariant(), 1000, 0));
    QCOMPARE(bench.eventsUntilFinished(CommandId::Reset), QStringList{"finished 11 2 E:4"});
}

// A command written again after a silence, answered for both writes at
// once: the second answer comes before the runner hears of the end. It is
// no answer the next command still owes, which would then take its own "OK"
// for it and wait out its reply time.
void TestStandLink::bothAnswersOfAResentCommandAreItsOwn()
{
    auto& bench = *m_bench;
    bench.stand.replaceNext("ResetTravelDistance()", Reply::none());
    bench.stand.replaceNext("ResetTravelDistance()", Reply::lines({"OK", "OK"}));
    QVERIFY(bench.request(CommandId::ResetTravelDistance, QVariant(), 300, 1));
    QCOMPARE(bench.eventsUntilFinished(CommandId::ResetTravelDistance),
             QStringList{"finished 5 1 none"});
    QCOMPARE(bench.stand.count("ResetTravelDistance()"), 2);
    bench.stand.replaceNext("Reset()", Reply::lines({"E5 (No supply)"}));
    QVERIFY(bench.request(CommandId::Reset, QVariant(), 1000, 0));
    QCOMPARE(bench.eventsUntilFinished(CommandId::Reset), QStringList{"finished 11 2 E:4"});
}

void TestStandLink::aStopAnsweredBehindAnOverdueAnswerIsSettledByItsEcho_data()
{
    QTest::addColumn<QByteArray>("stopAnswer");
    QTest::addColumn<int>("echoMs");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("its echo at once") << QByteArray("OK") << 0 << "finished 20 1 none";
    QTest::newRow("its echo after its reply time") << QByteArray("OK") << 450 << "finished 20 1 none";
    QTest::newRow("refused, its echo after its reply time")
        << QByteArray("E5 (No supply)") << 450 << "finished 20 2 E:4";
}

// A stop that overtakes a move whose "OK" is still on its way takes the
// first "OK" after its write for the move's: its echo tells its own answer,
// the last before the echo, however late the echo comes within its tries.
void TestStandLink::aStopAnsweredBehindAnOverdueAnswerIsSettledByItsEcho()
{
    QFETCH(QByteArray, stopAnswer);
    QFETCH(int, echoMs);
    QFETCH(QString, outcome);
    auto& bench = *m_bench;
    bench.stand.replaceNext("FindHomePos()", Reply::lines({"OK"}, TestSupport::scaledMs(150)));
    bench.stand.replaceNext("Stop()", Reply::lines({stopAnswer}));
    bench.stand.replaceNext("GetEcho()", Reply::lines({"ECHO"}, TestSupport::scaledMs(echoMs)));
    QVERIFY(bench.request(CommandId::FindHomePos, QVariant(), 300));
    QTRY_COMPARE(bench.stand.count("FindHomePos()"), 1);
    QVERIFY(bench.engine->requestOperation(EngineOperation::urgentCommand(
        DevCommandInfo<>(int(CommandId::Stop), QVariant(), TestSupport::scaledMs(300), 2))));
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop), (QStringList{"finished 4 2 none", outcome}));
    QCOMPARE(bench.stand.count("Stop()"), 1);
    QCOMPARE(bench.stand.count("GetEcho()"), 1);
}

// A stop overtakes a move whose answer never comes. The stand refuses the
// stop and its echo; the user presses stop again, and the "OK" that follows
// can answer that write alone (an echo is not answered "OK"): the stop is
// confirmed then, not given up after its tries, and owes the next stop
// nothing that would make it write itself again.
void TestStandLink::aStopWrittenAgainAfterAnEchoRefusedIsSettledByItsAnswer()
{
    auto& bench = *m_bench;
    bench.stand.replaceNext("FindHomePos()", Reply::none());
    bench.stand.replaceNext("Stop()", Reply::lines({"E2 (Wrong parameter)"}));
    bench.stand.replaceNext("GetEcho()", Reply::lines({"E5 (No supply)"}));
    QVERIFY(bench.request(CommandId::FindHomePos, QVariant(), 300));
    QTRY_COMPARE(bench.stand.count("FindHomePos()"), 1);
    const auto stop = [&] {
        return bench.engine->requestOperation(EngineOperation::urgentCommand(
            DevCommandInfo<>(int(CommandId::Stop), QVariant(), TestSupport::scaledMs(300), 2)));
    };
    QVERIFY(stop());
    QTRY_COMPARE(bench.stand.count("GetEcho()"), 1);
    QVERIFY(bench.engine->repeatUrgentCommand(int(CommandId::Stop)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop),
             (QStringList{"finished 4 2 none", "finished 20 1 none"}));
    QCOMPARE(bench.stand.count("Stop()"), 2);

    // The next stop is answered at once; its echo finds nothing owed before.
    QVERIFY(stop());
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop), QStringList{"finished 20 1 none"});
    QCOMPARE(bench.stand.count("Stop()"), 3);
}

// A stop overtakes a move whose "OK" is overdue and runs out of tries in
// silence, its echo never asked: the stand holds every answer behind the
// move's, and each of the stop's writes is answered late. The next command
// takes them all for owed ones and its own answer after them; a stop after
// it that the stand refuses takes no stale "OK" for its confirmation.
void TestStandLink::everyWriteOfAStopThatRanOutOfTriesInSilenceIsOwed()
{
    auto& bench = *m_bench;
    // The move's "OK" after the stop's three reply times, the stop's own
    // ones apart and within as many again.
    const int replyMs = 300;
    const int staleGapMs = TestSupport::scaledMs(150);
    bench.stand.replaceNext("FindHomePos()", Reply::lines({"OK"}, TestSupport::scaledMs(1150)));
    for (int write = 0; write < 3; ++write)
        bench.stand.replaceNext("Stop()", Reply::lines({"OK"}, staleGapMs));
    QVERIFY(bench.request(CommandId::FindHomePos, QVariant(), replyMs));
    QTRY_COMPARE(bench.stand.count("FindHomePos()"), 1);
    const auto stop = [&] {
        return bench.engine->requestOperation(EngineOperation::urgentCommand(
            DevCommandInfo<>(int(CommandId::Stop), QVariant(), TestSupport::scaledMs(replyMs), 2)));
    };
    QVERIFY(stop());
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop),
             (QStringList{"finished 4 2 none", "finished 20 3 none"}));
    QCOMPARE(bench.stand.count("Stop()"), 3);
    QCOMPARE(bench.stand.count("GetEcho()"), 0);

    QVERIFY(bench.request(CommandId::ResetTravelDistance, QVariant(), 2000));
    QCOMPARE(bench.eventsUntilFinished(CommandId::ResetTravelDistance),
             QStringList{"finished 5 1 none"});
    bench.stand.refuseEveryNamed("Stop", "E2 (Wrong parameter)");
    QVERIFY(stop());
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop), QStringList{"finished 20 2 E:1"});
}

// A stop overtakes a move the stand refuses late, out of its turn: the
// stop's own "OK" comes first and is taken for the move's, its echo is
// lost, and the refusal comes while the echo is awaited. Two lines answered
// the two writes before the echo; the stop runs out of tries owing none of
// them, and the next stop, answered at once, is confirmed by its "OK" and
// written once.
void TestStandLink::aStopWhoseEchoWasLostOwesNoAnswerItSaw()
{
    auto& bench = *m_bench;
    const int replyMs = TestSupport::scaledMs(300);
    bench.stand.refuseBehindNextNamed("FindHomePos", "E2 (Wrong parameter)",
                                      TestSupport::scaledMs(150));
    bench.stand.loseNextNamed("GetEcho");
    QVERIFY(bench.request(CommandId::FindHomePos, QVariant(), 300));
    QTRY_COMPARE(bench.stand.count("FindHomePos()"), 1);
    const auto stop = [&] {
        return bench.engine->requestOperation(EngineOperation::urgentCommand(
            DevCommandInfo<>(int(CommandId::Stop), QVariant(), replyMs, 2)));
    };
    QVERIFY(stop());
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop),
             (QStringList{"finished 4 2 none", "finished 20 3 none"}));
    QCOMPARE(bench.stand.count("Stop()"), 1);
    QCOMPARE(bench.stand.count("GetEcho()"), 1);

    QVERIFY(stop());
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop), QStringList{"finished 20 1 none"});
    QCOMPARE(bench.stand.count("Stop()"), 2);
    QCOMPARE(bench.stand.count("GetEcho()"), 1);
}

// The opening's stop meets silence and owes its three writes. The stream's
// end is answered at once; taking that "OK" for an owed one, it asks for an
// echo, which the stand answers after the command gave up, ahead of the
// next read's answer. The echo is no line of that answer, and it shows that
// nothing written before it is still to come: a stop answered at once is
// confirmed by its "OK", written once and without an echo of its own.
void TestStandLink::anEchoThatComesAfterItsCommandSettlesWhatItOwed()
{
    auto& bench = *m_bench;
    const int replyMs = 300;
    for (int write = 0; write < 3; ++write)
        bench.stand.replaceNext("Stop()", Reply::none());
    const auto stop = [&] {
        return bench.engine->requestOperation(EngineOperation::urgentCommand(
            DevCommandInfo<>(int(CommandId::Stop), QVariant(), TestSupport::scaledMs(replyMs), 2)));
    };
    QVERIFY(stop());
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop), QStringList{"finished 20 3 none"});

    bench.stand.replaceNext("GetEcho()", Reply::lines({"ECHO"}, TestSupport::scaledMs(450)));
    QVERIFY(bench.request(CommandId::StopSending, QVariant(), replyMs, 1));
    QCOMPARE(bench.eventsUntilFinished(CommandId::StopSending), QStringList{"finished 7 3 none"});
    QCOMPARE(bench.stand.count("GetEcho()"), 1);
    // Answered after the echo, in order: the echo is no line of its answer.
    QVERIFY(bench.request(CommandId::GetInfo, QVariant(), 1000));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetInfo),
             QStringList({"standInfo 1 300 11.8",
                          "finished 0 1 info:XY-300|SN10042|2024-03-18|3.07"}));

    QVERIFY(stop());
    QCOMPARE(bench.eventsUntilFinished(CommandId::Stop), QStringList{"finished 20 1 none"});
    QCOMPARE(bench.stand.count("Stop()"), 4);
    QCOMPARE(bench.stand.count("GetEcho()"), 1);
}

// Homing gives up waiting for its answer and the link is let go; the stand,
// knowing nothing of the link, sends that answer late onto the next one,
// where the opening's stop waits. The stand refuses the stop: the homing's
// "OK" ahead of the refusal is no confirmation of it.
void TestStandLink::aLinkOpenedAgainMeetsTheAnswersStillOwed()
{
    auto& bench = *m_bench;
    bench.stand.replaceNext("FindHomePos()", Reply::lines({"OK"}, TestSupport::scaledMs(1500)));
    bench.stand.refuseEveryNamed("Stop", "E5 (No supply)");
    QVERIFY(bench.request(CommandId::FindHomePos, QVariant(), 1000));
    QTRY_COMPARE(bench.stand.count("FindHomePos()"), 1);
    bool dropped = false;
    connect(bench.engine, &DeviceEngineComposed::droppedInterface, this, [&] { dropped = true; });
    QVERIFY(bench.engine->requestOperation(EngineOperation::dropInterface()));
    QTRY_VERIFY(dropped);
    bench.connected = false;
    QVERIFY(bench.connectLink());
    bench.events.clear();
    QVERIFY(bench.engine->requestOperation(EngineOperation::urgentCommand(
        DevCommandInfo<>(int(CommandId::Stop), QVariant(), TestSupport::scaledMs(300), 2))));
    const QStringList events = bench.eventsUntilFinished(CommandId::Stop);
    QCOMPARE(events.last(), QStringLiteral("finished 20 2 E:4"));
    QVERIFY2(bench.stand.count("FindHomePos()") == 1, "homing is not asked again");
}

// Another command's refusal, sent out of its turn, comes while a read waits
// for its answer. The stand answers in order, so the read's own answer
// comes before its echo: it is the read's, and the next read's answer is
// that read's own. A read the stand itself refuses ends refused at its echo;
// one a command that gave up still owes its answer is that command's.
void TestStandLink::aRefusalOutOfItsTurnIsNoReadsRefusal()
{
    auto& bench = *m_bench;
    bench.stand.storeProfile('S', 1, "Probe 1,M,0,2,1,Y,N");
    bench.stand.storeProfile('S', 2, "Probe 2,M,0,2,1,Y,N");
    // Profile 2 read and answered late, an "E2" sent meanwhile.
    const auto readMetByARefusal = [&] {
        const int before = bench.stand.count("GetProfile(S,2)");
        bench.stand.replaceNext("GetProfile(S,2)", Reply::lines({"Probe 2,M,0,2,1,Y,N"},
                                                                TestSupport::scaledMs(150)));
        return bench.request(CommandId::GetProfile, standRequestInfo(App::Step, 2), 300, 1)
            && QTest::qWaitFor([&] { return bench.stand.count("GetProfile(S,2)") > before; },
                               TestSupport::scaledMs(3000))
            && bench.pty.write("E2 (Wrong parameter)\r\n");
    };
    QVERIFY(readMetByARefusal());
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetProfile),
             QStringList{"finished 14 1 text:Probe 2,M,0,2,1,Y,N"});
    QVERIFY(bench.request(CommandId::GetProfile, standRequestInfo(App::Step, 1), 300, 1));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetProfile),
             QStringList{"finished 14 1 text:Probe 1,M,0,2,1,Y,N"});
    QCOMPARE(bench.stand.count("GetProfile(S,2)"), 1);
    QCOMPARE(bench.stand.count("GetProfile(S,1)"), 1);

    bench.stand.replaceNext("GetProfile(S,1)", Reply::lines({"E2 (Wrong parameter)"}));
    QVERIFY(bench.request(CommandId::GetProfile, standRequestInfo(App::Step, 1), 300, 1));
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetProfile), QStringList{"finished 14 2 E:1"});
    QCOMPARE(bench.stand.count("GetProfile(S,1)"), 2);
    QTRY_COMPARE(bench.stand.count("GetEcho()"), 2);

    // A move that gave up waiting still owes its answer: the refusal is that.
    QSignalSpy lateRefusals(&bench.handler, &StandCommandHandler::lateRefusal);
    bench.stand.replaceNext("FindHomePos()", Reply::none());
    QVERIFY(bench.request(CommandId::FindHomePos, QVariant(), 300));
    QCOMPARE(bench.eventsUntilFinished(CommandId::FindHomePos), QStringList{"finished 4 3 none"});
    QVERIFY(readMetByARefusal());
    QCOMPARE(bench.eventsUntilFinished(CommandId::GetProfile),
             QStringList{"finished 14 1 text:Probe 2,M,0,2,1,Y,N"});
    QTRY_COMPARE(lateRefusals.size(), 1);
    QCOMPARE(lateRefusals.first(), (QVariantList{int(CommandId::FindHomePos), 1}));
    QCOMPARE(bench.stand.count("GetEcho()"), 2);
}

void TestStandLink::resultsOfARun()
{
    auto& bench = *m_bench;
    StandCommandInfo sending;
    sending.setSendingConfig(100, true);
    QVERIFY(bench.request(CommandId::SetSendingConfig, QVariant::fromValue(sending)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::SetSendingConfig),
             QStringList{"finished 3 1 none"});
    QCOMPARE(bench.stand.sendingMode(), QByteArray("frtm"));
    QCOMPARE(bench.stand.sendingInterval(), 100u);
    QVERIFY(bench.request(CommandId::SetActiveProfile, standRequestInfo(App::Cycle, 4)));
    QCOMPARE(bench.eventsUntilFinished(CommandId::SetActiveProfile),
             QStringList{"finished 9 1 none"});
    QCOMPARE(bench.stand.activeProfile(), qMakePair('C', 4));
    // The run's lines below are the test's own; the stand's would race them.
    bench.stand.setStreamsRuns(false);
    QVERIFY(bench.request(CommandId::StartAndSend));
    QCOMPARE(bench.eventsUntilFinished(CommandId::StartAndSend), QStringList{"finished 10 1 none"});

    // Lines cut anywhere by the link still arrive whole and in order.
    const QByteArray run = "1.5 lbf;0.10 in;0.10 in;100 ms\r\n"
                           "? lbf;0.20 in;0.20 in;200 ms\r\n"
                           "noise\r\n"
                           "TEST END;2.5 lbf;0.30 in;0.30 in;300 ms\r\n"
                           "TEST END\r\n";
    bench.stand.send(Reply::raw(run).splitAt({5, 40, 70, 95}));
    QTRY_COMPARE_WITH_TIMEOUT(bench.events,
                              QStringList({"result 1.5 100 0", "result -1 200 0", "peak 2.5",
                                           "end"}),
                              TestSupport::scaledMs(5000));
}

QTEST_GUILESS_MAIN(TestStandLink)
#include "tst_standlink.moc"
