/*
 * Drives a CommandEngine over a serial link to a simulated device and checks three things: what
 * goes out on the wire, which lines fall through to the line handler, and how a command ends.
 * Bench wires the parts together, and the small command classes answer the engine's questions
 * about claiming lines, extending the reply time and resending. A typical test opens the bench,
 * scripts the device's answers, sends a command and waits for commandFinished. The status in that
 * signal is 1 for success, 2 for failure and 3 for running out of reply time. Lines a command does
 * not claim end up in LineRecorder, so a claimed line is proved by its absence there.
 */
#include "common/communication/commands/CommandEcho.h"
#include "common/communication/commands/CommandEchoSJ.h"
#include "common/communication/commands/CommandSW9.h"
#include "common/communication/commands/CommandSendFwLineS19.h"
#include "common/communication/commands/CommandSimple.h"
#include "common/communication/commands/ILineHandler.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/log/Logger.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Common::Communication;
using TestSupport::LineDeviceSimulator;
using TestSupport::SimulatedSerialDevice;
using Reply = LineDeviceSimulator::Reply;
using ByteList = QList<QByteArray>;

namespace {

// Keeps the lines in the order the engine hands them over, so a test can compare both content and
// sequence.
struct LineRecorder : ILineHandler
{
    void handleLine(const QByteArray& line) override { lines << line; }
    ByteList lines;
};

// Echo with a foreign-line allowance, answered by "PONG".
class PingCommand : public CommandEcho
{
public:
    explicit PingCommand(int limit) : CommandEcho(limit, nullptr) {}
    QByteArray request() const override { return "PING\r\n"; }
    // Compared without CR LF, because the engine cuts the line end off before a command sees the
    // line, while request() has to bring its own.
    bool isEchoLine(const QByteArray& line) const override { return line == "PONG"; }
};

// Collects "part" lines, each of which extends the reply time; "END" finishes.
// After "DROP" it no longer wants its reply.
class StreamCommand : public Command
{
public:
    QByteArray request() const override { return "STREAM\r\n"; }
    // The return value says whether the line is claimed: true keeps it from the line handler,
    // false passes it on. "DROP" is claimed as well, so it extends the reply time one last time
    // before the silence that ends the command.
    bool handleLine(const QByteArray& line) override
    {
        if (line == "END")
            setFinished();
        if (line == "DROP")
            m_wanted = false;
        return line == "part" || line == "END" || line == "DROP";
    }
    // Restarts the reply time after a claimed line, but must not renew the resends;
    // extendingKeepsTheResendCount holds both halves of that rule.
    bool extendTimeout() override { return true; }
    // Decides what a silence means. While this is true the engine writes the request again as long
    // as resends are left; once it is false the silence ends the command with status 3, whatever
    // resends remain.
    bool resendsOnSilence() const override { return m_wanted; }

private:
    bool m_wanted = true;
};

// Carried out again if written again ("START"): "OK" confirms it, and so
// does "RAN", a line of what it started, which it leaves to the handler.
class OnceCommand : public Command
{
public:
    QByteArray request() const override { return "START\r\n"; }
    // "RAN" returns false although it settles the command: the success is recorded here and the
    // line still travels to the handler. An "OK" that follows finds the command already over, so
    // it reaches the handler too instead of being claimed.
    bool handleLine(const QByteArray& line) override
    {
        if (line == "OK")
            setFinished();
        else if (line == "RAN")
            setDoneBeforeReply();
        return line == "OK";
    }
    // Makes the engine spend the resends as waiting time instead of writes: with two resends the
    // request goes out once and three reply times pass before status 3.
    bool writtenOnce() const override { return true; }
};

// Confirmed by "OK", unless that is taken for an owed answer; its barrier is
// "PING", echoed "PONG". A stop ("STOP") keeps what it owes past the
// deadlines and takes the barrier once its tries are used up; another one
// ("SET") at its first silence.
class OkCommand : public Command
{
public:
    // The name alone selects the behaviour: "STOP" keeps its owed replies, while another name,
    // such as "SET", does not. The barrier's request carries CR LF because it is written as it
    // stands; its echo has none because it is compared with a cut line.
    explicit OkCommand(const QByteArray& name) : m_request(name + "\r\n")
    {
        setOwedRepliesKept(name == "STOP");
        setEchoBarrier("PING\r\n", "PONG");
    }
    QByteArray request() const override { return m_request; }
    // Claims an "OK" in either case, but finishes only if no owed reply absorbs it. With one reply
    // owed, the first "OK" is booked against that debt and the command goes on waiting; the second
    // one finishes it.
    bool handleLine(const QByteArray& line) override
    {
        if (line != "OK")
            return false;
        if (!takeOwedReply(line))
            setFinished();
        return true;
    }

private:
    QByteArray m_request;
};

// Returns a command without a parent; the engine becomes its parent when send() accepts it. A kind
// not named here falls through to the firmware line, which is how "S19" gets its command, so a
// misspelt kind would silently test that one.
Command* makeCommand(const QString& kind)
{
    if (kind == "SJ")
        return new CommandEchoSJ;
    if (kind == "SW9")
        return new CommandSW9(true, 1);
    if (kind == "loader")
        return new CommandSimple("Sfirmwupd\r\n", "Mfirmwupd", false);
    // With true as its last argument the command finishes as soon as it is written, so it needs no
    // expected reply; the "loader" command above passes false and waits for its reply.
    if (kind == "write-only")
        return new CommandSimple("Sgo\r\n", QByteArray(), true);
    auto* line = new CommandSendFwLineS19;
    line->setLine("S1130000\r\n");
    return line;
}

// A serial link on a simulated device, driven by one engine.
struct Bench
{
    // Leaves the engine's default reply time and resend count in place unless a test passes its
    // own pair, such as {40, 1} for 40 ms and one resend.
    explicit Bench(CommandEngine::Timings timings = {CommandEngine::kDefaultReplyTimeoutMs,
                                                     CommandEngine::kDefaultResends})
        : engine(timings), link(device.makeLink()), finished(&engine, &CommandEngine::commandFinished)
    {
        engine.setInterface(link, true);
        engine.setLineHandler(&handler);
        engine.setLogger(&log);
    }

