/*
 * Checks how a single device probe runs from connecting to its verdict. AsyncDevInfoGetter works
 * through the application's probe factory against a simulated gauge or stand on a pseudo-terminal
 * pair, and the tests compare the lines the device received, the error code and the timing.
 * ProbeBench runs such a probe to its end and keeps the getter for inspection. The last tests call
 * SingleCommandSearchUtils directly and feed it command completions by hand, with no link at all.
 */
#include "app/communication/forcegauge/NForceGauge.h"
#include "app/search/SearchUtilsCreator.h"
#include "common/communication/engine/IUniversalRequester.h"
#include "common/communication/log/Logger.h"
#include "common/search/AsyncDevInfoGetter.h"
#include "common/search/SingleCommandSearchUtils.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/search/PtyInterfaceFactory.h"

#include <QSignalSpy>
#include <QTest>

using namespace Common::Communication;
using Ryn::Communication::SearchUtilsCreator;
using TestSupport::LineDeviceSimulator;

namespace {

// The pause between the echo and the information request, and the wait between the information and
// the verdict. A successful probe therefore takes at least 150 + 250 = 400 ms.
constexpr int kBeforeReadInfoMs = 150;
constexpr int kDeferredSuccessMs = 250;
const int kReplyTimeoutMs = TestSupport::scaledMs(200);

AsyncDevInfoGetter::Timings shortPauses()
{
    return {kBeforeReadInfoMs, kDeferredSuccessMs};
}

// Keeps the failing cases quick. With no resends each request reaches the device once, so the
// tests can compare the exact list of received lines.
SearchUtilsCreator::Timings shortReplies()
{
    SearchUtilsCreator::Timings timings;
    timings.replyTimeoutMs = kReplyTimeoutMs;
    timings.resends = 0;
    // An identification answered late would count as a device not found.
    timings.readInfoTimeoutMs = TestSupport::scaledMs(SearchUtilsCreator::kReadInfoTimeoutMs);
    return timings;
}

// Leaves out the time stamps, so the order and text of the requests can be compared as a plain
// list.
QStringList lines(const LineDeviceSimulator& sim)
{
    QStringList out;
    for (const auto& line : sim.receivedLines())
        out << QString::fromLatin1(line.data);
    return out;
}

ConnectionInfo serialRecord(const QString& port, int baud = 9600)
{
    return ConnectionInfo(SerialConnectionInfo(port, baud, QStringLiteral("FTDI")));
}

// One getter over the application's probe factory, on pty links.
struct ProbeBench
{
    // The creator is built from interfaces and log, so both must stay declared before it.
    ProbeBench() : creator(interfaces, log, shortReplies()) {}

    // Runs one probe to its end; false when it never ended.
    bool probe(int type, const QString& port)
    {
        // A second call replaces the getter of the first, so read its results before probing
        // again.
        getter = std::make_unique<AsyncDevInfoGetter>(creator, type, serialRecord(port),
                                                      shortPauses());
        QSignalSpy spy(getter.get(), &AsyncDevInfoGetter::finished);
        clock.start();
        getter->start();
        const bool ended = spy.wait(TestSupport::scaledMs(10000));
        endedAtMs = clock.elapsed();
        // The spy is empty after a timeout, so first() may be reached only when the signal came.
        success = ended && spy.first().first().toBool();
        // The probe and its device object go on the next turns.
        QTest::qWait(TestSupport::scaledMs(20));
        // The count is taken after the extra turns, so a second finished() would make the probe
        // fail too.
        return ended && spy.size() == 1;
    }

    TestSupport::PtyInterfaceFactory interfaces;
    Logger log;
    SearchUtilsCreator creator;
    std::unique_ptr<AsyncDevInfoGetter> getter;
    QElapsedTimer clock;
    qint64 endedAtMs = 0;
    bool success = false;
};

// Accepts every request and counts them.
class CountingRequester : public IUniversalRequester
{
public:
    // The counter belongs to the test and is shared by all its requesters, so it has to outlive
    // them and adds up the requests of every kind.
    explicit CountingRequester(int id, int* sent) : m_id(id), m_sent(sent) {}
    bool send() override { return ++*m_sent > 0; }
    int commandId() const override { return m_id; }

private:
    int m_id;
    int* m_sent;
};

} // namespace

