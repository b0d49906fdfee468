/*
 * Checks the gauge's protocol classes without a link or a thread: lines are handed straight to a
 * command, and what it takes, keeps and reports is compared. ForceGaugeCommandCreator turns an id
 * and an argument into a command, handleLine() tells whether the command claims a line, and
 * ForceGaugeCommandHandler turns the ended command into signals. Lines that no command claims are
 * the business of ForceGaugeLineHandler, so a wrongly claimed line would cost a sample. The two
 * transfer commands also keep state between lines, which beforeResend() has to clear.
 * SdReadControl adds tickets, progress and calling off to the file read.
 */
#include "app/communication/forcegauge/CommandId.h"
#include "app/communication/forcegauge/CommandQueryFreqFG.h"
#include "app/communication/forcegauge/CommandSdReadFile.h"
#include "app/communication/forcegauge/CommandSe0.h"
#include "app/communication/forcegauge/CommandSe1.h"
#include "app/communication/forcegauge/ForceGaugeCommandCreator.h"
#include "app/communication/forcegauge/ForceGaugeCommandHandler.h"
#include "app/communication/forcegauge/ForceGaugeLineHandler.h"
#include "app/communication/forcegauge/SdFileList.h"
#include "app/communication/forcegauge/SdReadControl.h"
#include "common/communication/commands/CommandEchoSJ.h"
#include "common/communication/commands/CommandSW9.h"
#include "tests/support/SimulatedForceGauge.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Ryn::Communication;
using Common::Communication::Command;
using Common::Communication::DevCommandInfo;

namespace {

// Feeds lines to a command and returns which of them it took, as "1"/"0".
QByteArray feed(Command& command, const QList<QByteArray>& lines)
{
    // Goes on after the command has finished, so a '0' at the end of the result shows that a
    // finished command claims nothing more.
    QByteArray taken;
    for (const QByteArray& line : lines)
        taken += command.handleLine(line) ? '1' : '0';
    return taken;
}

// Gives null for an id without a command. The creator is gone when this returns, so the caller's
// pointer is the sole owner of the command.
std::unique_ptr<Command> create(int id, const QVariant& argument = QVariant())
{
    ForceGaugeCommandCreator creator;
    return std::unique_ptr<Command>(creator.createCommand(DevCommandInfo<>(id, argument)));
}

} // namespace

class TestForceGaugeProtocol : public QObject
{
    Q_OBJECT

private slots:
    void commandsByIdAndTheirRequestLines_data();
    void commandsByIdAndTheirRequestLines();
    void startAndStopTakeOnlyTheirExactReply();
    void intervalReplies_data();
    void intervalReplies();
    void intervalQueryStaysOpenUntilAParsableReply();
    void unclaimedLines_data();
    void unclaimedLines();
    void fileListCollectsNamesBetweenItsMarkers();
    void fileListResendStartsAnew();
    void fileReadEndsAfterTheAnnouncedDataLines();
    void fileReadEndsByItsCount_data();
    void fileReadEndsByItsCount();
    void fileReadResendStartsAnew();
    void fileReadCalledOff_data();
    void fileReadCalledOff();
    void handlerResults();
};

