/*
 * Covers the stand's commands from the request to the reply. StandCommandCreator turns an id and a
 * QVariant argument into a Command, or into null; request() is the line to write, and reply lines
 * are then offered through handleLine, which says whether the command took the line, until the
 * command finishes with a status. Replies still owed to earlier commands are handed over before
 * the first line, and takeOwedData sees a line ahead of handleLine. The remaining tests check the
 * error replies with their English and Polish texts, and the value pairs of StandCommandInfo.
 */
#include "app/communication/stand/CommandDevInfoStand.h"
#include "app/communication/stand/CommandGetFroce.h"
#include "app/communication/stand/CommandGetInt.h"
#include "app/communication/stand/CommandGetStr.h"
#include "app/communication/stand/CommandId.h"
#include "app/communication/stand/CommandStand.h"
#include "app/communication/stand/ErrorMessagesDescriptor.h"
#include "app/communication/stand/StandCommandCreator.h"
#include "app/communication/stand/StandCommandInfo.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/stand/programs/App.h"
#include "tests/app/communication/stand/StandRequestInfo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Ryn::Communication;
using Common::Communication::Command;
using Common::Communication::OwedAnswer;
using Common::Communication::OwedReply;
using Common::Communication::DevCommandInfo;
using Stand::CommandId;
using ByteList = QList<QByteArray>;

namespace {

QVariant sending(bool flag, quint32 interval)
{
    StandCommandInfo i;
    i.setSendingConfig(interval, flag);
    return QVariant::fromValue(i);
}

QVariant position(double position, double speed)
{
    StandCommandInfo i;
    i.setPosition(position, speed);
    return QVariant::fromValue(i);
}

// The creator is gone when this returns, so a command parented to it would be deleted while the
// unique_ptr still points to it; requestLines therefore checks that there is no parent. An id or
// argument without a command gives a null pointer.
std::unique_ptr<Command> create(CommandId id, const QVariant& argument = QVariant())
{
    StandCommandCreator creator;
    return std::unique_ptr<Command>(creator.createCommand(DevCommandInfo<>(int(id), argument)));
}

// The reply value a command would report.
QVariant valueOf(Command* command)
{
    // Tries the concrete reply classes in turn; the int cast makes the value equal in type to the
    // QVariant(12) of a row. A command without a value falls through to an invalid QVariant, the
    // "none" of replyRules_data.
    if (auto* c = qobject_cast<CommandGetInt*>(command))
        return int(c->value());
    if (auto* c = qobject_cast<CommandGetStr*>(command))
        return c->value();
    if (auto* c = qobject_cast<CommandGetFroce*>(command))
        return c->value();
    if (auto* c = qobject_cast<CommandDevInfoStand*>(command))
        return c->deviceInfo().model;
    return QVariant();
}

} // namespace

class TestStandCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Stand::registerStandProtocolMetaTypes(); }
    void requestLines_data();
    void requestLines();
    void requestsWithoutCommand_data();
    void requestsWithoutCommand();
    void replyRules_data();
    void replyRules();
    void owedReplies_data();
    void owedReplies();
    void errorReplies_data();
    void errorReplies();
    void commandInfoPairsOverlay();
};