class TestAsyncDevInfoGetter : public QObject
{
    Q_OBJECT

private slots:
    void recognisesEachDevice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("model");
        // The four requests are the presence check, the order to stop sending, the echo and the
        // information. The presence check and the echo use the same command, so it appears twice.
        QTest::newRow("gauge") << 1 << QStringList{"SJ", "Se0", "SJ", "SW9"} << "FG-500";
        QTest::newRow("stand") << 0
                               << QStringList{"GetEcho()", "StopSending()", "GetEcho()", "GetInfo()"}
                               << "XY-300";
    }

    void recognisesEachDevice()
    {
        QFETCH(int, type);
        QFETCH(QStringList, sent);
        QFETCH(QString, model);
        TestSupport::PtyPair pty;
        std::unique_ptr<LineDeviceSimulator> device;
        if (type == 1)
            device = std::make_unique<TestSupport::SimulatedForceGauge>(pty);
        else
            device = std::make_unique<TestSupport::SimulatedStand>(pty);
        ProbeBench b;
        QVERIFY(b.probe(type, pty.slavePath()));
        QVERIFY(b.success);
        QCOMPARE(lines(*device), sent);
        QCOMPARE(b.getter->deviceInfo().model, model);
        QCOMPARE(b.getter->errorCode(), int(AsyncDevInfoGetter::NoReason));
        QCOMPARE(b.getter->step(), int(AsyncDevInfoGetter::Done));
        QCOMPARE(b.getter->description(), serialRecord(pty.slavePath()).toString());
        // Index 2 is the echo and index 3 the information request. The device stamps a line when
        // it reads it, so a late stamp on the echo shortens the measured gap; 40 ms are allowed
        // for that, which leaves 110 ms.
        const auto times = device->receivedLines();
        // The information is asked for only after the pause that follows the echo...
        QVERIFY2(times.at(3).atMs - times.at(2).atMs >= kBeforeReadInfoMs - 40,
                 qPrintable(QStringLiteral("%1 %2").arg(times.at(2).atMs).arg(times.at(3).atMs)));
        // ... and the device counts as found only after the wait that follows it.
        QVERIFY(b.endedAtMs >= kBeforeReadInfoMs + kDeferredSuccessMs);
        // The probe disconnected: the port can be opened again at once.
        QVERIFY(b.probe(type, pty.slavePath()));
        QVERIFY(b.success);
    }

    void failuresCarryTheirReason_data()
    {
        QTest::addColumn<QByteArray>("muted");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("sent");
        // The probe ends at the first request that gets no answer, so the sent list stops with the
        // muted command. A muted command is still recorded as received.
        QTest::newRow("silent device") << QByteArray("SJ") << 2 << QStringList{"SJ"};
        QTest::newRow("stop sending unanswered") << QByteArray("Se0") << 0 << QStringList{"SJ", "Se0"};
        QTest::newRow("identification unanswered, not resent")
            << QByteArray("SW9") << 1 << QStringList{"SJ", "Se0", "SJ", "SW9"};
    }

    void failuresCarryTheirReason()
    {
        QFETCH(QByteArray, muted);
        QFETCH(int, reason);
        QFETCH(QStringList, sent);
        TestSupport::PtyPair pty;
        TestSupport::SimulatedForceGauge gauge(pty);
        gauge.mute(muted);
        ProbeBench b;
        QVERIFY(b.probe(1, pty.slavePath()));
        QVERIFY(!b.success);
        QCOMPARE(b.getter->errorCode(), reason);
        QTest::qWait(kReplyTimeoutMs);  // nothing more comes
        QCOMPARE(lines(gauge), sent);
    }

    // Uses the creator's default reply settings, so that the time limit for the information is
    // seen apart from the general reply time. Only the getter's pauses are shortened.
    void readInfoWaitsItsOwnShortTime()
    {
        TestSupport::PtyPair pty;
        TestSupport::SimulatedForceGauge gauge(pty);
        gauge.mute("SW9");
        TestSupport::PtyInterfaceFactory interfaces;
        Logger log;
        SearchUtilsCreator creator(interfaces, log);  // the defaults
        AsyncDevInfoGetter getter(creator, 1, serialRecord(pty.slavePath()), shortPauses());
        QSignalSpy spy(&getter, &AsyncDevInfoGetter::finished);
        getter.start();
        QVERIFY(spy.wait(TestSupport::scaledMs(10000)));
        // Taken from the gauge's own clock, so that it can be set against the stamps of the
        // received lines.
        const qint64 endedAt = gauge.elapsedMs();
        // The gauge stamps a request when it reads it, on a busy machine well
        // after the wait began: the wait is measured from the echo before the
        // request and the pause between them, which never makes it shorter.
        // A coarse timer, the pause's or the wait's, may fire 5 % early.
        const qint64 atLeast = endedAt - gauge.times("SJ").value(1) - kBeforeReadInfoMs;
        QVERIFY2(atLeast >= SearchUtilsCreator::kReadInfoTimeoutMs * 9 / 10,
                 qPrintable(QString::number(atLeast)));
        // Not the engine's reply time (2000 ms).
        const qint64 atMost = endedAt - gauge.times("SW9").value(0);
        QVERIFY2(atMost < 2000, qPrintable(QString::number(atMost)));
        // The information request is not repeated under the default settings either.
        QCOMPARE(gauge.count("SW9"), 1);
        QCOMPARE(getter.errorCode(), int(AsyncDevInfoGetter::ReadInfoFailed));
    }

    void missingPortFailsToConnect()
    {
        ProbeBench b;
        // A port that cannot be opened still ends the probe with finished(false), so probe()
        // itself returns true.
        QVERIFY(b.probe(0, QStringLiteral("/dev/pts/no-such-port")));
        QVERIFY(!b.success);
        QCOMPARE(b.getter->errorCode(), int(AsyncDevInfoGetter::ConnectionFailed));
    }

    void unknownTypeFailsOnTheNextTurn()
    {
        ProbeBench b;
        AsyncDevInfoGetter getter(b.creator, -1, serialRecord("ttyUSB0"));
        QSignalSpy spy(&getter, &AsyncDevInfoGetter::finished);
        getter.start();
        // The failure is known at once but reported later, so finished() never fires inside
        // start().
        QCOMPARE(spy.size(), 0);
        QVERIFY(spy.wait(TestSupport::scaledMs(1000)));
        QCOMPARE(spy.first().first().toBool(), false);
        QCOMPARE(getter.errorCode(), int(AsyncDevInfoGetter::NoProbe));
        QVERIFY(getter.description().isEmpty());
    }

    void refusedRequestEndsWithReasonFour()
    {
        // A factory whose probe has no presence request to send.
        struct NoPresence : ISearchUtilsCreator
        {
            AbstractSearchUtils* createSearchUtils(int, const ConnectionInfo& connection) override
            {
                auto* device = new Ryn::Communication::NForceGauge(log);
                auto* probe = new SingleCommandSearchUtils(
                    *device->engineTarget(), interfaces.createInterface(connection), nullptr,
                    nullptr, nullptr, nullptr, {0, 1, 2, 4});
                // Makes the probe own the device, so deleting the probe frees both. The probe has
                // to be built first, and it already needs the device's engine target.
                device->setParent(probe);
                return probe;
            }
            TestSupport::PtyInterfaceFactory interfaces;
            Logger log;
        } creator;
        TestSupport::PtyPair pty;
        TestSupport::SimulatedForceGauge gauge(pty);
        AsyncDevInfoGetter getter(creator, 1, serialRecord(pty.slavePath()), shortPauses());
        QSignalSpy spy(&getter, &AsyncDevInfoGetter::finished);
        getter.start();
        QVERIFY(spy.wait(TestSupport::scaledMs(5000)));
        QCOMPARE(spy.first().first().toBool(), false);
        QCOMPARE(getter.errorCode(), int(AsyncDevInfoGetter::RequestRefused));
        // The link was there, yet no line reached the gauge: the probe ended because there was
        // nothing to send.
        QVERIFY(gauge.receivedLines().isEmpty());
    }

    void oneRequestAtATimeAndOnlyItsOwnAnswer()
    {
        Logger log;
        Ryn::Communication::NForceGauge device(log);
        int sent = 0;
        auto requester = [&](int id) { return std::make_unique<CountingRequester>(id, &sent); };
        // Completions are matched by command id: here 0 answers readDevInfo() and 2 answers
        // checkPresence(). The null requester stands for the stop request, so that step is not
        // needed and asking for it is refused.
        SingleCommandSearchUtils probe(*device.engineTarget(), nullptr, requester(0),
                                       requester(1), requester(2), nullptr, {0, 1, 2, 4});
        QVERIFY(!probe.needsStopSending());
        QSignalSpy presence(&probe, &AbstractSearchUtils::checkPresenceFinished);
        QSignalSpy info(&probe, &AbstractSearchUtils::readingInfoFinished);

        QVERIFY(probe.checkPresence());
        QVERIFY(!probe.checkEcho());  // the first is still outstanding
        QCOMPARE(sent, 1);
        // A completion of another command still ends the outstanding request.
        probe.onCommandFinished(1, 9, QVariant());
        QCOMPARE(presence.size(), 0);
        probe.onCommandFinished(1, 2, QVariant());  // nothing outstanding: ignored
        QCOMPARE(presence.size(), 0);

        QVERIFY(probe.checkPresence());
        probe.onCommandFinished(0, 2, QVariant());
        QCOMPARE(presence.size(), 1);
        QCOMPARE(presence.first().first().toBool(), false);

        // Read without a DeviceInfo in the reply: found, with empty texts.
        QVERIFY(probe.readDevInfo());
        // The request succeeded, so the device counts as found although the reply cannot be read
        // as a DeviceInfo.
        probe.onCommandFinished(1, 0, QVariant(QStringLiteral("garbage")));
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().first().toBool(), true);
        QCOMPARE(probe.deviceInfo(), DeviceInfo());
        QVERIFY(!probe.requestStopSending());  // no requester for it
    }

    void neverConnectedProbeDisconnectsAtOnce()
    {
        Logger log;
        Ryn::Communication::NForceGauge device(log);
        SingleCommandSearchUtils probe(*device.engineTarget(), nullptr, nullptr, nullptr, nullptr,
                                       nullptr, {0, 1, 2, 4});
        QSignalSpy spy(&probe, &AbstractSearchUtils::disconnectionFinished);
        probe.disconnectFromDevice();
        // The signal comes from within the call, with no event loop turn needed, as there is no
        // connection to close.
        QCOMPARE(spy.size(), 1);
    }
};

// No widgets are used here, so a QCoreApplication is enough for the timers and signals.
QTEST_GUILESS_MAIN(TestAsyncDevInfoGetter)
#include "tst_asyncdevinfogetter.moc"