    // Succeeds only when interfaceReady arrives after open() has returned, within five scaled
    // seconds; a failing open() skips the wait. A command sent on a link that is not open gets
    // WriteFailed, so tests check this result before they send.
    bool open()
    {
        QSignalSpy ready(&engine, &CommandEngine::interfaceReady);
        return engine.open() && ready.wait(TestSupport::scaledMs(5000));
    }

    // Gives 0 while no command has ended, a value no test expects, so a missing signal cannot pass
    // for a result.
    int lastStatus() const { return finished.isEmpty() ? 0 : finished.last().at(0).toInt(); }

    // The answer to each write of `name` in turn ("" for none), and to the
    // barrier's "PING" (none when empty).
    void answerEach(const QByteArray& name, const ByteList& answers, const ByteList& echo = {})
    {
        // These answers are used up one per write, in order. An empty entry still takes its turn
        // and leaves that write in silence: {"", "OK"} ignores the first write and answers the
        // second.
        for (const QByteArray& answer : answers)
            device.sim.answerNext(name, answer.isEmpty() ? Reply::none() : Reply::lines({answer}));
        // Unlike the queued answers above, this one stays in place for each further "PING".
        if (!echo.isEmpty())
            device.sim.answer("PING", echo);
    }

    // Sends with two resends and waits for its end.
    bool run(Command* command, int timeoutMs)
    {
        // The time is passed on unscaled, so callers scale it first. The longest case here makes
        // five writes, so ten reply times leave room for a slow machine. The count is compared
        // with exactly 1 over the life of the bench, which makes this usable for one command per
        // Bench.
        engine.send(command, nullptr, timeoutMs, 2);
        return QTest::qWaitFor([this] { return finished.count() == 1; }, 10 * timeoutMs);
    }

    ByteList written() const
    {
        // What the device received, in order of arrival and without line ends, so that resends and
        // barrier requests can be compared as one sequence.
        ByteList lines;
        for (const auto& line : device.sim.receivedLines())
            lines << line.data;
        return lines;
    }

    // The order of these members matters. They are built from top to bottom, so the device exists
    // before it makes the link and the engine before the spy attaches to it. They are destroyed in
    // reverse, so the engine, and with it the link it is parent of, goes before the device.
    SimulatedSerialDevice device;
    CommandEngine engine;
    // Not owned here: the engine is its parent. After releaseInterface() has handed it out, the
    // receiver has to delete it.
    CRS232* link;
    LineRecorder handler;
    Logger log;
    QSignalSpy finished;
};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data", so the two
// must be renamed together. Each test builds its own Bench, which keeps scripted answers, counts
// and recorded lines from leaking into the next row.
class TestCommandEngine : public QObject
{
    Q_OBJECT

private slots:
    void cutsLinesOnlyAtCrLf_data();
    void cutsLinesOnlyAtCrLf();
    void commandOutcomes_data();
    void commandOutcomes();
    void resendsUntilTheLastReplyTime();
    void engineDefaultsApplyWhenNotGiven();
    void silenceAfterAReplyNoLongerWantedEndsWithoutResend_data();
    void silenceAfterAReplyNoLongerWantedEndsWithoutResend();
    void aCommandWrittenOnceWaitsOutItsResends_data();
    void aCommandWrittenOnceWaitsOutItsResends();
    void aStopThatTookAnOwedAnswerAsksForAnEchoFirst_data();
    void aStopThatTookAnOwedAnswerAsksForAnEchoFirst();
    void everyOtherWriteOfAnAnsweredStopIsCounted_data();
    void everyOtherWriteOfAnAnsweredStopIsCounted();
    void aCommandThatTookAnOwedAnswerAsksForAnEchoBeforeItsResend_data();
    void aCommandThatTookAnOwedAnswerAsksForAnEchoBeforeItsResend();
    void echoLetsForeignLinesPassUpToItsLimit();
    void extendingKeepsTheResendCount();
    void oneCommandAtATime();
    void failedWritesKeepTheEngineBusy();
    void withoutInterface();
    void releasesItsInterfaceOnlyWhenIdle();
    void logsEveryBlock();
    void boundsAnEndlessLine();
    void unpluggedDeviceClosesTheLinkAtOnce();
};

void TestCommandEngine::cutsLinesOnlyAtCrLf_data()
{
    QTest::addColumn<Reply>("bytes");
    QTest::addColumn<ByteList>("lines");

    // "PAR" has no line end yet, so it must stay in the engine's buffer and not show up as a line.
    QTest::newRow("incomplete tail waits") << Reply::raw("OK\r\nPAR") << ByteList{"OK"};
    // Cut after seven bytes, the reads are "OK\r\nPAR" and "TIAL\r\n": the tail of the first has
    // to be joined with the second to give "PARTIAL".
    QTest::newRow("split tail")
        << Reply::raw("OK\r\nPARTIAL\r\n").splitAt({7}) << ByteList{"OK", "PARTIAL"};
    QTest::newRow("empty line kept") << Reply::raw("A\r\n\r\nB\r\n") << ByteList{"A", "", "B"};
    QTest::newRow("lone LF is no line end") << Reply::raw("X\nY\r\n") << ByteList{"X\nY"};
    QTest::newRow("lone CR is no line end") << Reply::raw("X\rY\r\n") << ByteList{"X\rY"};
    // The first read is "AB\r" and the second "\nCD". The engine must find a line end that spans
    // two reads, and "CD" then waits as an incomplete tail.
    QTest::newRow("CR and LF in separate reads")
        << Reply::raw("AB\r\nCD").splitAt({3}) << ByteList{"AB"};
    QTest::newRow("every byte apart") << Reply::raw("M1\r\n").splitAt({1, 2, 3}) << ByteList{"M1"};
}

void TestCommandEngine::cutsLinesOnlyAtCrLf()
{
    QFETCH(Reply, bytes);
    QFETCH(ByteList, lines);

    Bench bench;
    QVERIFY(bench.open());
    // The pause between the pieces is there to make them arrive as separate reads; sent back to
    // back they could merge, and the split rows would test nothing.
    bench.device.sim.setGapMs(20);
    bench.device.sim.send(bytes);
    QTRY_VERIFY(!bench.device.sim.isSending());
    QTRY_COMPARE(bench.handler.lines, lines);
    // The comparison above stops at the first match. Waiting on and comparing again catches a
    // surplus line that comes later, such as a tail handed over without its line end.
    QTest::qWait(TestSupport::scaledMs(30));
    QCOMPARE(bench.handler.lines, lines);
}

void TestCommandEngine::commandOutcomes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<ByteList>("reply");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("retries");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("requestsSeen");
    QTest::addColumn<ByteList>("unclaimed");

