#include "app/communication/controllers/CrossheadMotion.h"
#include "tests/support/PhaseTableRows.h"

#include <QTest>

using Ryn::Stand::CrossheadMotion;
using P = CrossheadMotion::Phase;
using E = CrossheadMotion::Event;

Q_DECLARE_METATYPE(CrossheadMotion::Phase)
Q_DECLARE_METATYPE(CrossheadMotion::Event)

namespace {

bool among(E event, std::initializer_list<E> events)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

// What tells the program the crosshead halted.
bool haltsIt(E event)
{
    return among(event, {E::StopConfirmed, E::RunEnded, E::TransferStarted, E::StoppedOutside});
}

// What sends it where no result tells its end: homing and a reset's return,
// which only a stop halts.
bool sendsItElsewhere(E event)
{
    return among(event, {E::Homing, E::ResetAnswered});
}

// What may have begun a run of the stand's (confirmed, or left unconfirmed),
// which its end halts.
bool mayRunIt(E event)
{
    return among(event, {E::RunStarted, E::StartUnconfirmed, E::FirmwareStopUnconfirmed,
                         E::ConnectedUnstopped});
}

// Which events the controller can bring in a phase.
bool comes(P from, E event)
{
    switch (event) {
    // Results are read for a target only once the stand took it.
    case E::ResultAtTarget: return from == P::TargetTaken;
    // A run's motion begins at the end of a command (a start's, the firmware
    // stop's) or at the opening: a target sent before has had its answer by
    // then, or was dropped for the stop; one sent after sets the phase.
    case E::TargetAnswered: return from != P::MovingForRun;
    // The opening follows the link's end, which left the crosshead at rest.
    case E::ConnectedUnstopped: return from == P::AtRest;
    // An upload begins only at rest, and its transfer only after its stop
    // was confirmed.
    case E::FirmwareStopUnconfirmed:
    case E::TransferStarted: return from == P::AtRest;
    default: return true;
    }
}

} // namespace

class TestCrossheadMotion : public QObject
{
    Q_OBJECT
private slots:
    void everyPair_data();
    void everyPair();
    void namedCells_data();
    void namedCells();
    void targetReachedOnlyOnceTaken();
    void describePrintsEveryRow();
};

void TestCrossheadMotion::everyPair_data()
{
    PhaseTableRows::addEveryPair<CrossheadMotion>();
}

// What every row must do, whatever phase it starts from.
void TestCrossheadMotion::everyPair()
{
    QFETCH(P, from);
    QFETCH(E, event);
    // Each event the controller brings is something the stand told or was
    // asked: never refused.
    const auto step = CrossheadMotion::transition(from, event);
    QCOMPARE(bool(step), comes(from, event));
    if (!step)
        return;
    const bool told = step->actions & CrossheadMotion::TellAtRest;
    // The page's "Ready" / "Stand may be moving" follows every change, and only a change.
    QCOMPARE(bool(step->actions & CrossheadMotion::TellMayMove),
             CrossheadMotion::mayMove(from) != CrossheadMotion::mayMove(step->to));
    if (event == E::RunEnded && from == P::MovingElsewhere) {
        // A run's end is not homing's, nor a reset's return.
        QCOMPARE(step->to, from);
        QVERIFY(!told);
    } else if (haltsIt(event)) {
        // A confirmed stop always leaves the crosshead at rest, and says so.
        QCOMPARE(step->to, P::AtRest);
        QVERIFY(told);
    } else if (event == E::StopRefused) {
        // A refused stop never does.
        QCOMPARE(step->to, from);
        QVERIFY(!told);
    } else if (sendsItElsewhere(event)) {
        QCOMPARE(step->to, P::MovingElsewhere);
        QVERIFY(!told);
    } else if (mayRunIt(event)) {
        // A confirmed start replaces homing; one perhaps begun leaves it.
        QCOMPARE(step->to, from == P::MovingElsewhere && event != E::RunStarted
                               ? P::MovingElsewhere
                               : P::MovingForRun);
        QVERIFY(!told);
    } else if (event == E::TargetSent) {
        QCOMPARE(step->to, P::TargetOnItsWay);
    } else if (event == E::Disconnected) {
        // No link, nothing known: the controller is offline, not at rest.
        QCOMPARE(step->to, P::AtRest);
        QVERIFY(!told);
    } else {
        // An answer or a result never sets the crosshead moving.
        QVERIFY(!CrossheadMotion::mayMove(step->to) || CrossheadMotion::mayMove(from));
        QCOMPARE(told, step->to == P::AtRest && from != P::AtRest);
    }
}

