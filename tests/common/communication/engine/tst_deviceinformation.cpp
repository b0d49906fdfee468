/*
 * Checks how a gauge's information reply to SW9 is parsed, reported and collected, first on bare
 * command objects and then over a simulated serial link. In the link tests a request enters the
 * bench, which creates the command and has the engine write it; when the engine finishes, the
 * bench passes the command to the handler, whose commandFinished signal reaches the spies and the
 * getter. Results are plain ints: 1 for an answered command, 2 for one that got nothing usable.
 * The reply block ends only when its time runs out, so the parser tests call timeout() before they
 * read any field.
 */
#include "common/communication/commands/CommandEchoSJ.h"
#include "common/communication/commands/CommandSW9.h"
#include "common/communication/commands/DevCommandInfo.h"
#include "common/communication/commands/ICommandRequester.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/engine/CommandHandlerScaleLike.h"
#include "common/communication/engine/SingleRequestConnectionDeviceInfoGetter.h"
#include "common/communication/engine/UniversalRequester.h"
#include "common/communication/links/CRS232.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"

#include <QSignalSpy>
#include <QTest>

using namespace Common::Communication;
using TestSupport::LineDeviceSimulator;
using TestSupport::SimulatedSerialDevice;
using ByteList = QList<QByteArray>;

namespace {

// Unscoped with an int base, so the values convert silently to the int ids that the handler and
// its signals carry.
enum GaugeId : int { ReadInfo = 0, Echo = 1 };

const ByteList kReply{"A", "12345-A6", "2021-05-01", "1.2", "P", "  X  ", "M-10", "F:2.0"};

// The part of a gauge's command handler that reports the echo and the
// device-information command.
class ScaleHandler : public CommandHandlerScaleLike
{
public:
    void commandSucceeded(Command*, int commandId) override
    {
        emit commandFinished(1, commandId, QVariant());
    }
    void commandAborted(int) override {}
    void commandNotSent(Command*, int commandId) override
    {
        emit commandFinished(2, commandId, QVariant());
    }
    // A good device read comes through here too, because its block ends by timeout.
    // finishDeviceInfo then decides between 1 with the record and 2 with an empty value;
    // commandSucceeded could not deliver a record, as it sends an empty QVariant.
    void commandFailed(Command* command, int commandId, int status) override
    {
        if (commandId == ReadInfo)
            finishDeviceInfo(command, commandId);
        else if (commandId == Echo)
            finishEcho(command, commandId);
        else
            emit commandFinished(status, commandId, QVariant());
    }
};

// A minimal device layer: runs gauge requests on a command engine over a
// serial link to the simulator and reports through the handler.
class GaugeBench : public ICommandRequester<DevCommandInfo<GaugeId>, bool>
{
public:
    GaugeBench() : link(device.makeLink())
    {
        engine.setInterface(link, true);
        // The engine reports only a status, so the id comes from m_runningId, which requestCommand
        // stored before sending. This works for one request at a time.
        QObject::connect(&engine, &CommandEngine::commandFinished, &engine, [this](int status) {
            Command* command = engine.takeCommand();
            if (status == 1)
                handler.commandSucceeded(command, m_runningId);
            else
                handler.commandFailed(command, m_runningId, status);
            // Deletion waits for the event loop, so the command stays alive while the engine's
            // signal and the handler's own signals are still being delivered.
            command->deleteLater();
        });
    }

    // The getter reads through this layer with the given reply time and resends.
    void attach(SingleRequestConnectionDeviceInfoGetter& getter, int timeout, int retries)
    {
        // The requester keeps a pointer to this bench, so starting the getter ends up in
        // requestCommand below. The tests declare the bench before the getter, which makes the
        // getter go first on destruction.
        getter.setCommand(new UniversalRequester<DevCommandInfo<GaugeId>>(
            this, DevCommandInfo<GaugeId>(ReadInfo, QVariant(), timeout, retries)));
        QObject::connect(&handler, &CommandHandler::commandFinished, &getter,
                         &SingleRequestConnectionDeviceInfoGetter::onCommandFinished);
    }

    // Returns true only if the engine has written the command; the outcome then arrives later
    // through the handler. With refuse set it returns before a command is created or the running
    // id changes.
    bool requestCommand(DevCommandInfo<GaugeId> request, std::optional<int> timeout,
                        std::optional<int> retries) override
    {
        if (refuse)
            return false;
        Command* command = request.commandId() == ReadInfo ? static_cast<Command*>(new CommandSW9(true, 7))
                                                           : new CommandEchoSJ;
        // Must precede send(), since the finish lambda reads this id to tell the handler which
        // command ended.
        m_runningId = request.commandId();
        if (engine.send(command, nullptr, timeout, retries) == CommandEngine::Written)
            return true;
        delete engine.takeCommand();
        return false;
    }