// The ids are written as numbers, so renumbering CommandId fails here. The class is checked as
// well, because commands with similar request lines differ in how they treat replies.
void TestStandCommands::requestLines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("commandClass");

    const QByteArray send = "Ryn::Communication::CommandSendString";
    const QByteArray getInt = "Ryn::Communication::CommandGetInt";
    const QByteArray getStr = "Ryn::Communication::CommandGetStr";
    const QByteArray echo = "Ryn::Communication::CommandEchoStand";

    QTest::newRow("identity") << 0 << QVariant() << QByteArray("GetInfo()\r\n")
                              << QByteArray("Ryn::Communication::CommandDevInfoStand");
    // Ids 1 and 2 write the same line with the same class; they part on a foreign line, which 1
    // lets pass and which makes 2 fail (see replyRules_data).
    QTest::newRow("echo") << 1 << QVariant() << QByteArray("GetEcho()\r\n") << echo;
    QTest::newRow("echo any reply") << 2 << QVariant() << QByteArray("GetEcho()\r\n") << echo;
    QTest::newRow("sending flag set") << 3 << sending(true, 100)
                                      << QByteArray("SetSendingConfig(frtm,100)\r\n")
                                      << QByteArray("Ryn::Communication::CommandSetConfig");
    QTest::newRow("sending flag clear") << 3 << sending(false, 250)
                                        << QByteArray("SetSendingConfig(fptm,250)\r\n")
                                        << QByteArray("Ryn::Communication::CommandSetConfig");
    // These take no argument and share one class, so a loop builds name + "()\r\n" for them.
    // StartAndSend has its own row because its class also accepts a run's lines as confirmation.
    const QList<QPair<int, QByteArray>> bare{{4, "FindHomePos"},  {5, "ResetTravelDistance"},
                                             {6, "StartSending"}, {7, "StopSending"},
                                             {11, "Reset"}, {20, "Stop"}};
    for (const auto& [id, name] : bare)
        QTest::newRow(name.constData()) << id << QVariant() << name + "()\r\n" << send;
    QTest::newRow("StartAndSend") << 10 << QVariant() << QByteArray("StartAndSend()\r\n")
                                  << QByteArray("Ryn::Communication::CommandStartRun");
    QTest::newRow("profile count") << 8 << standRequestInfo(App::Cycle) << QByteArray("GetProfileCnt(C)\r\n")
                                   << getInt;
    QTest::newRow("active profile") << 9 << standRequestInfo(App::Peak, 3)
                                    << QByteArray("SetActiveProfile(P,3)\r\n") << send;
    QTest::newRow("max step count") << 12 << standRequestInfo(App::Advanced)
                                    << QByteArray("GetMaxStepCnt(A)\r\n") << getInt;
    QTest::newRow("step count") << 13 << standRequestInfo(App::Step, 2) << QByteArray("GetStepCnt(S,2)\r\n")
                                << getInt;
    QTest::newRow("get profile") << 14 << standRequestInfo(App::Cycle, 7) << QByteArray("GetProfile(C,7)\r\n")
                                 << getStr;
    // The parameters follow the program letter and the profile number; the step passed here (1) is
    // not written. SetStep below puts the step between profile and parameters: A,3,1 and then
    // U,12.5.
    QTest::newRow("set profile") << 15 << standRequestInfo(App::Peak, 1, 1, {"Probe 1", "M", "0", "10"})
                                 << QByteArray("SetProfile(P,1,Probe 1,M,0,10)\r\n") << send;
    QTest::newRow("get step") << 16 << standRequestInfo(App::Step, 2, 5) << QByteArray("GetStep(S,2,5)\r\n")
                              << getStr;
    QTest::newRow("set step") << 17 << standRequestInfo(App::Advanced, 3, 1, {"U", "12.5"})
                              << QByteArray("SetStep(A,3,1,U,12.5)\r\n") << send;
    QTest::newRow("id") << 18 << standRequestInfo(App::Peak, 50) << QByteArray("GetID(P,50)\r\n") << getStr;
    // Manual counts as a program, so a command is made, but it has no letter and the parentheses
    // stay empty.
    QTest::newRow("manual has no letter") << 8 << standRequestInfo(App::Manual)
                                          << QByteArray("GetProfileCnt()\r\n") << getInt;
    QTest::newRow("position") << 19 << position(12.5, 100) << QByteArray("SetPosition(12.5,100)\r\n")
                              << send;
    // Numbers are written with six significant digits, and with an exponent when they are large or
    // small enough: 2.0 / 3.0 gives 0.666667, 1000000 gives 1e+06 and 0.00001 gives 1e-05.
    QTest::newRow("position six digits") << 19 << position(2.0 / 3.0, 300)
                                         << QByteArray("SetPosition(0.666667,300)\r\n") << send;
    QTest::newRow("position exponent") << 19 << position(1000000, 0.00001)
                                       << QByteArray("SetPosition(1e+06,1e-05)\r\n") << send;
    QTest::newRow("force") << 21 << QVariant() << QByteArray("GetForce()\r\n")
                           << QByteArray("Ryn::Communication::CommandGetFroce");
    // An argument of another type is no reason to refuse: a bare command ignores it, and
    // SetPosition below falls back to zeros and writes 0,0.
    QTest::newRow("home with a foreign argument") << 4 << QVariant(42)
                                                  << QByteArray("FindHomePos()\r\n") << send;
    QTest::newRow("position with a foreign argument") << 19 << QVariant(QStringLiteral("x"))
                                                      << QByteArray("SetPosition(0,0)\r\n") << send;
}