// An empty class name marks the ids for which the creator must return null.
void TestForceGaugeProtocol::commandsByIdAndTheirRequestLines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("device info") << int(Fg::ReadDeviceInfo) << QVariant()
                                 << QByteArray("Common::Communication::CommandSW9")
                                 << QByteArray("SW9\r\n");
    QTest::newRow("echo") << int(Fg::Echo) << QVariant()
                          << QByteArray("Common::Communication::CommandEchoSJ")
                          << QByteArray("SJ\r\n");
    QTest::newRow("echo any reply") << int(Fg::EchoAnyReply) << QVariant()
                                    << QByteArray("Common::Communication::CommandEchoSJ")
                                    << QByteArray("SJ\r\n");
    QTest::newRow("start") << int(Fg::StartSending) << QVariant()
                           << QByteArray("Ryn::Communication::CommandSe1") << QByteArray("Se1\r\n");
    QTest::newRow("stop") << int(Fg::StopSending) << QVariant()
                          << QByteArray("Ryn::Communication::CommandSe0") << QByteArray("Se0\r\n");
    QTest::newRow("interval") << int(Fg::QueryInterval) << QVariant()
                              << QByteArray("Ryn::Communication::CommandQueryFreqFG")
                              << QByteArray("St?\r\n");
    // Elsewhere the name is passed as a QByteArray; a QString must lead to the same request line.
    QTest::newRow("file, name from a string argument")
        << int(Fg::SdReadFile) << QVariant(QStringLiteral("M0007.TXT"))
        << QByteArray("Ryn::Communication::CommandSdReadFile") << QByteArray("SV:M0007.TXT\r\n");
    QTest::newRow("file list") << int(Fg::SdFileList) << QVariant()
                               << QByteArray("Ryn::Communication::SdFileList")
                               << QByteArray("SV?\r\n");
    // The ids run from 0 to 7, so 8 and -1 lie just outside at either end.
    QTest::newRow("unknown id") << 8 << QVariant() << QByteArray() << QByteArray();
    QTest::newRow("negative id") << -1 << QVariant() << QByteArray() << QByteArray();
}

void TestForceGaugeProtocol::commandsByIdAndTheirRequestLines()
{
    QFETCH(int, id);
    QFETCH(QVariant, argument);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, request);

    const std::unique_ptr<Command> command = create(id, argument);
    if (className.isEmpty()) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(QByteArray(command->metaObject()->className()), className);
    QCOMPARE(command->request(), request);
    // A parent would delete the command on its own end, although the unique_ptr still holds it.
    QVERIFY(!command->parent());
    // No line has arrived yet, so a silent gauge gets the plain reply time and no extension.
    QVERIFY(!command->extendTimeout());
}

void TestForceGaugeProtocol::startAndStopTakeOnlyTheirExactReply()
{
    CommandSe1 start;
    // The comparison is exact: "Me1 " with its trailing blank is refused. The fifth line finishes
    // the command, and the same reply once more is refused, hence "000010".
    QCOMPARE(feed(start, {"12.5", "Me0", "Me1 ", "Msynerr", "Me1", "Me1"}), QByteArray("000010"));
    QVERIFY(start.isFinished());
    QCOMPARE(start.status(), 1);

    CommandSe0 stop;
    // Case counts as well, so "me0" is refused.
    QCOMPARE(feed(stop, {"Me1", "me0", "Me0"}), QByteArray("001"));
    QCOMPARE(stop.status(), 1);
}