    // Declared before link because members are initialised in declaration order and the
    // constructor gets link from device.makeLink().
    SimulatedSerialDevice device;
    CommandEngine engine;
    CRS232* link;
    ScaleHandler handler;
    // Lets a test play a device layer that turns requests down.
    bool refuse = false;

private:
    int m_runningId = -1;
};

// Builds an expected record. The parameters line has no place in it, as the command returns that
// separately through paramsLine().
DeviceInfo info(const QString& line0, const QString& serial, const QString& date,
                const QString& firmware, const QString& line5, const QString& model)
{
    return DeviceInfo{line0, serial, date, firmware, line5, model};
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Every test that needs a link builds its own bench, so no device state carries
// over.
class TestDeviceInformation : public QObject
{
    Q_OBJECT

private slots:
    void extractsTheReplyLines_data();
    void extractsTheReplyLines();
    void validity_data();
    void validity();
    void readsTheDeviceOverALink();
    void finishHelpersReportOnlyTheirCommands();
    void getterReadsAfterConnecting();
    void getterTakesOnlyItsOwnReply();
    void getterFailureKeepsThePreviousRecord();
};

void TestDeviceInformation::extractsTheReplyLines_data()
{
    QTest::addColumn<ByteList>("lines");
    QTest::addColumn<bool>("readFirmwareLine");
    QTest::addColumn<DeviceInfo>("expected");
    QTest::addColumn<QString>("paramsLine");

    // The first seven lines only, without the "F:" line, so the firmware stays "1.2".
    const ByteList seven = kReply.mid(0, 7);
    const DeviceInfo fromSeven = info("A", "12345", "2021-05-01", "1.2", "X", "M-10");
    QTest::newRow("seven lines") << seven << true << fromSeven << "P";
    QTest::newRow("firmware line") << kReply << true
                                   << info("A", "12345", "2021-05-01", "2.0", "X", "M-10") << "P";
    QTest::newRow("firmware line not read") << kReply << false << fromSeven << "P";
    QTest::newRow("eighth line without prefix") << seven + ByteList{"2.0"} << true << fromSeven << "P";
    QTest::newRow("eighth line prefix only") << seven + ByteList{"F:"} << true << fromSeven << "P";
    // Only the eighth line can override the firmware: a ninth line "F:9.9" leaves "2.0" in place.
    QTest::newRow("later lines ignored") << kReply + ByteList{"F:9.9"} << true
                                         << info("A", "12345", "2021-05-01", "2.0", "X", "M-10") << "P";
    // The serial number is cut after its first run of digits: "SN00123X9" gives "SN00123", just as
    // "12345-A6" gives "12345". Fields whose lines never came stay empty.
    QTest::newRow("three lines") << ByteList{"A", "SN00123X9", "2021"} << true
                                 << info("A", "SN00123", "2021", "", "", "") << "";
    // With no digit to cut after, the whole text is kept.
    QTest::newRow("serial without digits") << ByteList{"A", "none"} << true
                                           << info("A", "none", "", "", "", "") << "";
    // U+0661 and U+0662 are Arabic-Indic digits. They count as the digit run, so the cut falls
    // before "-3"; a check for ASCII digits alone would run on to the 3.
    QTest::newRow("non-ASCII decimal digits")
        << ByteList{"A", QString::fromUtf8("N\u0661\u0662-3").toUtf8()} << true
        << info("A", QString::fromUtf8("N\u0661\u0662"), "", "", "", "") << "";
    // The explicit lengths keep the bytes after each NUL, which a plain literal would lose. " y
    // \0z" is first cut to " y " and then trimmed to "y".
    QTest::newRow("text ends at NUL")
        << ByteList{QByteArray("Gauge\0junk", 10), "7", "d", "f", QByteArray("p\0q", 3),
                    QByteArray(" y \0z", 5), QString::fromUtf8("Siła").toUtf8()}
        << true << info("Gauge", "7", "d", "f", "y", QString::fromUtf8("Siła")) << "p";
}

void TestDeviceInformation::extractsTheReplyLines()
{
    QFETCH(ByteList, lines);
    QFETCH(bool, readFirmwareLine);
    QFETCH(DeviceInfo, expected);
    QFETCH(QString, paramsLine);

    CommandSW9 command(readFirmwareLine, 1);
    for (const QByteArray& line : lines)
        QVERIFY(command.handleLine(line));
    // Even a full set of lines does not finish the command; timeout() closes the block, after
    // which a further line is refused.
    QVERIFY(!command.isFinished());
    command.timeout();

    const DeviceInfo got = command.deviceInfo();
    QCOMPARE(got.replyLine0, expected.replyLine0);
    QCOMPARE(got.serialNumber, expected.serialNumber);
    QCOMPARE(got.productionDate, expected.productionDate);
    QCOMPARE(got.firmware, expected.firmware);
    QCOMPARE(got.replyLine5, expected.replyLine5);
    QCOMPARE(got.model, expected.model);
    QCOMPARE(command.paramsLine(), paramsLine);
    QVERIFY(command.isValid());
    QVERIFY(!command.handleLine("late"));
}

void TestDeviceInformation::validity_data()
{
    QTest::addColumn<int>("requireReply");
    QTest::addColumn<ByteList>("lines");
    QTest::addColumn<bool>("valid");

    // A requirement of 7 fails with no line but passes with one, so it does not act as a line
    // count. A requirement of 0 accepts silence.
    QTest::newRow("required, none came") << 7 << ByteList{} << false;
    QTest::newRow("required means at least one") << 7 << ByteList{"A"} << true;
    QTest::newRow("not required") << 0 << ByteList{} << true;
}

void TestDeviceInformation::validity()
{
    QFETCH(int, requireReply);
    QFETCH(ByteList, lines);
    QFETCH(bool, valid);

    CommandSW9 command(true, requireReply);
    for (const QByteArray& line : lines)
        command.handleLine(line);
    // Before the timeout the command is invalid in every row, even where no reply is required.
    QVERIFY(!command.isValid());
    command.timeout();
    QCOMPARE(command.isValid(), valid);
}

void TestDeviceInformation::readsTheDeviceOverALink()
{
    GaugeBench bench;
    QVERIFY(SimulatedSerialDevice::openAndWait(*bench.link));
    // The reply comes in pieces and a measurement line slips in between: all
    // of it belongs to the reply block.
    LineDeviceSimulator::Reply reply = LineDeviceSimulator::Reply::lines(kReply.mid(0, 3) + ByteList{"0.5"} + kReply.mid(3, 3));
    // The inserted "0.5" takes position 3 and shifts the rest by one: it becomes the firmware,
    // "1.2" the parameters line, "P" replyLine5 and "  X  " the model. The model keeps its blanks,
    // while replyLine5 is trimmed.
    bench.device.sim.answerWith("SW9", reply.splitAt({5, 20}));

    QSignalSpy finished(&bench.handler, &CommandHandler::commandFinished);
    QSignalSpy params(&bench.handler, &CommandHandlerScaleLike::deviceParamsLineAppeared);
    // The block ends with the reply time: a busy machine's late line would be cut off.
    QVERIFY(bench.requestCommand(DevCommandInfo<GaugeId>(ReadInfo), TestSupport::scaledMs(400),
                                 0));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(bench.device.sim.count("SW9"), 1);

    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(finished.at(0).at(1).toInt(), int(ReadInfo));
    const DeviceInfo got = finished.at(0).at(2).value<DeviceInfo>();
    QCOMPARE(got, info("A", "12345", "2021-05-01", "0.5", "P", "  X  "));
    QCOMPARE(params.count(), 1);
    QCOMPARE(params.at(0).at(0).toString(), QStringLiteral("1.2"));

    // The device's error reply fails the request at once, with nothing read.
    bench.device.sim.answer("SW9", {"Msynerr"});
    QVERIFY(bench.requestCommand(DevCommandInfo<GaugeId>(ReadInfo), 2000, 0));
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), 2);
    QVERIFY(!finished.at(1).at(2).isValid());
    // The parameters signal is sent for a failed read as well, with an empty string.
    QCOMPARE(params.at(1).at(0).toString(), QString());
}