void TestStandCommands::requestLines()
{
    QFETCH(int, id);
    QFETCH(QVariant, argument);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, commandClass);

    const auto command = create(CommandId(id), argument);
    QVERIFY(command);
    QCOMPARE(QByteArray(command->metaObject()->className()), commandClass);
    QCOMPARE(command->request(), line);
    QVERIFY(!command->parent());
}

// Ids 22 and 23 follow directly on the known 0 to 21 but have no command, 99 and -1 lie outside
// the range, and the last two rows lack the program that their request must name.
void TestStandCommands::requestsWithoutCommand_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("argument");

    QTest::newRow("position query") << 22 << QVariant();
    QTest::newRow("placeholder") << 23 << QVariant();
    QTest::newRow("beyond the vocabulary") << 99 << QVariant();
    QTest::newRow("negative") << -1 << QVariant();
    // Writing "P" for a request that names no program would address Peak.
    QTest::newRow("program letter without app") << 8 << QVariant::fromValue(StandCommandInfo());
    QTest::newRow("step without app") << 16 << QVariant();
}

void TestStandCommands::requestsWithoutCommand()
{
    QFETCH(int, id);
    QFETCH(QVariant, argument);
    QVERIFY(!create(CommandId(id), argument));
}

// A row offers its lines in order and spells the answers of handleLine, so "-T" means that the
// first line was left for others and the second taken. Error type 8 stands for no error reply; a
// numbered error gives its number less one, so E3 gives 2.
void TestStandCommands::replyRules_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<ByteList>("lines");
    QTest::addColumn<QString>("taken");  // one letter a line: T taken, - not
    QTest::addColumn<int>("status");     // 0 waiting, 1 succeeded, 2 failed
    QTest::addColumn<int>("errorType");  // -1 for commands that know no error replies
    QTest::addColumn<QVariant>("value");

    const QVariant none;
    QTest::newRow("OK confirms") << 4 << ByteList{"OK"} << "T" << 1 << 8 << none;
    QTest::newRow("ok is not OK") << 4 << ByteList{"ok", "OK"} << "-T" << 1 << 8 << none;
    QTest::newRow("config OK") << 3 << ByteList{"12 N", "OK"} << "-T" << 1 << 8 << none;
    // Once finished, a command takes neither a second OK nor an error, so these lines cannot
    // change its outcome.
    QTest::newRow("finished takes nothing more")
        << 4 << ByteList{"OK", "OK", "E1 (Unknown command)"} << "T--" << 1 << 8 << none;
    QTest::newRow("error reply") << 4 << ByteList{"E3 (Unknown position)"} << "T" << 2 << 2
                                 << none;
    // Error replies must match exactly: the trailing space makes the line foreign, and the command
    // goes on waiting.
    QTest::newRow("error reply with trailing space")
        << 4 << ByteList{"E2 (Wrong parameter) "} << "-" << 0 << 8 << none;
    // Surrounding spaces are dropped before the number is read; a line that is no integer, as abc
    // below, is left and the wait goes on.
    QTest::newRow("integer trimmed") << 8 << ByteList{" 12 "} << "T" << 1 << 8 << QVariant(12);
    QTest::newRow("integer after foreign line")
        << 8 << ByteList{"abc", "-4"} << "-T" << 1 << 8 << QVariant(-4);
    QTest::newRow("integer error") << 13 << ByteList{"E7 (No active profile)"} << "T" << 2 << 6
                                   << QVariant(0);
    QTest::newRow("text is the first line") << 14 << ByteList{"P1,M,0,10", "x"} << "T-" << 1 << 8
                                            << QVariant(QByteArray("P1,M,0,10"));
    // A late "OK" of a command written earlier is no read's answer.
    QTest::newRow("text is no OK") << 14 << ByteList{"OK", "P1,M,0,10"} << "-T" << 1 << 8
                                   << QVariant(QByteArray("P1,M,0,10"));
    QTest::newRow("text error") << 18 << ByteList{"E2 (Wrong parameter)"} << "T" << 2 << 1
                                << QVariant(QByteArray());
    // With the space it is no error reply, and a text read takes a line it does not know as its
    // answer. A status command leaves the same line alone, as above.
    QTest::newRow("text with trailing space is text")
        << 18 << ByteList{"E2 (Wrong parameter) "} << "T" << 1 << 8
        << QVariant(QByteArray("E2 (Wrong parameter) "));
    // The force is a number and a unit, with or without a space between, and the unit's case does
    // not matter.
    QTest::newRow("force newtons") << 21 << ByteList{"12.5 N"} << "T" << 1 << 8 << QVariant(12.5);
    QTest::newRow("force pounds") << 21 << ByteList{"-3.20lbf"} << "T" << 1 << 8
                                  << QVariant(-3.2);
    QTest::newRow("force unit ignores case") << 21 << ByteList{"12.5 n"} << "T" << 1 << 8
                                             << QVariant(12.5);
    // A question mark for the number means success without a value, not a failure.
    QTest::newRow("force unknown") << 21 << ByteList{"? N"} << "T" << 1 << 8 << none;
    QTest::newRow("force after garbage") << 21 << ByteList{"abc", "1 N"} << "-T" << 1 << 8
                                         << QVariant(1.0);
    QTest::newRow("force without gauge") << 21 << ByteList{"E8 (No forcemeter)"} << "T" << 2 << 7
                                         << none;
    // A start whose "OK" is lost or late: the run it began confirms it, and
    // its line goes on to the results.
    QTest::newRow("a run's first result confirms its start")
        << 10 << ByteList{"12 N;1 mm;1 mm;5 ms"} << "-" << 1 << 8 << none;
    QTest::newRow("a run's end confirms its start") << 10 << ByteList{"TEST END"} << "-" << 1 << 8
                                                    << none;
    // After the refusal the command is finished, so the end of a run that follows can no longer
    // turn it into a success.
    QTest::newRow("a start refused") << 10 << ByteList{"E5 (No supply)", "TEST END"} << "T-" << 2
                                     << 4 << none;
    // The echo and identity commands do not derive from CommandStand, hence -1 in the error column
    // from here on.
    QTest::newRow("echo") << 1 << ByteList{"ECHO"} << "T" << 1 << -1 << none;
    QTest::newRow("keep-alive echo lets foreign lines pass")
        << 1 << ByteList{"12 N;1 mm;1 mm;5 ms", "TEST END", "x", "ECHO"} << "---T" << 1 << -1
        << none;
    // The line ends the command without being taken: the echo fails, and the result stays
    // available to others.
    QTest::newRow("echo fails on a foreign line") << 2 << ByteList{"12 N;1 mm;1 mm;5 ms"} << "-"
                                                  << 2 << -1 << none;
    // The six lines carry nothing to mark their kind, so an error text in sixth place counts as
    // part of the reply; the seventh line is left.
    QTest::newRow("identity takes six lines, error text included")
        << 0 << ByteList{"XY-500L", "SN1", "2024-01-02", "1.0", "a", "E1 (Unknown command)", "x"}
        << "TTTTTT-" << 1 << -1 << QVariant(QStringLiteral("XY-500L"));
    // The stand's own lines may fall between those of the reply. Without the result, the peak and
    // the test end, six of the nine lines remain, and the model is the first of those six.
    QTest::newRow("identity passes results and the test end")
        << 0
        << ByteList{"12 N;1 mm;1 mm;5 ms", "XY-500L", "TEST END;1 N;1 mm;1 mm;9 ms", "SN1",
                    "2024-01-02", "TEST END", "1.0", "a", "b"}
        << "-T-TT-TTT" << 1 << -1 << QVariant(QStringLiteral("XY-500L"));
    // With five of six lines the command is still waiting and the model is not yet filled in.
    QTest::newRow("identity waits for six lines") << 0 << ByteList{"XY", "SN1", "d", "f", "a"}
                                                  << "TTTTT" << 0 << -1 << QVariant(QString());
}