// The words SLOW and FAST stand for 100 and 25 ms in whatever case. Other replies are a number,
// exactly one blank and a small s, converted to milliseconds and cut to a whole number: "0.0125 s"
// is 12.5 ms and gives 12.
void TestForceGaugeProtocol::intervalReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("interval");   // -1: not an interval reply

    QTest::newRow("SLOW") << QByteArray("SLOW") << 100;
    QTest::newRow("slow") << QByteArray("slow") << 100;
    QTest::newRow("Slow, padded") << QByteArray(" \tSlow ") << 100;
    QTest::newRow("fast") << QByteArray("fast") << 25;
    // Text after a NUL does not count. The length is passed explicitly because the literal would
    // otherwise end at that NUL.
    QTest::newRow("FAST up to a NUL") << QByteArray("FAST\0junk", 9) << 25;
    QTest::newRow("whole seconds") << QByteArray("2 s") << 2000;
    QTest::newRow("tenth") << QByteArray("0.1 s") << 100;
    QTest::newRow("half") << QByteArray("0.5 s") << 500;
    QTest::newRow("rounded down") << QByteArray("0.0125 s") << 12;
    QTest::newRow("padded") << QByteArray(" 1.5 s ") << 1500;
    QTest::newRow("not a number") << QByteArray("x s") << -1;
    // Blanks around the reply are dropped, but the one between number and unit is required: none
    // and two are both refused.
    QTest::newRow("no blank") << QByteArray("2s") << -1;
    QTest::newRow("decimal comma") << QByteArray("1,5 s") << -1;
    QTest::newRow("two blanks") << QByteArray("1.5  s") << -1;
    QTest::newRow("capital S") << QByteArray("1.5 S") << -1;
    QTest::newRow("no unit") << QByteArray("2") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("other reply") << QByteArray("Me1") << -1;
    // 3000000 s are 3000000000 ms, above the largest int of 2147483647. The reply must be refused
    // before the conversion, not wrapped into a negative interval.
    QTest::newRow("too long for an int") << QByteArray("3000000 s") << -1;
    QTest::newRow("fraction too long for an int") << QByteArray("3000000.5 s") << -1;
    // Below a millisecond every sample would carry the same time.
    QTest::newRow("shortest") << QByteArray("0.001 s") << 1;
    QTest::newRow("zero seconds") << QByteArray("0 s") << -1;
    QTest::newRow("negative seconds") << QByteArray("-2 s") << -1;
    QTest::newRow("negative fraction") << QByteArray("-0.5 s") << -1;
    // 0.4 ms is a positive time but becomes 0 when cut, so the limit has to be applied to the
    // converted value.
    QTest::newRow("rounds down to zero") << QByteArray("0.0004 s") << -1;
    // Qt's number parser accepts "nan" and "inf", so a successful parse alone does not make an
    // interval.
    QTest::newRow("nan seconds") << QByteArray("nan s") << -1;
    QTest::newRow("infinite seconds") << QByteArray("inf s") << -1;
}

void TestForceGaugeProtocol::intervalReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, interval);

    CommandQueryFreqFG command;
    const bool taken = command.handleLine(reply);
    // A refused reply leaves the command unfinished and its interval at 0, as it was before.
    QCOMPARE(taken, interval >= 0);
    QCOMPARE(command.isFinished(), interval >= 0);
    QCOMPARE(command.interval(), interval >= 0 ? interval : 0);
}

void TestForceGaugeProtocol::intervalQueryStaysOpenUntilAParsableReply()
{
    CommandQueryFreqFG command;
    // Unusable lines do not end the query. FAST does, and the SLOW after it is refused and leaves
    // the 25 in place.
    QCOMPARE(feed(command, {"12.5", "1,5 s", "FAST", "SLOW"}), QByteArray("0010"));
    QCOMPARE(command.interval(), 25);
    QCOMPARE(command.status(), 1);
}

void TestForceGaugeProtocol::unclaimedLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");   // "value 1.5", "unit N" or "" for an ignored line

    QTest::newRow("padded sample") << QByteArray("  123.45 ") << "value 123.45";
    QTest::newRow("blank after the sign") << QByteArray("- 3.5") << "value -3.5";
    // After a minus sign blanks are removed wherever they stand, so this becomes -12.5. Without
    // the sign the same blank makes the line unreadable, as "1 2.5" below shows.
    QTest::newRow("blanks within a negative") << QByteArray("-1 2.5") << "value -12.5";
    QTest::newRow("exponent") << QByteArray("1.5e2") << "value 150";
    QTest::newRow("up to a NUL") << QByteArray("7.25\0x", 6) << "value 7.25";
    QTest::newRow("blank in a positive") << QByteArray("1 2.5") << "";
    // These and the overflowing 1e999 have no finite value, so they must not be passed on as
    // samples.
    QTest::newRow("inf") << QByteArray("inf") << "";
    QTest::newRow("negative infinity") << QByteArray("- inf") << "";
    QTest::newRow("nan") << QByteArray("nan") << "";
    QTest::newRow("overflow") << QByteArray("1e999") << "";
    QTest::newRow("decimal comma") << QByteArray("12,5") << "";
    QTest::newRow("unit with a blank") << QByteArray("Munit N") << "unit N";
    QTest::newRow("unit without a blank") << QByteArray("MunitN") << "unit N";
    // The unit is what follows "Munit", with blanks and the carriage return trimmed but its case
    // kept.
    QTest::newRow("padded unit") << QByteArray(" Munit  lbf \r") << "unit lbf";
    // A bare "Munit" still announces a unit, an empty one. The blank at the end of "unit " tells
    // this apart from the empty text for an ignored line.
    QTest::newRow("empty unit") << QByteArray("Munit") << "unit ";
    QTest::newRow("stray reply") << QByteArray("Me1") << "";
    QTest::newRow("syntax error") << QByteArray("Msynerr") << "";
    QTest::newRow("empty line") << QByteArray() << "";
}