    QTest::newRow("echo answered") << "SJ" << QByteArray("SJ") << ByteList{"MJ"} << 500 << 2 << 1 << 1
                                   << ByteList{};
    // The measurement is claimed and fails the command at once, with no resend. The "MJ" behind it
    // then finds no command waiting and goes to the handler, which is why it is listed as
    // unclaimed.
    QTest::newRow("echo met by a measurement") << "SJ" << QByteArray("SJ") << ByteList{"12.5", "MJ"}
                                               << 500 << 2 << 2 << 1 << ByteList{"MJ"};
    QTest::newRow("error reply fails at once") << "SW9" << QByteArray("SW9") << ByteList{"Msynerr"}
                                               << 500 << 2 << 2 << 1 << ByteList{};
    QTest::newRow("simple waits for its reply")
        << "loader" << QByteArray("Sfirmwupd") << ByteList{"noise", "Mfirmwupd"} << 500 << 2 << 1
        << 1 << ByteList{"noise"};
    // The command is over before the device answers, so the "OK" belongs to nobody and reaches the
    // handler.
    QTest::newRow("simple finished on write") << "write-only" << QByteArray("Sgo") << ByteList{"OK"}
                                              << 500 << 2 << 1 << 1 << ByteList{"OK"};
    QTest::newRow("firmware line f2") << "S19" << QByteArray("S1130000") << ByteList{"f2"} << 500
                                      << 2 << 1 << 1 << ByteList{};
    // The reply is matched by case: "F2" is claimed as a refusal with status 2, where "f2" in the
    // row above confirms the line.
    QTest::newRow("firmware line F2") << "S19" << QByteArray("S1130000") << ByteList{"F2"} << 500
                                      << 2 << 2 << 1 << ByteList{};
    // Two resends make three writes, each followed by 30 ms of silence, and then status 3.
    QTest::newRow("silent device") << "SJ" << QByteArray("SJ") << ByteList{} << 30 << 2 << 3 << 3
                                   << ByteList{};
    QTest::newRow("negative retries mean none") << "SJ" << QByteArray("SJ") << ByteList{} << 30 << -1
                                                << 3 << 1 << ByteList{};
    // Stays at -5 because the test scales only positive times. The command is still written once,
    // then times out at the first chance.
    QTest::newRow("negative timeout means zero") << "SJ" << QByteArray("SJ") << ByteList{} << -5 << 0
                                                 << 3 << 1 << ByteList{};
}

void TestCommandEngine::commandOutcomes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, request);
    QFETCH(ByteList, reply);
    QFETCH(int, timeout);
    QFETCH(int, retries);
    QFETCH(int, status);
    QFETCH(int, requestsSeen);
    QFETCH(ByteList, unclaimed);

    Bench bench;
    QVERIFY(bench.open());
    // With no reply listed nothing is scripted, so the device stays silent and the row runs into
    // its timeouts.
    if (!reply.isEmpty())
        bench.device.sim.answer(request, reply);

    Command* command = makeCommand(kind);
    bool accepted = false;
    // A reply later than its time would be met by a resend, counted below.
    const int replyTimeout = timeout > 0 ? TestSupport::scaledMs(timeout) : timeout;
    QCOMPARE(bench.engine.send(command, &accepted, replyTimeout, retries), int(CommandEngine::Written));
    QVERIFY(accepted);
    // An accepted command becomes a child of the engine, which is why the test may not delete it
    // before taking it back.
    QCOMPARE(command->parent(), &bench.engine);
    if (kind == "write-only")
        QCOMPARE(bench.finished.count(), 1); // before send returned

    QTRY_COMPARE(bench.finished.count(), 1);
    QCOMPARE(bench.lastStatus(), status);
    QVERIFY(command->isFinished());
    // Status 3 exists only in the engine's signal: a command that timed out still reports 1
    // itself, so its own status cannot tell a timeout from a success.
    QCOMPARE(command->status(), status == 3 ? 1 : status);
    QVERIFY(!bench.engine.isBusy());
    // The result code is 2 for the confirmed line and stays 0 for the refused one; for the other
    // kinds the cast gives null and the check is skipped.
    if (auto* fwLine = qobject_cast<CommandSendFwLineS19*>(command))
        QCOMPARE(fwLine->resultCode(), status == 1 ? 2 : 0);

    QTRY_VERIFY(!bench.device.sim.isSending());
    // Leaves time for a wrong second ending or a late resend to show up before the counts are
    // compared.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(bench.finished.count(), 1);
    QTRY_COMPARE(bench.device.sim.count(request), requestsSeen);
    QTRY_COMPARE(bench.handler.lines, unclaimed);
    // A finished command remains with the engine until it is taken back or replaced; taking it
    // here lets the test delete it.
    QCOMPARE(bench.engine.takeCommand(), command);
    delete command;
}

