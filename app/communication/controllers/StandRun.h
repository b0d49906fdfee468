#pragma once

#include "app/communication/controllers/PhaseTable.h"
#include "app/stand/programs/App.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Ryn::Stand {

// A program's run on the stand as the program knows it: starting (a new run
// or the paused one going on), running, stopping, paused, being reset, and
// a run's end the stand reported while a stop was on its way, kept until the
// stop ends. Beside it, whether the stand may hold a paused run this phase
// does not show: only a confirmed Reset() rules that out.
class StandRun
{
public:
    enum class Phase : quint8 {
        Idle,
        Starting,
        // The start that goes on with the paused run.
        Resuming,
        Running,
        Stopping,
        // The stand reported the run's end while the stop was on its way.
        StoppingRunEnded,
        Paused,
        // A reset, named by what its failure or a stop cutting it short
        // returns to.
        ResettingFromIdle,
        ResettingFromRunning,
        ResettingFromPaused,
        // The stand reported the run's end during a force stop.
        EndedDuringForceStop,
    };
    enum class Event : quint8 {
        // A connection: a stand left running is paused by its opening stop.
        Connected,
        StartAsked,
        ResumeAsked,
        StartConfirmed,
        // Refused before anything could begin.
        StartFailed,
        // Dropped for a stop, or written and never answered: a run may have begun.
        StartFailedMayHaveBegun,
        StopAsked,
        StopConfirmed,
        StopRefused,
        // A Stop() sent beside the controller was confirmed, in profile mode.
        StoppedOutside,
        // One the stand did not confirm, the link kept, while a reset it
        // overtook waited for its end.
        StopOutsideUnconfirmed,
        // One confirmed while a reset asked after it still waited behind
        // it: the stop halted the run that reset is to end, not the reset.
        StoppedOutsideBeforeReset,
        RunEnded,
        RunEndedDuringForceStop,
        // Manual mode begins: a paused run may outlast it.
        ManualAsked,
        ResetAsked,
        ResetDone,
        // A late confirmation of a reset a force stop cut short. No row
        // takes it: every stop drops the Reset() queued or on its way.
        ResetDoneAfterCutShort,
        // Refused, its profile not taken, or cut short by a force stop.
        ResetNotDone,
        // Reset() unanswered: the stand may have ended its run or not.
        ResetMayBeDone,
        // Reset() overtaken on its way by a stop.
        ResetMayBeDoneOnItsWay,
        // The force stop asked in profile mode ended, confirmed or refused.
        ForceStopEndedInRun,
        ForceStopRefusedInRun,
        // One asked anywhere else ended.
        ForceStopEndedOutsideRun,
        Disconnected,
    };
    enum Action : quint32 {
        // The run's end: the crosshead is at rest.
        HaltsCrosshead = 1u << 0,
        // The stand ended the run: its run state is told, then Ready, and
        // the page's controls are free.
        EndRun = 1u << 1,
        // A stop ended it: Ready, then its run state is told, and the page's
        // controls are free.
        FinishRun = 1u << 2,
        // The run state is told.
        ShowRunState = 1u << 3,
        // The stand may hold a paused run from now on.
        Doubt = 1u << 4,
        // A confirmed Reset(): it holds none.
        RuleOut = 1u << 5,
        // A reset keeps the run it is to end, for its failure.
        KeepRun = 1u << 6,
        // The run a reset was to end is the run again.
        RestoreRun = 1u << 7,
        // A stop confirmed beside the controller cut the reset short: it
        // ends into Ready, no run left to go back to,
        EndReset = 1u << 8,
        // or into the run it was to end, the stand's still.
        CutReset = 1u << 9,
        // A Reset() left unanswered may have ended the run put back: a start
        // no longer goes on with it, but begins a new run (ending any first).
        ForgetRun = 1u << 10,
    };
    // Whether the stand may hold a paused run the phase does not show.
    enum class Held : quint8 { RuledOut, MayHold };
    enum class HeldEvent : quint8 { Doubted, ResetConfirmed };
    using Step = PhaseStep<Phase>;

    static constexpr int kPhases = 11;
    static constexpr int kEvents = 25;

    static std::optional<Step> transition(Phase from, Event event);
    static std::optional<PhaseStep<Held>> transition(Held from, HeldEvent event);
    // The specified run state each phase shows.
    static quint32 runState(Phase phase);
    static constexpr bool resetting(Phase phase)
    {
        return phase == Phase::ResettingFromIdle || phase == Phase::ResettingFromRunning
            || phase == Phase::ResettingFromPaused;
    }
    // A paused run here: stopped, or being started again.
    static constexpr bool pausedRun(Phase phase)
    {
        return phase == Phase::Paused || phase == Phase::Resuming;
    }
    static QString toString(Phase phase);
    static QString toString(Event event);
    static QString toString(Held held);
    static QString toString(HeldEvent event);
    static QString actionsToString(quint32 actions);
    // Both tables, one row a line.
    static QString describe();

    Phase phase() const { return m_phase; }
    Held held() const { return m_held; }
    bool resetting() const { return resetting(m_phase); }
    App app() const { return m_run.app; }
    // A start of this program and profile goes on with the paused run; so
    // does one pressed again while that start is under way.
    bool resumes(App app, int profile) const
    {
        return pausedRun(m_phase) && app == m_run.app && profile == m_run.profile;
    }
    bool mayHoldPausedRun() const { return pausedRun(m_phase) || m_held == Held::MayHold; }
    // The program and profile of the start or reset just asked for.
    void choose(App app, int profile) { m_run = {app, profile}; }
    // Takes the event's row (logging a refused one), keeps what it tells of
    // a paused run, and returns its actions.
    quint32 handle(Event event);

private:
    struct Choice
    {
        App app = App::Unknown;
        int profile = -1;
    };
    Phase m_phase = Phase::Idle;
    Held m_held = Held::RuledOut;
    Choice m_run;
    Choice m_beforeReset;
};

} // namespace Ryn::Stand