void TestForceGaugeProtocol::unclaimedLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);

    ForceGaugeLineHandler handler;
    QStringList seen;
    // Handler and test share one thread, so the signals arrive during takeLine() and the list is
    // complete when it returns.
    connect(&handler, &ForceGaugeLineHandler::measurement, this,
            [&](double value) { seen << "value " + QString::number(value); });
    connect(&handler, &ForceGaugeLineHandler::unitChanged, this,
            [&](const QByteArray& unit) { seen << "unit " + QString::fromLatin1(unit); });

    // The return value and the signals must agree: true goes with one signal, false with none.
    QCOMPARE(handler.takeLine(line), !expected.isEmpty());
    QCOMPARE(seen, expected.isEmpty() ? QStringList() : QStringList{expected});
}

void TestForceGaugeProtocol::fileListCollectsNamesBetweenItsMarkers()
{
    SdFileList command;
    // Lines before the start marker are refused, and so is an MQ line between the names. Within
    // the list a blank at the front and an empty line are kept as they are, so the names are not
    // trimmed.
    QCOMPARE(feed(command, {"MQ01", "12.5", "MV_LIST_START", " M0001.TXT", "MQ02", "M0002.TXT",
                            "", "MV_LIST_STOP"}),
             QByteArray("00110111"));
    QVERIFY(command.isFinished());
    QCOMPARE(command.fileNames(), (QList<QByteArray>{" M0001.TXT", "M0002.TXT", ""}));
}

void TestForceGaugeProtocol::fileListResendStartsAnew()
{
    SdFileList command;
    feed(command, {"MV_LIST_START", "M0001.TXT"});
    // A transfer under way asks for more time; after beforeResend() the command is back to waiting
    // for the start marker and asks for none.
    QVERIFY(command.extendTimeout());
    command.beforeResend();
    QVERIFY(!command.extendTimeout());
    // The number is refused again because the list has not started anew, and M0001.TXT appears
    // once although it was received twice.
    QCOMPARE(feed(command, {"12.5", "MV_LIST_START", "M0001.TXT", "M0002.TXT", "MV_LIST_STOP"}),
             QByteArray("01111"));
    QCOMPARE(command.fileNames(), (QList<QByteArray>{"M0001.TXT", "M0002.TXT"}));
}

void TestForceGaugeProtocol::fileReadEndsAfterTheAnnouncedDataLines()
{
    // The first two lines would be a sample and a unit elsewhere. While a read is open it claims
    // them too and keeps them ahead of the report, so the file has 16 lines here.
    const QList<QByteArray> file =
        QList<QByteArray>{"12.5", "Munit N"}
        + TestSupport::SimulatedForceGauge::reportFile({"1.5", "2.5", "3.5"});
    CommandSdReadFile command("M0001.TXT");
    QVERIFY(!command.extendTimeout());
    // Everything up to the last data line is taken; the command then finishes.
    const int last = file.size() - 1;
    for (int i = 0; i < last; ++i) {
        QVERIFY(command.handleLine(file.at(i)));
        QVERIFY2(!command.isFinished(), file.at(i).constData());
    }
    // Still one data line short: the read is open and has asked for more time because lines have
    // come in.
    QVERIFY(command.extendTimeout());
    QVERIFY(command.handleLine(file.at(last)));
    QVERIFY(command.isFinished());
    QCOMPARE(command.status(), 1);
    QCOMPARE(command.lines(), file);
}