// Calls the helpers directly on commands in known states, with no link or engine. An echo command
// that saw any line counts as answered, even when it refused that line.
void TestDeviceInformation::finishHelpersReportOnlyTheirCommands()
{
    ScaleHandler handler;
    QSignalSpy finished(&handler, &CommandHandler::commandFinished);
    QSignalSpy params(&handler, &CommandHandlerScaleLike::deviceParamsLineAppeared);

    CommandEchoSJ silentEcho;
    silentEcho.timeout();
    handler.finishEcho(&silentEcho, Echo);
    CommandEchoSJ foreignEcho;
    QVERIFY(!foreignEcho.handleLine("12.5")); // fails the echo, yet the device answered
    handler.finishEcho(&foreignEcho, Echo);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toInt(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), 1);

    CommandSW9 unanswered(true, 7);
    unanswered.timeout();
    handler.finishDeviceInfo(&unanswered, ReadInfo);
    QCOMPARE(finished.count(), 3);
    QCOMPARE(finished.at(2).at(0).toInt(), 2);
    QCOMPARE(params.count(), 1);
    QCOMPARE(params.at(0).at(0).toString(), QString());

    // Each helper ignores the other's command.
    handler.finishEcho(&unanswered, Echo);
    handler.finishDeviceInfo(&foreignEcho, ReadInfo);
    QCOMPARE(finished.count(), 3);
    QCOMPARE(params.count(), 1);

    // ScaleHandler has no Q_OBJECT of its own, so both lookups are answered by the meta-object
    // code of its base class.
    QVERIFY(qobject_cast<ICommandHandler*>(&handler) != nullptr);
    QVERIFY(handler.qt_metacast("ICommandHandler") != nullptr);
}

