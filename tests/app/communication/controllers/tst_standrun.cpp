#include "app/communication/controllers/StandRun.h"
#include "tests/support/PhaseTableRows.h"

#include <QTest>

using Ryn::Stand::StandRun;
using P = StandRun::Phase;
using E = StandRun::Event;
using H = StandRun::Held;
using HE = StandRun::HeldEvent;

Q_DECLARE_METATYPE(StandRun::Phase)
Q_DECLARE_METATYPE(StandRun::Event)
Q_DECLARE_METATYPE(StandRun::Held)
Q_DECLARE_METATYPE(StandRun::HeldEvent)

namespace {

template <typename T>
bool among(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A run under way: a start, a run, a stop, or one that ended during a force stop.
bool underWay(P phase)
{
    return among(phase, {P::Starting, P::Resuming, P::Running, P::Stopping, P::StoppingRunEnded,
                         P::EndedDuringForceStop});
}

// What the phase knows of a paused run on the stand, the reset's return included.
bool pausedHere(P phase)
{
    return StandRun::pausedRun(phase) || phase == P::ResettingFromPaused;
}

// What a reset returns to when it is not carried out.
P beforeReset(P phase)
{
    return phase == P::ResettingFromRunning ? P::Running
        : phase == P::ResettingFromPaused   ? P::Paused
                                            : P::Idle;
}

// Which events the controller can bring in a phase: its guards, as the
// stand's operations allow them.
bool comes(P from, E event)
{
    const bool resetting = StandRun::resetting(from);
    const bool starting = among(from, {P::Starting, P::Resuming});
    switch (event) {
    // Only after a disconnection.
    case E::Connected: return from == P::Idle;
    // From Ready: nothing under way, nothing being reset.
    case E::StartAsked:
    case E::ManualAsked: return among(from, {P::Idle, P::Paused});
    case E::ResumeAsked: return from == P::Paused;
    // A force stop drops the start's command as it is asked: no start is
    // under way during one.
    case E::StartConfirmed:
    case E::StartFailed:
    case E::StartFailedMayHaveBegun: return starting;
    case E::StopAsked: return from == P::Running;
    case E::StopConfirmed:
    case E::StopRefused: return among(from, {P::Stopping, P::StoppingRunEnded});
    // In profile mode, which Idle and Paused leave in the step that enters
    // them; a force stop is none.
    case E::StoppedOutside: return !among(from, {P::Idle, P::Paused, P::EndedDuringForceStop});
    // Only over a reset it overtook.
    case E::StopOutsideUnconfirmed: return resetting;
    // Only over a reset asked after it.
    case E::StoppedOutsideBeforeReset: return resetting;
    // Outside a force stop.
    case E::RunEnded: return from != P::EndedDuringForceStop;
    // A plain stop is never under way during a force stop, nor a start.
    case E::RunEndedDuringForceStop:
        return !starting && !among(from, {P::Stopping, P::StoppingRunEnded});
    case E::ResetAsked: return among(from, {P::Idle, P::Running, P::Paused});
    case E::ResetDone:
    case E::ResetNotDone:
    case E::ResetMayBeDone:
    case E::ResetMayBeDoneOnItsWay: return resetting;
    // Every stop drops the Reset() queued or on its way: none is answered
    // after the stop cut its reset short.
    case E::ResetDoneAfterCutShort: return false;
    // The reset the force stop cut short has been put back first. The stop
    // returns to profile mode from a run or a reset during one; a paused
    // run is in Ready, and so is a reset of it once put back.
    case E::ForceStopEndedInRun:
    case E::ForceStopRefusedInRun:
        return !resetting && !starting
            && !among(from, {P::Stopping, P::StoppingRunEnded, P::Paused});
    case E::ForceStopEndedOutsideRun: return among(from, {P::Idle, P::Paused, P::EndedDuringForceStop});
    case E::Disconnected: return true;
    }
    return false;
}

// Whether the row ends the profile mode: Ready, the page's controls free.
bool finishes(P from, E event, P to)
{
    switch (event) {
    case E::StopConfirmed:
    case E::StopRefused: return to != P::Running;
    // Outside a run there is nothing to finish.
    case E::RunEnded: return from != P::Idle && !StandRun::resetting(from) && to == P::Idle;
    case E::StoppedOutside: return among(from, {P::Running, P::ResettingFromRunning});
    // A confirmed force stop of a run always ends it; a refused one only a
    // run that is over.
    case E::ForceStopEndedInRun: return true;
    case E::ForceStopRefusedInRun: return to == P::Idle;
    default: return false;
    }
}

} // namespace

class TestStandRun : public QObject
{
    Q_OBJECT
private slots:
    void everyPair_data();
    void everyPair();
    void everyHeldPair_data();
    void everyHeldPair();
    void namedCells_data();
    void namedCells();
    void startPressedAgainWhileResumingIsThatRun();
    void onlyConfirmedResetRulesOutPausedRun();
    void aRunAfterAnUnansweredResetIsNotResumed_data();
    void aRunAfterAnUnansweredResetIsNotResumed();
    void refusedEventIsLoggedAndChangesNothing();
    void describePrintsEveryRow();
};

void TestStandRun::everyPair_data()
{
    PhaseTableRows::addEveryPair<StandRun>();
}

void TestStandRun::everyPair()
{
    QFETCH(P, from);
    QFETCH(E, event);
    const auto step = StandRun::transition(from, event);
    QCOMPARE(bool(step), comes(from, event));
    if (!step)
        return;
    const P to = step->to;
    const quint32 actions = step->actions;
    if (event == E::Disconnected) {
        // Told even when no run was under way: the controller is offline.
        QCOMPARE(to, P::Idle);
        QCOMPARE(actions, quint32(StandRun::ShowRunState));
        return;
    }
    // Only a confirmed Reset() rules out a paused run.
    QCOMPARE(bool(actions & StandRun::RuleOut),
             among(event, {E::ResetDone, E::ResetDoneAfterCutShort}));
    // A stop ahead of a reset asked after it cuts nothing of that reset:
    // it goes on, to return to the run paused now, if there was one.
    if (event == E::StoppedOutsideBeforeReset) {
        QCOMPARE(to, from == P::ResettingFromIdle ? from : P::ResettingFromPaused);
        QCOMPARE(actions, quint32(0));
    }
    // A paused run known here is never lost without a trace: left otherwise
    // than by the stand's end of it or its start going on, the doubt stays.
    // So a start over a run the stand may hold is no new run until a reset
    // is confirmed.
    if (pausedHere(from) && !pausedHere(to)
        && !among(event, {E::RunEnded, E::RunEndedDuringForceStop, E::StartConfirmed}))
        QVERIFY(actions & (StandRun::Doubt | StandRun::RuleOut));
    // A run's end during a stop is remembered until the stop ends, and the
    // stop's end then leaves no run.
    if (from == P::StoppingRunEnded)
        QCOMPARE(to, among(event, {E::StopConfirmed, E::StopRefused}) ? P::Idle : from);
    if (from == P::EndedDuringForceStop)
        QCOMPARE(to, event == E::ForceStopEndedInRun || event == E::ForceStopRefusedInRun
                             || event == E::ForceStopEndedOutsideRun
                         ? P::Idle
                         : from);
    if (event == E::RunEnded && underWay(from))
        QCOMPARE(to, among(from, {P::Stopping, P::StoppingRunEnded}) ? P::StoppingRunEnded
                                                                     : P::Idle);
    if (event == E::RunEndedDuringForceStop && !StandRun::resetting(from))
        QCOMPARE(to, P::EndedDuringForceStop);
    // The run's end puts the crosshead at rest, during a reset too: a
    // return under way is the motion's to keep.
    QCOMPARE(bool(actions & StandRun::HaltsCrosshead),
             among(event, {E::RunEnded, E::RunEndedDuringForceStop}));
    // A reset ends the run anyway: its return is then no run.
    if (StandRun::resetting(from) && among(event, {E::RunEnded, E::RunEndedDuringForceStop}))
        QCOMPARE(to, P::ResettingFromIdle);
    QCOMPARE(bool(actions & (StandRun::FinishRun | StandRun::EndRun)), finishes(from, event, to));
    // Only the stand's own report ends a run before Ready is told.
    if (actions & StandRun::EndRun)
        QCOMPARE(event, E::RunEnded);
    // A run state that changes is told, but where the text does not show it:
    // manual mode, a force stop.
    if (StandRun::runState(to) != StandRun::runState(from)
        && !among(event, {E::ManualAsked, E::RunEndedDuringForceStop}))
        QVERIFY(actions & (StandRun::ShowRunState | StandRun::FinishRun | StandRun::EndRun));
    // A reset not carried out puts back what it was to end, program and all.
    QCOMPARE(bool(actions & StandRun::KeepRun), event == E::ResetAsked);
    const bool stopCutsReset = among(event, {E::StoppedOutside, E::StopOutsideUnconfirmed})
        && StandRun::resetting(from);
    QCOMPARE(bool(actions & StandRun::RestoreRun),
             among(event, {E::ResetNotDone, E::ResetMayBeDone}) || stopCutsReset);
    // A stop cuts the run short as it would have without the reset.
    if (actions & StandRun::RestoreRun)
        QCOMPARE(to, event == E::StoppedOutside && from == P::ResettingFromRunning
                         ? P::Paused
                         : beforeReset(from));
    // The reset's end is the same row's: Ready with no run left, else the run.
    QCOMPARE(bool(actions & (StandRun::EndReset | StandRun::CutReset)), stopCutsReset);
    if (actions & (StandRun::EndReset | StandRun::CutReset))
        QCOMPARE(bool(actions & StandRun::EndReset), to == P::Idle);
    if (event == E::ResetAsked)
        QCOMPARE(beforeReset(to), from);
    // A reset left unanswered may have ended the run, or not: the run put
    // back is no longer one a start goes on with.
    if (among(event, {E::ResetMayBeDone, E::ResetMayBeDoneOnItsWay}))
        QVERIFY(actions & StandRun::Doubt);
    QCOMPARE(bool(actions & StandRun::ForgetRun), event == E::ResetMayBeDone);
    // The start that goes on with the paused run is asked for only over one.
    if (to == P::Resuming)
        QVERIFY(among(from, {P::Paused, P::Resuming}));
    // A run starts only when the stand confirms it; a reset not carried out
    // puts it back.
    if (to == P::Running)
        QVERIFY(among(from, {P::Starting, P::Resuming, P::Running, P::Stopping})
                || among(event, {E::ResetNotDone, E::ResetMayBeDone, E::StopOutsideUnconfirmed}));
}

void TestStandRun::everyHeldPair_data()
{
    QTest::addColumn<H>("from");
    QTest::addColumn<HE>("event");
    for (H held : {H::RuledOut, H::MayHold})
        for (HE event : {HE::Doubted, HE::ResetConfirmed})
            QTest::addRow("%s + %s", qPrintable(StandRun::toString(held)),
                          qPrintable(StandRun::toString(event)))
                << held << event;
}

void TestStandRun::everyHeldPair()
{
    QFETCH(H, from);
    QFETCH(HE, event);
    const auto step = StandRun::transition(from, event);
    QVERIFY(step);
    QCOMPARE(step->to, event == HE::ResetConfirmed ? H::RuledOut : H::MayHold);
}

void TestStandRun::namedCells_data()
{
    PhaseTableRows::addCellColumns<StandRun>();
    // The Stop() before the link is let go, confirmed beside the controller,
    // pauses a running program as a stop of it would.
    QTest::newRow("confirmStoppedOutside pauses a running program")
        << P::Running << E::StoppedOutside << P::Paused << quint32(StandRun::FinishRun);
    QTest::newRow("run's end while running")
        << P::Running << E::RunEnded << P::Idle
        << quint32(StandRun::HaltsCrosshead | StandRun::EndRun);
    // Seed 710013: a start that ran out of tries, its run ended after the
    // manual page was picked; the stream starting was not to be ended.
    QTest::newRow("a late end outside a run ends no mode")
        << P::Idle << E::RunEnded << P::Idle << quint32(StandRun::HaltsCrosshead);
    QTest::newRow("run's end during a stop")
        << P::Stopping << E::RunEnded << P::StoppingRunEnded
        << quint32(StandRun::HaltsCrosshead);
    QTest::newRow("stop's end after the run ended")
        << P::StoppingRunEnded << E::StopConfirmed << P::Idle
        << quint32(StandRun::FinishRun | StandRun::Doubt);
    QTest::newRow("another program over a paused run")
        << P::Paused << E::StartAsked << P::Starting
        << quint32(StandRun::Doubt | StandRun::ShowRunState);
    QTest::newRow("resume refused") << P::Resuming << E::StartFailed << P::Idle
                                    << quint32(StandRun::Doubt | StandRun::ShowRunState);
    QTest::newRow("reset overtaken on its way")
        << P::ResettingFromPaused << E::ResetMayBeDoneOnItsWay << P::ResettingFromIdle
        << quint32(StandRun::Doubt);
    // A run that ended during a reset refused after it left the status
    // "Stand may be moving" over a stand at rest.
    QTest::newRow("run's end during a reset")
        << P::ResettingFromRunning << E::RunEnded << P::ResettingFromIdle
        << quint32(StandRun::HaltsCrosshead);
    // The Stop() before the link is let go overtook a reset: it left the
    // controller resetting, the loss of the link told as of a moving stand.
    QTest::newRow("the release's stop cuts a reset from Ready")
        << P::ResettingFromIdle << E::StoppedOutside << P::Idle
        << quint32(StandRun::RestoreRun | StandRun::ShowRunState | StandRun::EndReset);
    QTest::newRow("the release's stop cuts a reset during a run")
        << P::ResettingFromRunning << E::StoppedOutside << P::Paused
        << quint32(StandRun::RestoreRun | StandRun::FinishRun | StandRun::CutReset);
    // A close's stop ahead of its question overtook a reset, the stand did
    // not confirm it and the user stayed: the page stayed "Resetting".
    QTest::newRow("an unconfirmed stop beside the controller ends a reset it overtook")
        << P::ResettingFromRunning << E::StopOutsideUnconfirmed << P::Running
        << quint32(StandRun::RestoreRun | StandRun::ShowRunState | StandRun::CutReset);
    // A reset pressed while a close's kept stop was still on its way went
    // out behind it; that stop's end cut it, and its Reset() never went.
    QTest::newRow("a stop ahead of a reset asked after it pauses the run under it")
        << P::ResettingFromRunning << E::StoppedOutsideBeforeReset << P::ResettingFromPaused
        << quint32(0);
    QTest::newRow("force stop refused after the run ended")
        << P::EndedDuringForceStop << E::ForceStopRefusedInRun << P::Idle
        << quint32(StandRun::FinishRun | StandRun::Doubt);
}

void TestStandRun::namedCells()
{
    PhaseTableRows::checkCell<StandRun>();
}

// A start pressed again while the start that goes on with the paused run is
// under way is that run, not a new one.
void TestStandRun::startPressedAgainWhileResumingIsThatRun()
{
    StandRun run;
    run.handle(E::StartAsked);
    run.choose(App::Peak, 3);
    run.handle(E::StartConfirmed);
    run.handle(E::StopAsked);
    run.handle(E::StopConfirmed);
    QVERIFY(run.resumes(App::Peak, 3));
    run.handle(E::ResumeAsked);
    QCOMPARE(StandRun::runState(run.phase()), StandRun::runState(P::Starting));
    QVERIFY(run.resumes(App::Peak, 3));
    QVERIFY(!run.resumes(App::Peak, 4));
    QVERIFY(run.mayHoldPausedRun());
    // Refused, the paused run is still the stand's.
    run.handle(E::StartFailed);
    QCOMPARE(run.phase(), P::Idle);
    QVERIFY(!run.resumes(App::Peak, 3));
    QVERIFY(run.mayHoldPausedRun());
}

void TestStandRun::onlyConfirmedResetRulesOutPausedRun()
{
    StandRun run;
    run.handle(E::Connected);
    QVERIFY(run.mayHoldPausedRun());
    run.handle(E::StartAsked);
    run.choose(App::Cycle, 1);
    run.handle(E::StartConfirmed);
    run.handle(E::RunEnded);
    QVERIFY(run.mayHoldPausedRun());
    // A refused reset puts back the run it was to end, and rules out nothing.
    run.handle(E::ResetAsked);
    run.choose(App::Peak, 2);
    run.handle(E::ResetNotDone);
    QCOMPARE(run.app(), App::Cycle);
    QVERIFY(run.mayHoldPausedRun());
    run.handle(E::ResetAsked);
    run.choose(App::Peak, 2);
    run.handle(E::ResetDone);
    QCOMPARE(run.app(), App::Peak);
    QVERIFY(!run.mayHoldPausedRun());
}

void TestStandRun::aRunAfterAnUnansweredResetIsNotResumed_data()
{
    QTest::addColumn<bool>("paused");  // the reset pressed over a paused run, else a running one
    QTest::newRow("during a run") << false;
    QTest::newRow("over a paused run") << true;
}

// A Reset() the stand never answered may have ended the run: the run put
// back is paused by a stop as before, but a start of it begins a new run
// rather than going on with one the stand may no longer hold, whose results
// would follow the old run's.
void TestStandRun::aRunAfterAnUnansweredResetIsNotResumed()
{
    QFETCH(bool, paused);
    StandRun run;
    run.handle(E::StartAsked);
    run.choose(App::Cycle, 1);
    run.handle(E::StartConfirmed);
    if (paused) {
        run.handle(E::StopAsked);
        run.handle(E::StopConfirmed);
    }
    run.handle(E::ResetAsked);
    run.choose(App::Cycle, 1);
    run.handle(E::ResetMayBeDone);
    QCOMPARE(run.phase(), paused ? P::Paused : P::Running);
    if (!paused) {
        run.handle(E::StopAsked);
        run.handle(E::StopConfirmed);
    }
    QCOMPARE(run.phase(), P::Paused);
    QVERIFY(!run.resumes(App::Cycle, 1));
    QVERIFY(run.mayHoldPausedRun());
}

void TestStandRun::refusedEventIsLoggedAndChangesNothing()
{
    StandRun run;
    QTest::ignoreMessage(QtWarningMsg, "StandRun: event StopConfirmed refused in phase Idle");
    QCOMPARE(run.handle(E::StopConfirmed), quint32(0));
    QCOMPARE(run.phase(), P::Idle);
}

void TestStandRun::describePrintsEveryRow()
{
    const QStringList lines = StandRun::describe().split(QLatin1Char('\n'));
    // The second machine's four rows follow the run's.
    QCOMPARE(lines.size(), PhaseTableRows::listedPairs<StandRun>() + 4);
    QVERIFY(lines.contains(QStringLiteral("Running + StoppedOutside -> Paused [FinishRun]")));
    QVERIFY(lines.contains(QStringLiteral("MayHold + ResetConfirmed -> RuledOut []")));
}

QTEST_GUILESS_MAIN(TestStandRun)
#include "tst_standrun.moc"