void TestCommandEngine::resendsUntilTheLastReplyTime()
{
    Bench bench;
    QVERIFY(bench.open());
    const int timeout = TestSupport::scaledMs(80);
    bench.engine.send(new CommandEchoSJ, nullptr, timeout, 2);
    QTRY_COMPARE(bench.finished.count(), 1);
    QCOMPARE(bench.lastStatus(), 3);

    const QList<qint64> times = bench.device.sim.times("SJ");
    QCOMPARE(times.size(), 3);
    // Arrivals are stamped when the simulator reads them, so a busy machine
    // that is late with one reading brings the next a little closer.
    const int leastGap = timeout * 3 / 4;
    // With an 80 ms reply time the writes are due at about 0, 80 and 160 ms, and a gap of 60 ms or
    // more is accepted. A resend sent too early would fall below that.
    QVERIFY2(times[1] - times[0] >= leastGap, qPrintable(QString::number(times[1] - times[0])));
    QVERIFY2(times[2] - times[1] >= leastGap, qPrintable(QString::number(times[2] - times[1])));

    // A reply after the command gave up is an ordinary unclaimed line.
    bench.device.sim.sendLine("MJ");
    QTRY_COMPARE(bench.handler.lines, ByteList{"MJ"});
    QCOMPARE(bench.finished.count(), 1);
}

void TestCommandEngine::engineDefaultsApplyWhenNotGiven()
{
    // The send() below names neither a time nor a count, so it must fall back on these 40 ms and
    // one resend, giving two writes.
    Bench bench({40, 1});
    QVERIFY(bench.open());
    QElapsedTimer clock;
    clock.start();
    bench.engine.send(new CommandEchoSJ, nullptr);
    QTRY_COMPARE(bench.finished.count(), 1);
    QCOMPARE(bench.lastStatus(), 3);
    // Two reply times of 40 ms less 5 ms for timers that fire slightly early: at least 75 ms must
    // pass.
    QVERIFY(clock.elapsed() >= 2 * 40 - 5);
    QCOMPARE(bench.device.sim.count("SJ"), 2);
}

void TestCommandEngine::silenceAfterAReplyNoLongerWantedEndsWithoutResend_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<int>("writes");
    // Each of the three writes is answered by "part", which extends the reply time but does not
    // finish the command, so silence follows each time until both resends are spent.
    QTest::newRow("still wanted: asked again") << false << 3;
    QTest::newRow("no longer wanted: ends") << true << 1;
}

void TestCommandEngine::silenceAfterAReplyNoLongerWantedEndsWithoutResend()
{
    QFETCH(bool, dropped);
    QFETCH(int, writes);
    Bench bench;
    QVERIFY(bench.open());
    bench.device.sim.answer("STREAM", dropped ? ByteList{"part", "DROP"} : ByteList{"part"});
    bench.engine.send(new StreamCommand, nullptr, TestSupport::scaledMs(80), 2);
    QTRY_COMPARE(bench.finished.count(), 1);
    // Both rows end as a timeout; the difference lies only in the number of writes.
    QCOMPARE(bench.lastStatus(), 3);
    QCOMPARE(bench.device.sim.count("STREAM"), writes);
    QVERIFY(!bench.engine.isBusy());
}

void TestCommandEngine::aCommandWrittenOnceWaitsOutItsResends_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<ByteList>("handled");
    const int timeout = TestSupport::scaledMs(80);
    // With an 80 ms reply time the answer comes after 120 ms: past the first reply time, where an
    // ordinary command would have been resent, but well inside the 240 ms of all three.
    QTest::newRow("answered after its first reply time") << Reply::lines({"OK"}, timeout * 3 / 2)
                                                         << 1 << ByteList{};
    QTest::newRow("confirmed by a line of what it started, which the handler gets too")
        << Reply::lines({"RAN", "OK"}, timeout * 3 / 2) << 1 << ByteList{"RAN", "OK"};
    QTest::newRow("silent: times out after all its reply times") << Reply::none() << 3
                                                                 << ByteList{};
}

void TestCommandEngine::aCommandWrittenOnceWaitsOutItsResends()
{
    QFETCH(Reply, reply);
    QFETCH(int, status);
    QFETCH(ByteList, handled);
    Bench bench;
    QVERIFY(bench.open());
    bench.device.sim.answerWith("START", reply);
    const int timeout = TestSupport::scaledMs(80);
    QElapsedTimer clock;
    clock.start();
    bench.engine.send(new OnceCommand, nullptr, timeout, 2);
    QTRY_COMPARE_WITH_TIMEOUT(bench.finished.count(), 1, 10 * timeout);
    QCOMPARE(bench.lastStatus(), status);
    // Three reply times of 80 ms less 5 ms of slack: giving up before 235 ms would mean that the
    // unused resends were not waited out.
    if (status == 3)
        QVERIFY(clock.elapsed() >= 3 * timeout - 5);
    QTRY_COMPARE(bench.handler.lines, handled);
    QCOMPARE(bench.device.sim.count("START"), 1);
}