void TestStandCommands::replyRules()
{
    QFETCH(int, id);
    QFETCH(ByteList, lines);
    QFETCH(QString, taken);
    QFETCH(int, status);
    QFETCH(int, errorType);
    QFETCH(QVariant, value);

    // Some ids in the rows need a program to get a command at all; the others ignore it.
    StandCommandInfo i;
    i.hasApp = true;
    const auto command = create(CommandId(id), QVariant::fromValue(i));
    QVERIFY(command);
    QString takenNow;
    for (const QByteArray& line : lines)
        takenNow += command->handleLine(line) ? QLatin1Char('T') : QLatin1Char('-');
    QCOMPARE(takenNow, taken);
    QCOMPARE(command->isFinished() ? command->status() : 0, status);
    auto* standCommand = qobject_cast<CommandStand*>(command.get());
    QCOMPARE(standCommand ? int(standCommand->errorType()) : -1, errorType);
    QCOMPARE(valueOf(command.get()), value);
}

// Owed replies come in two kinds, status lines and read answers. The last column lists those
// taken, as the id of the owing command and the line: 19 is SetPosition and 14 GetProfile, which
// the test names as owing. The word resend among the lines is a step, not a reply, and adds no
// letter to the taken column.
void TestStandCommands::owedReplies_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("owed");           // status lines owed to a target cut short
    QTest::addColumn<int>("owedData");       // answers owed to a profile read
    QTest::addColumn<bool>("pastDeadline");  // the owed replies' deadlines run out first
    QTest::addColumn<ByteList>("lines");     // "resend": the command is written again
    QTest::addColumn<QString>("taken");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("value");   // a read's answer
    QTest::addColumn<ByteList>("told");      // taken for the owed, by their command

    const int home = int(CommandId::FindHomePos);
    const int stop = int(CommandId::Stop);
    const int profile = int(CommandId::GetProfile);
    const ByteList refusedThenOk{"E2 (Wrong parameter)", "OK"};
    // E2 goes to the owed SetPosition and is told as 19; the OK after it is the home command's
    // own, so the command succeeds rather than failing on another's refusal.
    QTest::newRow("a refusal is taken for the owed reply")
        << home << 1 << 0 << false << refusedThenOk << "TT" << 1 << QByteArray()
        << ByteList{"19 E2 (Wrong parameter)"};
    // The stand answers in order: the refusal came first, so it was the
    // owed one (the engine asks for the stop's echo to settle it, and only
    // then is it told).
    QTest::newRow("a refusal while a stop owes one may be the owed reply")
        << stop << 1 << 0 << false << refusedThenOk << "TT" << 1 << QByteArray() << ByteList{};
    // With the deadline passed, the first OK counts as the command's own. Waiting for the owed
    // reply would use up this OK and leave the command unfinished.
    QTest::newRow("an owed reply past its deadline is not waited for")
        << home << 1 << 0 << true << ByteList{"OK"} << "T" << 1 << QByteArray() << ByteList{};
    // A stand that said nothing holds its answers back: the late OK of a
    // dropped command, then the stop's own refusal.
    QTest::newRow("a late OK confirms no stop, past its deadline and the stop's resend")
        << stop << 1 << 0 << true << ByteList{"resend", "OK", "E2 (Wrong parameter)"} << "TT" << 2
        << QByteArray() << ByteList{};
    // The first OK is taken but does not confirm the stop, as two replies are still owed. The
    // resend drops the owed ones, and the OK after it confirms.
    QTest::newRow("a stop whose owed reply never came, confirmed by its resend's answer")
        << stop << 2 << 0 << false << ByteList{"OK", "resend", "OK"} << "TT" << 1 << QByteArray()
        << ByteList{};
    QTest::newRow("a stop with nothing owed")
        << stop << 0 << 0 << false << ByteList{"OK"} << "T" << 1 << QByteArray() << ByteList{};
    // A read answered after a resend owes the other write's answer: the
    // next read's own comes after it.
    QTest::newRow("a read's owed answer is not the next read's")
        << profile << 0 << 1 << false << ByteList{"10,20,30", "11,21,31"} << "TT" << 1
        << QByteArray("11,21,31") << ByteList{"14 10,20,30"};
    QTest::newRow("a read's owed answer past its deadline is not waited for")
        << profile << 0 << 1 << true << ByteList{"11,21,31"} << "T" << 1 << QByteArray("11,21,31")
        << ByteList{};
    // The end of a test is the stand's own, no answer of a read.
    QTest::newRow("a test's end is no read's owed answer")
        << int(CommandId::SetPosition) << 0 << 1 << false << ByteList{"TEST END", "10,20,30", "OK"}
        << "-TT" << 1 << QByteArray() << ByteList{"14 10,20,30"};
    // Owed status lines and read answers are told apart.
    QTest::newRow("a status line owed is not a read's answer")
        << profile << 1 << 1 << false << ByteList{"OK", "10,20,30", "11,21,31"} << "TTT" << 1
        << QByteArray("11,21,31") << ByteList{"19 OK", "14 10,20,30"};
    // SetPosition itself waits for a status line, so the read's answer has to be taken out of the
    // way and told to GetProfile before OK confirms the command.
    QTest::newRow("a read's answer owed is taken by a target")
        << int(CommandId::SetPosition) << 0 << 1 << false << ByteList{"10,20,30", "OK"} << "TT"
        << 1 << QByteArray() << ByteList{"14 10,20,30"};
}