void TestForceGaugeProtocol::fileReadEndsByItsCount_data()
{
    QTest::addColumn<QByteArray>("countLine");
    QTest::addColumn<int>("taken");    // lines taken, from the first; the rest are refused
    QTest::addColumn<int>("status");   // 0: still reading

    // The file below: the report line, ten header lines (the count line is the
    // sixth line of the file), five data lines.
    QTest::newRow("announced count") << QByteArray("COUNT: 3") << 14 << 1;
    QTest::newRow("count with blanks") << QByteArray("COUNT :  3 ") << 14 << 1;
    QTest::newRow("whole file") << QByteArray("COUNT: 5") << 16 << 1;
    QTest::newRow("empty file") << QByteArray("COUNT: 0") << 11 << 1;
    // Takes the whole file and goes on waiting for four more data lines, so it is neither finished
    // nor failed.
    QTest::newRow("longer than the lines so far") << QByteArray("COUNT: 9") << 16 << 0;
    // An unusable count fails the read at the count line itself, the sixth, which is still taken.
    QTest::newRow("negative count") << QByteArray("COUNT: -1") << 6 << 2;
    QTest::newRow("not a number") << QByteArray("COUNT: two") << 6 << 2;
    QTest::newRow("no value") << QByteArray("COUNT:") << 6 << 2;
    QTest::newRow("two colons") << QByteArray("COUNT: 2: 3") << 6 << 2;
    QTest::newRow("beyond an int") << QByteArray("COUNT: 99999999999") << 6 << 2;
    // The missing count is noticed at the end of the header, so eleven lines are taken before the
    // read fails.
    QTest::newRow("no COUNT line") << QByteArray("TOTAL: 2") << 11 << 2;
}

void TestForceGaugeProtocol::fileReadEndsByItsCount()
{
    QFETCH(QByteArray, countLine);
    QFETCH(int, taken);
    QFETCH(int, status);

    QList<QByteArray> file =
        TestSupport::SimulatedForceGauge::reportFile({"1.5", "2.5", "3.5", "4.5", "5.5"});
    const int countAt = file.indexOf("COUNT: 5");
    // Guards the replacement below: if the report's layout changed, indexOf() could give -1 or the
    // line counts of the rows would no longer fit.
    QCOMPARE(countAt, 5);
    file[countAt] = countLine;
    CommandSdReadFile command("M0001.TXT");
    const QByteArray expected = QByteArray(taken, '1') + QByteArray(file.size() - taken, '0');
    QCOMPARE(feed(command, file), expected);
    QCOMPARE(command.isFinished() ? command.status() : 0, status);
    // A read that fails on its count still holds the lines it took, unlike one that was called
    // off.
    QCOMPARE(command.lines(), file.mid(0, taken));
}

void TestForceGaugeProtocol::fileReadResendStartsAnew()
{
    const QList<QByteArray> file = TestSupport::SimulatedForceGauge::reportFile({"1.5", "2.5"});
    CommandSdReadFile command("M0001.TXT");
    // Eight lines reach past the count line, so the resend has to forget the announced count and
    // the place in the header as well as the lines.
    feed(command, file.mid(0, 8));
    command.beforeResend();
    feed(command, file);
    QVERIFY(command.isFinished());
    QCOMPARE(command.lines(), file);
}

void TestForceGaugeProtocol::fileReadCalledOff_data()
{
    // Lines of the file taken before the read is called off; -1: before it is sent.
    QTest::addColumn<int>("calledOffAfter");
    QTest::newRow("before it is sent: not sent") << -1;
    QTest::newRow("before the report") << 0;
    // Five lines end just before the count line, so the count is read after the read was called
    // off and must still be obeyed.
    QTest::newRow("in the header") << 5;
    QTest::newRow("in the data") << 100;
    // 210 of the 211 lines are in; the read is open until the last one, so calling it off still
    // makes it fail.
    QTest::newRow("before the last line") << 210;
    QTest::newRow("after the end: too late") << 211;
}