void TestCommandEngine::aStopThatTookAnOwedAnswerAsksForAnEchoFirst_data()
{
    QTest::addColumn<ByteList>("stopAnswers");  // to each write in turn; "" none
    QTest::addColumn<ByteList>("echoAnswer");
    QTest::addColumn<int>("status");
    QTest::addColumn<ByteList>("wire");
    QTest::addColumn<ByteList>("handled");
    const QByteArray stop = "STOP";
    const QByteArray ping = "PING";
    // Two writes meet silence and the third gets "OK", which is booked as the owed reply. With the
    // resends spent, "PING" goes out; "PONG" shows that nothing older is still on its way, so the
    // "OK" to the fourth "STOP" can only be its own.
    QTest::newRow("its last write's answer taken for the owed one: confirmed after the echo")
        << ByteList{"", "", "OK", "OK"} << ByteList{"PONG"} << 1
        << ByteList{stop, stop, stop, ping, stop} << ByteList{};
    // The "OK" arrives while the echo is awaited, so it goes to the handler and leaves the command
    // open. "PONG" still earns one more "STOP", and the silence after that one gives status 3.
    QTest::newRow("an answer before the echo confirms nothing")
        << ByteList{"", "", "OK", ""} << ByteList{"OK", "PONG"} << 3
        << ByteList{stop, stop, stop, ping, stop} << ByteList{"OK"};
    QTest::newRow("no echo: it fails") << ByteList{"", "", "OK"} << ByteList{} << 3
                                       << ByteList{stop, stop, stop, ping} << ByteList{};
    // One reply is owed here as well, but no "OK" came that could have been booked wrongly, so the
    // echo would settle nothing and the command ends after its three writes.
    QTest::newRow("nothing taken for an owed answer: no echo")
        << ByteList{"", "", ""} << ByteList{} << 3 << ByteList{stop, stop, stop} << ByteList{};
}

// A stop whose tries are used up after a line was taken for an answer owed
// by another may have had its own answer: it fails only once the device,
// which answers in order, has echoed and left its last write unanswered.
void TestCommandEngine::aStopThatTookAnOwedAnswerAsksForAnEchoFirst()
{
    QFETCH(ByteList, stopAnswers);
    QFETCH(ByteList, echoAnswer);
    QFETCH(int, status);
    QFETCH(ByteList, wire);
    QFETCH(ByteList, handled);
    Bench bench;
    QVERIFY(bench.open());
    bench.answerEach("STOP", stopAnswers, echoAnswer);
    auto* command = new OkCommand("STOP");
    // One reply is owed, with a deadline of 60 s that cannot run out during the test. It is set
    // before the command is sent, so the first "OK" already counts against it.
    command->setOwedReplies({OwedReply{QDeadlineTimer(60000)}});
    QVERIFY(bench.run(command, TestSupport::scaledMs(80)));
    QCOMPARE(bench.lastStatus(), status);
    QTRY_COMPARE(bench.written(), wire);
    QCOMPARE(bench.handler.lines, handled);
}

void TestCommandEngine::everyOtherWriteOfAnAnsweredStopIsCounted_data()
{
    QTest::addColumn<int>("presses");     // written again at once, for new presses
    QTest::addColumn<ByteList>("answers"); // to each write in turn; "" none
    QTest::addColumn<int>("resends");      // writes up to the last silence
    QTest::addColumn<int>("earlyWrites");  // writes after it, before the answered one
    // In each row the two counts add up to the writes less the answered one. Here two writes went
    // out and the second was answered, so one resend is counted and no early write.
    QTest::newRow("resent after a silence") << 0 << ByteList{"", "OK"} << 1 << 0;
    // The second write follows at once, the third after a silence. That silence moves the early
    // write into the resend count, giving 2 and 0 rather than 1 and 1.
    QTest::newRow("written again for a press, then resent after a silence")
        << 1 << ByteList{"", "", "OK"} << 2 << 0;
    QTest::newRow("written again for a press, answered before a silence")
        << 1 << ByteList{"", "OK"} << 0 << 1;
}

// The device answers in order: a stop answered at its last write owes the
// answers of all its other writes, which the runner waits for after it
// (a write again for a press is no less owed once a silence followed it).
void TestCommandEngine::everyOtherWriteOfAnAnsweredStopIsCounted()
{
    QFETCH(int, presses);
    QFETCH(ByteList, answers);
    QFETCH(int, resends);
    QFETCH(int, earlyWrites);
    Bench bench;
    QVERIFY(bench.open());
    bench.answerEach("STOP", answers);
    const int timeout = TestSupport::scaledMs(80);
    bench.engine.send(new OkCommand("STOP"), nullptr, timeout, 2);
    // Has to follow send() directly: it writes the current command again without waiting for a
    // silence, so a command must be in progress.
    for (int i = 0; i < presses; ++i)
        QVERIFY(bench.engine.writeAgain());
    QTRY_COMPARE_WITH_TIMEOUT(bench.finished.count(), 1, 10 * timeout);
    QCOMPARE(bench.lastStatus(), 1);
    QCOMPARE(bench.device.sim.count("STOP"), answers.size());
    // Still readable after the end, because the command has not been taken back from the engine.
    QCOMPARE(bench.engine.resendsOfCurrent(), resends);
    QCOMPARE(bench.engine.earlyWritesOfCurrent(), earlyWrites);
}