// Replies carry no id: those still owed to commands cut short or timed out
// are not taken for the next command's, and never confirm a stop.
void TestStandCommands::owedReplies()
{
    QFETCH(int, id);
    QFETCH(int, owed);
    QFETCH(int, owedData);
    QFETCH(bool, pastDeadline);
    QFETCH(ByteList, lines);
    QFETCH(QString, taken);
    QFETCH(int, status);
    QFETCH(QByteArray, value);
    QFETCH(ByteList, told);

    // GetProfile needs a program for its command; Stop, FindHomePos and SetPosition take no notice
    // of it.
    const auto command = create(CommandId(id), standRequestInfo(App::Cycle, 1));
    QVERIFY(command);
    const QDeadlineTimer deadline(pastDeadline ? 1 : 60000);
    QList<OwedReply> owedReplies;
    for (int i = 0; i < owed; ++i)
        owedReplies << OwedReply{deadline, int(CommandId::SetPosition), false};
    for (int i = 0; i < owedData; ++i)
        owedReplies << OwedReply{deadline, int(CommandId::GetProfile), true};
    // Has to precede the lines, as the command decides by this list whose answer a line is.
    command->setOwedReplies(owedReplies);
    // In the rows past the deadline this waits for it to expire before a line is offered; in the
    // others it holds at once.
    QTRY_COMPARE(deadline.hasExpired(), pastDeadline);
    QString takenNow;
    for (const QByteArray& line : lines) {
        if (line == "resend")
            command->forgetOwedReplies();
        else
            // As the engine offers a line: to the owed answers first.
            takenNow += command->takeOwedData(line) || command->handleLine(line)
                ? QLatin1Char('T')
                : QLatin1Char('-');
    }
    QCOMPARE(takenNow, taken);
    QCOMPARE(command->isFinished() ? command->status() : 0, status);
    QCOMPARE(valueOf(command.get()).toByteArray(), value);
    ByteList toldNow;
    for (const OwedAnswer& answer : command->owedAnswersTaken())
        toldNow << QByteArray::number(answer.commandId) + ' ' + answer.line;
    QCOMPARE(toldNow, told);
}