// The gauge cannot be told to stop: a read called off still takes its file
// to the end, keeps none of it and fails; its progress goes on to the end.
void TestForceGaugeProtocol::fileReadCalledOff()
{
    QFETCH(int, calledOffAfter);
    QList<QByteArray> samples;
    for (int i = 0; i < 200; ++i)
        samples << "1.5";
    const QList<QByteArray> file = TestSupport::SimulatedForceGauge::reportFile(samples);
    // Eleven lines up to the end of the header and 200 samples. The rows of the data function and
    // the progress values below depend on this length.
    QCOMPARE(file.size(), 211);
    SdReadControl control;
    QSignalSpy progress(&control, &SdReadControl::progress);
    ForceGaugeCommandCreator creator(&control);
    const auto request = [](const QByteArray& name, int ticket) {
        return DevCommandInfo<>(Fg::SdReadFile, SdReadControl::argument(name, ticket));
    };
    const int ticket = control.nextTicket();
    if (calledOffAfter < 0) {
        // Calling off applies to the tickets issued so far. The command for this ticket has not
        // been created yet, so the creator returns null and no request would be sent.
        control.callOffIssued();
        QVERIFY(!creator.createCommand(request("M0001.TXT", ticket)));
        // A read asked for afterwards is not called off with it.
        std::unique_ptr<Command> later(creator.createCommand(request("M0002.TXT", control.nextTicket())));
        QVERIFY(later);
        QCOMPARE(later->request(), QByteArray("SV:M0002.TXT\r\n"));
        QVERIFY(later->resendsOnSilence());
        return;
    }
    std::unique_ptr<Command> command(creator.createCommand(request("M0001.TXT", ticket)));
    auto* read = qobject_cast<CommandSdReadFile*>(command.get());
    QVERIFY(read);
    QCOMPARE(read->request(), QByteArray("SV:M0001.TXT\r\n"));
    // Up to here the read behaves like one without a control: it takes each line and would be
    // resent if the gauge fell silent.
    QCOMPARE(feed(*read, file.mid(0, calledOffAfter)), QByteArray(calledOffAfter, '1'));
    QVERIFY(read->resendsOnSilence());

    control.callOffIssued();
    const bool tooLate = calledOffAfter == file.size();
    // A resend would request the whole file again although its content is no longer wanted. Once
    // the last line is in, the read has finished and calling it off has no effect on it.
    if (!tooLate)
        QVERIFY(!read->resendsOnSilence());
    const int rest = file.size() - calledOffAfter;
    // The rest of the file is still claimed, so its data lines do not pass for live samples. The
    // line after the end is refused, which leaves later samples to the line handler.
    QCOMPARE(feed(*read, file.mid(calledOffAfter) + QList<QByteArray>{"12.5"}),
             QByteArray(rest, '1') + '0');
    QVERIFY(read->isFinished());
    QCOMPARE(read->status(), tooLate ? 1 : 2);
    QCOMPARE(read->lines(), tooLate ? file : QList<QByteArray>());

    // The header's end, then every 64th line, against the whole length.
    QList<int> received;
    for (const QList<QVariant>& report : qAsConst(progress)) {
        QCOMPARE(report.at(0).toInt(), ticket);
        QCOMPARE(report.at(2).toInt(), file.size());
        received << report.at(1).toInt();
    }
    // The length is known at the end of the header, the 11th line, so that is the first report.
    // The 64th, 128th and 192nd follow; the last line, the 211th, brings no report. The row makes
    // no difference, since a read called off goes on counting.
    QCOMPARE(received, QList<int>({11, 64, 128, 192}));
}