void TestCommandEngine::aCommandThatTookAnOwedAnswerAsksForAnEchoBeforeItsResend_data()
{
    QTest::addColumn<int>("owed");
    QTest::addColumn<ByteList>("answers"); // to each "SET" in turn; "" none
    QTest::addColumn<ByteList>("echoAnswer");
    QTest::addColumn<int>("status");
    QTest::addColumn<ByteList>("wire");
    QTest::addColumn<int>("resends");
    const QByteArray set = "SET";
    const QByteArray ping = "PING";
    // The first "OK" is booked as the owed reply and silence follows. "PONG" proves that the first
    // "SET" has no answer outstanding, so the second one starts afresh and the resend count stays
    // 0.
    QTest::newRow("its own answer taken for the owed one: written again after the echo, owing none")
        << 1 << ByteList{"OK", "OK"} << ByteList{"PONG"} << 1 << ByteList{set, ping, set} << 0;
    QTest::newRow("nothing taken for an owed answer: resent at once")
        << 0 << ByteList{"", "OK"} << ByteList{} << 1 << ByteList{set, set} << 1;
    // Without "PONG" it stays open whether the first "SET" was answered, so it is not written
    // again and the command ends with status 3.
    QTest::newRow("no echo: it times out") << 1 << ByteList{"OK"} << ByteList{} << 3
                                           << ByteList{set, ping} << 0;
}

// An answer taken for one owed may have been the command's own (the owed
// one lost): resent blindly, its next answer would leave one owed that never
// comes, and the next command would take its own answer for it in turn.
void TestCommandEngine::aCommandThatTookAnOwedAnswerAsksForAnEchoBeforeItsResend()
{
    QFETCH(int, owed);
    QFETCH(ByteList, answers);
    QFETCH(ByteList, echoAnswer);
    QFETCH(int, status);
    QFETCH(ByteList, wire);
    QFETCH(int, resends);
    Bench bench;
    QVERIFY(bench.open());
    bench.answerEach("SET", answers, echoAnswer);
    auto* command = new OkCommand("SET");
    QList<OwedReply> owedReplies;
    for (int i = 0; i < owed; ++i)
        owedReplies << OwedReply{QDeadlineTimer(60000)};
    command->setOwedReplies(owedReplies);
    QVERIFY(bench.run(command, TestSupport::scaledMs(80)));
    QCOMPARE(bench.lastStatus(), status);
    QCOMPARE(bench.written(), wire);
    // The count matters only for a confirmed command, whose other writes may still be answered;
    // for the timed-out row it is not compared.
    if (status == 1)
        QCOMPARE(bench.engine.resendsOfCurrent(), resends);
}

void TestCommandEngine::echoLetsForeignLinesPassUpToItsLimit()
{
    Bench bench;
    QVERIFY(bench.open());

    // Limit 3: two foreign lines reach the line handler, the third fails the echo.
    bench.device.sim.answer("PING", {"a", "b", "c", "PONG"});
    bench.engine.send(new PingCommand(3), nullptr, TestSupport::scaledMs(500), 0);
    QTRY_COMPARE(bench.finished.count(), 1);
    QCOMPARE(bench.lastStatus(), 2);
    // "c" is missing because the command claims the line that fails it; "PONG" comes after the end
    // and is therefore nobody's.
    QTRY_COMPARE(bench.handler.lines, (ByteList{"a", "b", "PONG"}));
    delete bench.engine.takeCommand();

    // After a resend the first foreign line fails it, whatever its limit.
    bench.handler.lines.clear();
    // Used up by the first write, so the scripted "x" and "PONG" meet the resend.
    bench.device.sim.answerNext("PING", Reply::none());
    bench.device.sim.answer("PING", {"x", "PONG"});
    // Long enough that the resend's answer comes in time on a busy machine.
    bench.engine.send(new PingCommand(3), nullptr, TestSupport::scaledMs(500), 1);
    QTRY_COMPARE(bench.finished.count(), 2);
    QCOMPARE(bench.lastStatus(), 2);
    // Counts both commands: one write from the first and two from the second.
    QCOMPARE(bench.device.sim.count("PING"), 3);
    QTRY_COMPARE(bench.handler.lines, ByteList{"PONG"});
}

void TestCommandEngine::extendingKeepsTheResendCount()
{
    Bench bench;
    QVERIFY(bench.open());

    // Each taken line restarts the reply time: a slow stream still succeeds.
    bench.device.sim.answerWith("STREAM", Reply::lines({"part", "part", "part", "END"}).splitAt({6, 12, 18}));
    // "part\r\n" is six bytes, so the cuts at 6, 12 and 18 send one line at a time. With 150 ms
    // between them "END" comes some 450 ms after the first, later than a single unscaled reply
    // time of 350 ms, and there is no resend to fall back on.
    bench.device.sim.setGapMs(150);
    bench.engine.send(new StreamCommand, nullptr, TestSupport::scaledMs(350), 0);
    QTRY_COMPARE(bench.finished.count(), 1);
    QCOMPARE(bench.lastStatus(), 1);
    QCOMPARE(bench.device.sim.count("STREAM"), 1);
    delete bench.engine.takeCommand();

    // Silent first, answered after the one resend, then silent: extending
    // must not hand out a fresh set of resends.
    bench.device.sim.clearReceived();
    bench.device.sim.answerNext("STREAM", Reply::none());
    bench.device.sim.answer("STREAM", {"part"});
    bench.engine.send(new StreamCommand, nullptr, 60, 1);
    QTRY_COMPARE(bench.finished.count(), 2);
    QCOMPARE(bench.lastStatus(), 3);
    QTest::qWait(TestSupport::scaledMs(150));
    // The first write meets silence, the second gets "part", and the extended time runs out. A
    // third write would mean that the claimed line had renewed the resend.
    QCOMPARE(bench.device.sim.count("STREAM"), 2);
    QCOMPARE(bench.finished.count(), 2);
}