// A line end after the reply is tolerated, as in the E3 row, but a change of case or a trailing
// space makes the reply unknown, which is type 8.
void TestStandCommands::errorReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish");

    QTest::newRow("E1") << QByteArray("E1 (Unknown command)") << 0
                        << "Command not recognized by stand."
                        << "Polecenie nie zostało rozpoznane przez statyw.";
    QTest::newRow("E2") << QByteArray("E2 (Wrong parameter)") << 1
                        << "One of parameters in a command sent to stand has wrong value."
                        << "Jeden z parametrów polecenia wysłanego do statywu ma błędną wartość.";
    QTest::newRow("E3 with line end") << QByteArray("E3 (Unknown position)\r\n") << 2
                                      << "Stand does not have base position set."
                                      << "Statyw nie ma ustawionej pozycji bazowej.";
    QTest::newRow("E4") << QByteArray("E4 (Wrong direction)") << 3
                        << "Wrong direction. It is not allowed to cross stand borders."
                        << "Błędny kierunek. Nie wolno przekraczać granic ruchu statywu.";
    QTest::newRow("E5") << QByteArray("E5 (No supply)") << 4 << "Check safety button."
                        << "Sprawdź przycisk bezpieczeństwa.";
    QTest::newRow("E6") << QByteArray("E6 (Force exceeded)") << 5
                        << "Moving at demanded direction cause force to exceed maximum value."
                        << "Ruch w żądanym kierunku spowodowałby przekroczenie maksymalnej wartości siły.";
    QTest::newRow("E7") << QByteArray("E7 (No active profile)") << 6
                        << "No profile was set as active."
                        << "Żaden profil nie został ustawiony jako aktywny.";
    QTest::newRow("E8") << QByteArray("E8 (No forcemeter)") << 7 << "No force gauge detected."
                        << "Nie wykryto siłomierza.";
    const QString unknown = QStringLiteral("Command code is not known.");
    const QString unknownPl = QStringLiteral("Kod polecenia jest nieznany.");
    QTest::newRow("lower case") << QByteArray("e1 (Unknown command)") << 8 << unknown << unknownPl;
    QTest::newRow("trailing space") << QByteArray("E8 (No forcemeter) ") << 8 << unknown
                                    << unknownPl;
    QTest::newRow("OK") << QByteArray("OK") << 8 << unknown << unknownPl;
}