void TestForceGaugeProtocol::handlerResults()
{
    ForceGaugeCommandHandler handler;
    QStringList seen;
    connect(&handler, &ForceGaugeCommandHandler::commandFinished, this,
            [&](int result, int command, const QVariant& resp) {
                QString text;
                if (resp.userType() == qMetaTypeId<QList<QByteArray>>()) {
                    for (const QByteArray& item : resp.value<QList<QByteArray>>())
                        text += QString::fromLatin1(item) + QLatin1Char(';');
                } else if (resp.isValid()) {
                    text = resp.toString();
                }
                seen << QStringLiteral("finished(%1,%2,%3)").arg(result).arg(command).arg(
                    resp.isValid() ? text : QStringLiteral("-"));
            });
    connect(&handler, &ForceGaugeCommandHandler::intervalChanged, this,
            [&](int interval) { seen << QStringLiteral("interval(%1)").arg(interval); });

    // The command is deleted when the lambda returns, so the handler has to read the response from
    // it during the call.
    const auto succeed = [&](int id, const QList<QByteArray>& lines) {
        std::unique_ptr<Command> command = create(id, "F.TXT");
        feed(*command, lines);
        handler.commandSucceeded(command.get(), id);
    };
    succeed(Fg::Echo, {"MJ"});
    succeed(Fg::EchoAnyReply, {"MJ"});
    succeed(Fg::StartSending, {"Me1"});
    succeed(Fg::StopSending, {"Me0"});
    succeed(Fg::QueryInterval, {"0.5 s"});
    succeed(Fg::SdFileList, {"MV_LIST_START", "A.TXT", "B.TXT", "MV_LIST_STOP"});
    // These two lines do not make a complete report. The handler does not check that: it passes on
    // the lines the command holds.
    succeed(Fg::SdReadFile, {"x", "y"});
    // Past the fixed ids the command's class decides; an echo there is not reported.
    CommandSe0 stop9;
    // Id 9 is outside the fixed ids, yet the stop command is reported under it, while the echo
    // below leaves no entry in the expected list.
    handler.commandSucceeded(&stop9, 9);
    Common::Communication::CommandEchoSJ echo9;
    handler.commandSucceeded(&echo9, 9);

    std::unique_ptr<Command> echo = create(Fg::EchoAnyReply);
    feed(*echo, {"12.5"});   // any reply at all answers the echo
    // The failure status passed in is 2, but a line was received, so the result is
    // "finished(1,2,-)". The silent echo below is given 3 and reported as 2.
    handler.commandFailed(echo.get(), Fg::EchoAnyReply, 2);
    std::unique_ptr<Command> silentEcho = create(Fg::EchoAnyReply);
    handler.commandFailed(silentEcho.get(), Fg::EchoAnyReply, 3);
    std::unique_ptr<Command> info = create(Fg::ReadDeviceInfo);
    // Lets the reply time run out with no line received. The handler is then given 3 and reports
    // 2, the same outcome as for the silent gauge on the wire.
    info->timeout();
    handler.commandFailed(info.get(), Fg::ReadDeviceInfo, 3);
    std::unique_ptr<Command> stop = create(Fg::StopSending);
    // For other commands the status passes through, so the timeout stays a 3.
    handler.commandFailed(stop.get(), Fg::StopSending, 3);
    // The command object belongs to id 4, but the result shows 7: the id passed in decides which
    // command is reported.
    handler.commandFailed(stop.get(), Fg::SdFileList, 2);
    // No command object is passed here, so the report rests on the id alone. Aborted and unsent
    // commands both give 2 without a response.
    handler.commandAborted(Fg::QueryInterval);
    handler.commandNotSent(stop.get(), Fg::StartSending);

    // Signals arrive directly, so the list is in the order of emission: the interval query reports
    // its result first and the new interval after it.
    QCOMPARE(seen, (QStringList{
                       "finished(1,1,-)",
                       "finished(1,2,-)",
                       "finished(1,3,-)",
                       "finished(1,4,-)",
                       "finished(1,5,500)",
                       "interval(500)",
                       "finished(1,7,A.TXT;B.TXT;)",
                       "finished(1,6,x;y;)",
                       "finished(1,9,-)",
                       "finished(1,2,-)",
                       "finished(2,2,-)",
                       "finished(2,0,-)",
                       "finished(3,4,-)",
                       "finished(2,7,-)",
                       "finished(2,5,-)",
                       "finished(2,3,-)",
                   }));
}

// Lines are fed by hand and signals arrive within the calls, so an application object without GUI
// support is enough.
QTEST_GUILESS_MAIN(TestForceGaugeProtocol)

#include "tst_forcegaugeprotocol.moc"