void TestCommandEngine::oneCommandAtATime()
{
    Bench bench;
    QVERIFY(bench.open());
    // The delay of 50 ms keeps the first command unanswered while the second one is offered.
    bench.device.sim.answer("SJ", {"MJ"}, 50);

    auto first = new CommandEchoSJ;
    QCOMPARE(bench.engine.send(first, nullptr, TestSupport::scaledMs(500), 0), int(CommandEngine::Written));
    QVERIFY(bench.engine.isBusy());

    // May live on the stack because a refused command is not adopted; the engine would otherwise
    // hold a child it cannot delete.
    CommandEchoSJ second;
    // Starts as the opposite of the expected value, so the check shows that send() really wrote to
    // it.
    bool accepted = true;
    QCOMPARE(bench.engine.send(&second, &accepted, 500, 0), int(CommandEngine::Busy));
    QVERIFY(!accepted);
    QVERIFY(second.parent() == nullptr);

    QTRY_COMPARE(bench.finished.count(), 1);
    QCOMPARE(bench.lastStatus(), 1);

    // A finished command is replaced without being taken back; it stays a child.
    auto third = new CommandEchoSJ;
    QCOMPARE(bench.engine.send(third, &accepted, TestSupport::scaledMs(500), 0), int(CommandEngine::Written));
    QVERIFY(accepted);
    QCOMPARE(first->parent(), &bench.engine);
    QTRY_COMPARE(bench.finished.count(), 2);
    QCOMPARE(bench.engine.takeCommand(), third);
    delete third;
}

void TestCommandEngine::failedWritesKeepTheEngineBusy()
{
    Bench bench;
    QVERIFY(bench.open());

    // A link closed under a command fails it there and then: no reply can
    // come, and no resend is waited for.
    QCOMPARE(bench.engine.send(new CommandEchoSJ, nullptr, TestSupport::scaledMs(5000), 1),
             int(CommandEngine::Written));
    bench.link->close();
    // Compared without waiting: the command must have ended before close() returns.
    QCOMPARE(bench.finished.count(), 1);
    QCOMPARE(bench.lastStatus(), 2);
    QVERIFY(!bench.engine.isBusy());
    delete bench.engine.takeCommand();
    CommandEchoSJ other;

    // A new command that cannot be written is busy until taken back, even
    // right after a command that timed out ...
    QVERIFY(bench.open());
    bench.engine.send(new CommandEchoSJ, nullptr, 20, 0);
    QTRY_COMPARE(bench.finished.count(), 2);
    QCOMPARE(bench.lastStatus(), 3);
    bench.link->close();
    auto* unsent = new CommandEchoSJ;
    bool accepted = false;
    QCOMPARE(bench.engine.send(unsent, &accepted, 50, 2), int(CommandEngine::WriteFailed));
    // Accepted although the write failed: the command now belongs to the engine and blocks it
    // until takeCommand(), and no commandFinished tells the caller so. The caller has to look at
    // the returned WriteFailed.
    QVERIFY(accepted);
    QVERIFY(bench.engine.isBusy());
    QCOMPARE(bench.engine.send(&other, nullptr, 50, 0), int(CommandEngine::Busy));
    QCOMPARE(bench.engine.takeCommand(), unsent);
    QVERIFY(!bench.engine.isBusy());
    delete unsent;

    // ... and the reply timer of an answered command, still running, does not
    // act on it.
    QVERIFY(bench.open());
    bench.device.sim.answer("SJ", {"MJ"});
    bench.engine.send(new CommandEchoSJ, nullptr, TestSupport::scaledMs(150), 0);
    QTRY_COMPARE(bench.finished.count(), 3);
    QCOMPARE(bench.lastStatus(), 1);
    bench.link->close();
    unsent = new CommandEchoSJ;
    QCOMPARE(bench.engine.send(unsent, nullptr, 50, 2), int(CommandEngine::WriteFailed));
    // Outlasts the 150 ms reply time of the answered command, so its old timer has had its chance
    // to end or resend the unsent one.
    QTest::qWait(TestSupport::scaledMs(250));
    QCOMPARE(bench.finished.count(), 3);
    QVERIFY(!unsent->isFinished());
    QVERIFY(bench.engine.isBusy());
    QCOMPARE(bench.engine.takeCommand(), unsent);
    delete unsent;
}

void TestCommandEngine::withoutInterface()
{
    CommandEngine engine;
    CommandEchoSJ command;
    bool accepted = true;
    QCOMPARE(engine.send(&command, &accepted), int(CommandEngine::NoInterface));
    QVERIFY(!accepted);
    QVERIFY(!engine.open());
    QVERIFY(!engine.write("x"));
    const auto released = engine.releaseInterface();
    QCOMPARE(released.first, int(CommandEngine::ReleaseNoInterface));
    QVERIFY(released.second == nullptr);
    // Without a link the engine still returns a settings object that can be asked; it merely
    // reports nothing as available.
    QVERIFY(!engine.interfaceSettings()->available(0).toBool());
}

