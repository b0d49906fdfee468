#include "app/communication/controllers/ManualStream.h"
#include "tests/support/PhaseTableRows.h"

#include <QTest>

using Ryn::Stand::ManualStream;
using P = ManualStream::Phase;
using E = ManualStream::Event;

Q_DECLARE_METATYPE(ManualStream::Phase)
Q_DECLARE_METATYPE(ManualStream::Event)

namespace {

template <typename T>
bool among(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool stopping(P phase)
{
    return among(phase, {P::Stopping, P::StoppingAfterFailedStart});
}

bool owesStop(P phase)
{
    return among(phase, {P::StartingStopOwed, P::RestartingStopOwed, P::ListeningStopOwed});
}

// During a force stop from manual mode: its Stop() dropped the start then on
// its way, and a start asked since waits behind it, StartSending() unwritten
// (a stop then withdraws it); manual mode never shows a stream that is off.
// A stream the connection left on is Ready's, which no force stop returns to it.
bool forceStopMeets(P phase)
{
    return !among(phase, {P::Off, P::Starting, P::StartingStopOwed, P::RestartingStopOwed,
                          P::LeftOn});
}

// Which events the controller can bring in a phase: its guards, as the
// stand's operations allow them.
bool comes(P from, E event)
{
    switch (event) {
    // A first start from Ready, or the doubted stream asked for again.
    case E::StartAsked: return among(from, {P::Off, P::Doubted, P::LeftOn});
    // The connection's opening, which only a link's end precedes.
    case E::OpeningEndRefused: return from == P::Off;
    case E::StopAskedBeforeStartSent: return among(from, {P::Starting, P::Restarting});
    // A stop owed exists only while a force stop is on its way; manual mode
    // ends as the stream does.
    case E::StopAsked:
        return !among(from, {P::Off, P::ListeningStopOwed});
    case E::StartConfirmed:
    case E::StartFailedAfterWrite: return ManualStream::starting(from);
    // Nothing confirms a start that a force stop has not dropped.
    case E::StartConfirmedDuringForceStop: return false;
    // An owed stop was asked after the write.
    case E::StartFailed: return among(from, {P::Starting, P::Restarting});
    case E::StopSendingConfirmed:
    case E::StopSendingRefused:
    case E::StopSendingUnanswered:
    case E::StopSendingDropped: return stopping(from);
    // A start asked during it is withdrawn instead. Only the manual panel's
    // leaving asks for a stop during a force stop, and over a doubted
    // stream the panel is shown only to ask for the stream again.
    case E::StopAskedDuringForceStop:
        return forceStopMeets(from) && !among(from, {P::Restarting, P::Doubted});
    case E::ForceStopEnded: return forceStopMeets(from);
    case E::Disconnected: return true;
    }
    return false;
}

} // namespace

class TestManualStream : public QObject
{
    Q_OBJECT
private slots:
    void everyPair_data();
    void everyPair();
    void namedCells_data();
    void namedCells();
    void refusedEventIsLoggedAndChangesNothing();
    void describePrintsEveryRow();
};

void TestManualStream::everyPair_data()
{
    PhaseTableRows::addEveryPair<ManualStream>();
}

void TestManualStream::everyPair()
{
    QFETCH(P, from);
    QFETCH(E, event);
    const auto step = ManualStream::transition(from, event);
    QCOMPARE(bool(step), comes(from, event));
    if (!step)
        return;
    const P to = step->to;
    const quint32 actions = step->actions;
    if (event == E::Disconnected) {
        QCOMPARE(to, P::Off);
        QCOMPARE(actions, quint32(0));
        return;
    }
    // Only a start asks for the stream, and every start does.
    QCOMPARE(bool(actions & ManualStream::QueueStart), event == E::StartAsked);
    if (event == E::StartAsked)
        QVERIFY(ManualStream::starting(to));
    // StopSending() goes out exactly when the stream starts to stop (or its
    // own, given up for a stop, is needed still).
    QCOMPARE(bool(actions & ManualStream::QueueStopSending),
             stopping(to) && (!stopping(from) || event == E::StopSendingDropped));
    // Ready comes exactly when the stream has ended.
    QCOMPARE(bool(actions & ManualStream::SettleReady), to == P::Off && from != P::Off);
    // The stream ends only by the stand's answer to its end, or by a start
    // that never wrote StartSending() over a stream that was not streaming.
    if (to == P::Off && from != P::Off)
        QVERIFY(stopping(from) || (from == P::Starting && event == E::StartFailed));
    // A refused end is told, and leaves the stream in doubt; nothing else does.
    QCOMPARE(bool(actions & ManualStream::TellStopRefused),
             ManualStream::doubted(to) && !ManualStream::doubted(from));
    // A stop owed is carried out, or replaced by a newer start; never forgotten.
    if (owesStop(from))
        QVERIFY(owesStop(to) || stopping(to) || event == E::StartAsked);
    // Only withdrawing a start before its write gives it up.
    QCOMPARE(bool(actions & ManualStream::WithdrawStart),
             event == E::StopAskedBeforeStartSent);
}

void TestManualStream::namedCells_data()
{
    PhaseTableRows::addCellColumns<ManualStream>();
    // A withdrawn start of a doubted stream ends with StopSending(): the
    // stand refused the stream's end and streams on.
    QTest::newRow("withdrawn start of a doubted stream")
        << P::Restarting << E::StartFailed << P::Stopping
        << quint32(ManualStream::QueueStopSending);
    // A stand that would not end its stream at the connection: the manual
    // start goes over it as over a doubted one, and a program's start ends it.
    QTest::newRow("stream left on by the opening")
        << P::Off << E::OpeningEndRefused << P::LeftOn << quint32(0);
    QTest::newRow("manual start over the stream left on")
        << P::LeftOn << E::StartAsked << P::Restarting << quint32(ManualStream::QueueStart);
    QTest::newRow("program start over the stream left on")
        << P::LeftOn << E::StopAsked << P::Stopping << quint32(ManualStream::QueueStopSending);
    // Start on a program page after a refused stream end: the stand is
    // asked again to end it before the run.
    QTest::newRow("program start after a refused end")
        << P::Doubted << E::StopAsked << P::Stopping << quint32(ManualStream::QueueStopSending);
    // The start's failure was told: the refused end of its stream brings Ready.
    QTest::newRow("refused end after a failed start")
        << P::StoppingAfterFailedStart << E::StopSendingRefused << P::Off
        << quint32(ManualStream::SettleReady);
    QTest::newRow("owed stop once the force stop ends")
        << P::ListeningStopOwed << E::ForceStopEnded << P::Stopping
        << quint32(ManualStream::QueueStopSending);
}

void TestManualStream::namedCells()
{
    PhaseTableRows::checkCell<ManualStream>();
}

void TestManualStream::refusedEventIsLoggedAndChangesNothing()
{
    ManualStream stream;
    stream.handle(E::StartAsked);
    stream.handle(E::StartConfirmed);
    QTest::ignoreMessage(QtWarningMsg,
                         "ManualStream: event StartFailed refused in phase Listening");
    QCOMPARE(stream.handle(E::StartFailed), quint32(0));
    QCOMPARE(stream.phase(), P::Listening);
}

void TestManualStream::describePrintsEveryRow()
{
    const QStringList lines = ManualStream::describe().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), PhaseTableRows::listedPairs<ManualStream>());
    QVERIFY(lines.contains(QStringLiteral("Restarting + StartFailed -> Stopping [QueueStopSending]")));
}

QTEST_GUILESS_MAIN(TestManualStream)
#include "tst_manualstream.moc"