void TestStandCommands::errorReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, type);
    QFETCH(QString, english);
    QFETCH(QString, polish);

    const auto found = Ryn::ErrorMessages::typeFromReply(reply);
    QCOMPARE(int(found), type);
    QCOMPARE(Ryn::ErrorMessages::isDeviceError(reply), type != 8);
    QCOMPARE(Ryn::ErrorMessages::isError(found), type != 8);
    // Every known reply comes back from its type; unknown ones have no text.
    QCOMPARE(Ryn::ErrorMessages::replyText(found),
             type != 8 ? QByteArray(reply).replace("\r\n", "") : QByteArray());

    Ryn::ErrorMessages::Descriptor descriptor;
    QCOMPARE(descriptor.text(found), english);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/polish.qm")));
    QCoreApplication::installTranslator(&translator);
    // The descriptor looks its text up at the call, so the one made before the translator was
    // installed now answers in Polish. The translator is removed before the comparison, because a
    // failing QCOMPARE returns at once and the next row expects English.
    const QString translated = descriptor.text(found);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, polish);
    QCOMPARE(descriptor.text(Ryn::ErrorMessages::Type(42)), QStringLiteral("Command code is not known."));
    QVERIFY(Ryn::ErrorMessages::replyText(Ryn::ErrorMessages::Type(42)).isEmpty());
}

// One pair is valid at a time, the interval with its flag or the position with its speed. Filling
// one makes the other read as zero: after setPosition(12.5, 100.0) the interval of 250 is gone and
// the flag is clear.
void TestStandCommands::commandInfoPairsOverlay()
{
    StandCommandInfo i;
    QCOMPARE(i.interval(), 0u);
    QCOMPARE(i.position(), 0.0);
    i.setSendingConfig(250, true);
    QCOMPARE(i.interval(), 250u);
    QVERIFY(i.sendingFlag());
    QCOMPARE(i.speed(), 0.0);
    i.setPosition(12.5, 100.0);
    QCOMPARE(i.position(), 12.5);
    QCOMPARE(i.speed(), 100.0);
    QCOMPARE(i.interval(), 0u);
    QVERIFY(!i.sendingFlag());
    i.profile = 3;
    i.step = 1;
    // Profile and step count from 1 and the indexes from 0, so 3 gives 2 and 1 gives 0.
    QCOMPARE(i.profileIndex(), 2);
    QCOMPARE(i.stepIndex(), 0);
}

QTEST_GUILESS_MAIN(TestStandCommands)
#include "tst_standcommands.moc"