void TestCommandEngine::releasesItsInterfaceOnlyWhenIdle()
{
    Bench bench;
    QVERIFY(bench.open());
    QCOMPARE(bench.link->parent(), &bench.engine);
    QCOMPARE(bench.engine.interfaceSettings()->get(0), QVariant(9600));

    bench.engine.send(new CommandEchoSJ, nullptr, TestSupport::scaledMs(500), 0);
    auto busy = bench.engine.releaseInterface();
    // A link in use is not handed out: the caller gets a null pointer and the engine keeps the
    // link, so the reply sent below still arrives.
    QCOMPARE(busy.first, int(CommandEngine::ReleaseBusy));
    QVERIFY(busy.second == nullptr);

    bench.device.sim.sendLine("MJ");
    QTRY_COMPARE(bench.finished.count(), 1);
    auto released = bench.engine.releaseInterface();
    QCOMPARE(released.first, int(CommandEngine::Released));
    QCOMPARE(released.second, static_cast<CInterface*>(bench.link));
    // Ownership passes to the caller on release. Declared after the bench, this pointer is
    // destroyed first, so the link is gone before the simulated device it is connected to.
    std::unique_ptr<CInterface> owned(released.second);
    QVERIFY(owned->parent() == nullptr);
    QVERIFY(!bench.engine.interfaceSettings()->get(0).isValid());

    // The released link no longer feeds the engine.
    bench.device.sim.sendLine("late");
    QTest::qWait(TestSupport::scaledMs(60));
    QVERIFY(bench.handler.lines.isEmpty());
    // The command gets the engine as its parent up front, since a refused send() does not adopt it
    // and nobody else would delete it.
    QCOMPARE(bench.engine.send(new CommandEchoSJ(&bench.engine), nullptr), int(CommandEngine::NoInterface));
}

void TestCommandEngine::logsEveryBlock()
{
    Bench bench;
    QVERIFY(bench.open());
    // Splits the reply into "M" and "J\r\n". The log is expected to hold the blocks as they were
    // read, not the assembled line, so this one reply makes two records.
    bench.device.sim.answerWith("SJ", Reply::lines({"MJ"}).splitAt({1}));
    bench.engine.send(new CommandEchoSJ, nullptr, TestSupport::scaledMs(500), 0);
    QTRY_COMPARE(bench.finished.count(), 1);
    QVERIFY(bench.engine.writeRaw("RAW"));

    QList<LogRecord> records;
    while (bench.log.hasData())
        records << bench.log.takeFirst();
    // Checked before the loop, which indexes the expected list by the number of records and would
    // run past its end if there were more than four.
    QCOMPARE(records.size(), 4);
    const QString description = bench.link->description();
    const QList<QPair<bool, QByteArray>> expected{
        {false, "SJ\r\n"}, {true, "M"}, {true, "J\r\n"}, {false, "RAW"}};
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(records[i].incoming, expected[i].first);
        QCOMPARE(records[i].data, expected[i].second);
        QCOMPARE(records[i].interface, description);
        QCOMPARE(records[i].date, QDate::currentDate());
    }
}

void TestCommandEngine::boundsAnEndlessLine()
{
    Bench bench;
    QVERIFY(bench.open());
    const int limit = CommandEngine::kMaxIncompleteLineBytes;
    QByteArray garbage(2 * limit, 'g');
    // Puts digits among the equal bytes at steps of 997, beginning with 0, 7, 4, so that the kept
    // part differs from a slice shifted by a few bytes. Uniform filling would hide which end was
    // dropped.
    for (int i = 0; i < garbage.size(); i += 997)
        garbage[i] = char('0' + i % 10);
    // Four pieces of half the limit each: the buffer is full after the second, and the last two
    // must push out the oldest bytes.
    bench.device.sim.send(Reply::raw(garbage).splitAt({limit / 2, limit, 3 * limit / 2}));
    QTRY_VERIFY(!bench.device.sim.isSending());
    QTest::qWait(TestSupport::scaledMs(50));

    // The oldest bytes went; the line handler still works after the flood.
    bench.device.sim.send(Reply::raw("\r\nOK\r\n"));
    QTRY_COMPARE(bench.handler.lines.size(), 2);
    // The flood had no line end, so its kept tail becomes a line only with the CR LF sent above,
    // and it is exactly as long as the limit.
    QCOMPARE(bench.handler.lines.at(0), garbage.right(limit));
    QCOMPARE(bench.handler.lines.at(1), QByteArray("OK"));
}

void TestCommandEngine::unpluggedDeviceClosesTheLinkAtOnce()
{
    Bench bench;
    QVERIFY(bench.open());
    QSignalSpy disconnected(&bench.engine, &CommandEngine::interfaceDisconnected);
    // Far longer than the wait below: only the port's errors can end it in time.
    const int replyTimeMs = TestSupport::scaledMs(20000);
    QCOMPARE(bench.engine.send(new CommandEchoSJ, nullptr, replyTimeMs, 1),
             int(CommandEngine::Written));
    bench.device.pty.unplug();
    QTRY_COMPARE(disconnected.count(), 1);
    // By the time interfaceDisconnected is seen, the link must be closed and the command ended, so
    // these checks do not wait. The command ends as failed, not timed out, and its resend is not
    // used.
    QCOMPARE(bench.link->state(), InterfaceClosed);
    QCOMPARE(bench.finished.count(), 1);
    QCOMPARE(bench.lastStatus(), int(CommandEngine::Failed));
    QVERIFY(!bench.engine.isBusy());
}

// Runs the tests with a QCoreApplication: the timers and signals need its event loop, but no
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestCommandEngine)
#include "tst_commandengine.moc"