void TestCrossheadMotion::namedCells_data()
{
    PhaseTableRows::addCellColumns<CrossheadMotion>();
    // A stop before a firmware transfer the stand refused leaves "Stand may
    // be moving", whatever the page knew: the stand's own panel may have
    // started the crosshead.
    QTest::newRow("refused stop before firmware") << P::AtRest << E::FirmwareStopUnconfirmed
                                                  << P::MovingForRun
                                                  << quint32(CrossheadMotion::TellMayMove);
    // A stop confirmed when nothing was known to move still voids the manual
    // panel's target.
    QTest::newRow("stop confirmed at rest") << P::AtRest << E::StopConfirmed << P::AtRest
                                            << quint32(CrossheadMotion::TellAtRest);
    // Homing after a target: the target's late answer reaches nothing.
    QTest::newRow("target answered after homing") << P::MovingElsewhere << E::TargetAnswered
                                                  << P::MovingElsewhere << quint32(0);
    // A stop settled by the stand's echo, the target's own answer lost on
    // the way: the stop is confirmed, the target never taken, and the
    // crosshead is at rest all the same.
    QTest::newRow("stop settled by its echo, target unanswered")
        << P::TargetOnItsWay << E::StopConfirmed << P::AtRest
        << quint32(CrossheadMotion::TellAtRest | CrossheadMotion::TellMayMove);
    // A stop the echo showed refused (the refusal its own, not the target's
    // told late): the target the stand took still moves the crosshead.
    QTest::newRow("stop refused by its echo, target taken")
        << P::TargetTaken << E::StopRefused << P::TargetTaken << quint32(0);
    // The Stop() before the link is let go, confirmed beside the controller:
    // the crosshead halted (a program running is paused by the controller).
    QTest::newRow("stop confirmed outside")
        << P::TargetTaken << E::StoppedOutside << P::AtRest
        << quint32(CrossheadMotion::TellAtRest | CrossheadMotion::TellMayMove);
    // The connection's opening stop unconfirmed: every stop button sends Stop().
    QTest::newRow("opening stop unconfirmed") << P::AtRest << E::ConnectedUnstopped
                                              << P::MovingForRun
                                              << quint32(CrossheadMotion::TellMayMove);
    // Seed 850027: homing asked while a start answered too late had begun
    // a run; that run's end is not homing's.
    QTest::newRow("a run's end while homing") << P::MovingElsewhere << E::RunEnded
                                              << P::MovingElsewhere << quint32(0);
    QTest::newRow("a run's start confirmed after homing") << P::MovingElsewhere << E::RunStarted
                                                          << P::MovingForRun << quint32(0);
}

void TestCrossheadMotion::namedCells()
{
    PhaseTableRows::checkCell<CrossheadMotion>();
}

// A result at the target before the stand took it is the crosshead passing
// by, which the controller does not bring (and the table refuses); once
// taken, it is the target reached.
void TestCrossheadMotion::targetReachedOnlyOnceTaken()
{
    const char* refused = "CrossheadMotion: event ResultAtTarget refused in phase TargetOnItsWay";
    CrossheadMotion motion;
    QCOMPARE(motion.handle(E::TargetSent), quint32(CrossheadMotion::TellMayMove));
    QTest::ignoreMessage(QtWarningMsg, refused);
    QCOMPARE(motion.handle(E::ResultAtTarget), quint32(0));
    QVERIFY(motion.mayMove());
    motion.handle(E::TargetAnswered);
    motion.handle(E::TargetSent);  // a newer one, not yet taken
    QTest::ignoreMessage(QtWarningMsg, refused);
    QCOMPARE(motion.handle(E::ResultAtTarget), quint32(0));
    QCOMPARE(motion.phase(), P::TargetOnItsWay);
    motion.handle(E::TargetAnswered);
    QCOMPARE(motion.handle(E::ResultAtTarget),
             quint32(CrossheadMotion::TellAtRest | CrossheadMotion::TellMayMove));
    QVERIFY(!motion.mayMove());
}

void TestCrossheadMotion::describePrintsEveryRow()
{
    const QStringList lines = CrossheadMotion::describe().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), PhaseTableRows::listedPairs<CrossheadMotion>());
    QVERIFY(lines.contains(
        QStringLiteral("TargetTaken + ResultAtTarget -> AtRest [TellAtRest TellMayMove]")));
}

QTEST_GUILESS_MAIN(TestCrossheadMotion)
#include "tst_crossheadmotion.moc"