void TestDeviceInformation::getterReadsAfterConnecting()
{
    GaugeBench bench;
    QVERIFY(SimulatedSerialDevice::openAndWait(*bench.link));
    bench.device.sim.answer("SW9", kReply);

    QVERIFY(!SingleRequestConnectionDeviceInfoGetter().start()); // no request object
    SingleRequestConnectionDeviceInfoGetter getter;
    bench.attach(getter, 300, 0);
    QSignalSpy finished(&getter, &AbstractConnectionDeviceInfoGetter::finished);

    QVERIFY(getter.start());
    // A second start during a read is refused and sends nothing: the simulator later counts a
    // single SW9.
    QVERIFY(!getter.start()); // pending
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(getter.deviceInfo(), info("A", "12345", "2021-05-01", "2.0", "X", "M-10"));
    QCOMPARE(bench.device.sim.count("SW9"), 1); // the request's own timeout and resends

    // A request the device layer refuses leaves the getter idle and silent.
    bench.refuse = true;
    QVERIFY(!getter.start());
    bench.refuse = false;
    // Gives a stray finished signal time to show up before the count is checked; the next start
    // then proves that the refusal left nothing pending.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(finished.count(), 1);
    QVERIFY(getter.start());
    QTRY_COMPARE(finished.count(), 2);
}

void TestDeviceInformation::getterTakesOnlyItsOwnReply()
{
    GaugeBench bench;
    QVERIFY(SimulatedSerialDevice::openAndWait(*bench.link));
    bench.device.sim.answer("SW9", kReply, 30);

    SingleRequestConnectionDeviceInfoGetter getter;
    bench.attach(getter, 300, 0);
    QSignalSpy finished(&getter, &AbstractConnectionDeviceInfoGetter::finished);

    QVERIFY(getter.start());
    // Another command of the device completes while the read is under way.
    emit bench.handler.commandFinished(1, Echo, QVariant());
    emit bench.handler.commandFinished(2, Echo, QVariant());
    QCOMPARE(finished.count(), 0);

    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(getter.deviceInfo().model, QStringLiteral("M-10"));
}

void TestDeviceInformation::getterFailureKeepsThePreviousRecord()
{
    GaugeBench bench;
    QVERIFY(SimulatedSerialDevice::openAndWait(*bench.link));
    // Answers one SW9 only. The first read's resend already meets silence, yet the read succeeds
    // with the lines collected before it.
    bench.device.sim.answerNext("SW9", LineDeviceSimulator::Reply::lines(kReply));

    SingleRequestConnectionDeviceInfoGetter getter;
    bench.attach(getter, 80, 1);
    QSignalSpy finished(&getter, &AbstractConnectionDeviceInfoGetter::finished);

    QVERIFY(getter.start());
    QTRY_COMPARE(finished.count(), 1);
    const DeviceInfo first = getter.deviceInfo();
    QCOMPARE(first.serialNumber, QStringLiteral("12345"));

    // Now the device stays silent through the resend: not valid, result 2.
    QVERIFY(getter.start());
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toBool(), false);
    // A failed read leaves the stored record untouched, so callers must go by the finished flag to
    // know whether it is fresh.
    QCOMPARE(getter.deviceInfo(), first);
    // The reply block has no end marker: every read runs to its last resend.
    QCOMPARE(bench.device.sim.count("SW9"), 4);
}

// Provides an event loop without a GUI, which the timers and queued deletions here need.
QTEST_GUILESS_MAIN(TestDeviceInformation)
#include "tst_deviceinformation.moc"
