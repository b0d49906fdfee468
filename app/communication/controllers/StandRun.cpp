#include "app/communication/controllers/StandRun.h"

#include <QStringList>

namespace Ryn::Stand {

namespace RunRows {

using P = StandRun::Phase;
using E = StandRun::Event;
constexpr quint32 kNone = 0;
constexpr quint32 kShow = StandRun::ShowRunState;
constexpr quint32 kEnd = StandRun::HaltsCrosshead | StandRun::EndRun;
constexpr quint32 kFinish = StandRun::FinishRun;
constexpr quint32 kHalt = StandRun::HaltsCrosshead;
constexpr quint32 kDoubt = StandRun::Doubt;
constexpr quint32 kOver = StandRun::FinishRun | StandRun::Doubt;
constexpr quint32 kRuleOut = StandRun::RuleOut;
constexpr quint32 kKeep = StandRun::KeepRun;
constexpr quint32 kRestore = StandRun::RestoreRun;
constexpr quint32 kEndReset = StandRun::EndReset;
constexpr quint32 kCutReset = StandRun::CutReset;
constexpr quint32 kForget = StandRun::ForgetRun;

// A pair not listed cannot come from the controller (a stop's answer with
// no stop of the run on its way, a start asked in profile mode, a start's
// answer during a force stop, which drops the start at once): it is refused
// and logged.
constexpr PhaseRow<P, E> kRows[] = {
    // A stand left running is paused by the opening stop.
    {P::Idle, E::Connected, kDoubt, P::Idle},
    {P::Idle, E::StartAsked, kShow, P::Starting},
    {P::Idle, E::ManualAsked, kNone, P::Idle},
    {P::Idle, E::ResetAsked, kKeep | kShow, P::ResettingFromIdle},
    // A late end outside a run only puts the crosshead at rest: the mode
    // the page is in (a manual stream starting, an upload) is not the run's
    // and goes on to its own end.
    {P::Idle, E::RunEnded, kHalt, P::Idle},
    {P::Idle, E::RunEndedDuringForceStop, kHalt, P::EndedDuringForceStop},
    // A reset during a run cut short, after the run ended or its Reset()
    // was overtaken: no run is put back, but the stand may still hold one.
    {P::Idle, E::ForceStopEndedInRun, kOver, P::Idle},
    {P::Idle, E::ForceStopRefusedInRun, kOver, P::Idle},
    {P::Idle, E::ForceStopEndedOutsideRun, kNone, P::Idle},
    {P::Idle, E::Disconnected, kShow, P::Idle},

    {P::Starting, E::StartConfirmed, kShow, P::Running},
    {P::Starting, E::StartFailed, kShow, P::Idle},
    {P::Starting, E::StartFailedMayHaveBegun, kDoubt | kShow, P::Idle},
    {P::Starting, E::RunEnded, kEnd, P::Idle},
    {P::Starting, E::StoppedOutside, kNone, P::Starting},
    {P::Starting, E::Disconnected, kShow, P::Idle},

    {P::Resuming, E::StartConfirmed, kShow, P::Running},
    // The paused run the start was to go on with is still the stand's.
    {P::Resuming, E::StartFailed, kDoubt | kShow, P::Idle},
    {P::Resuming, E::StartFailedMayHaveBegun, kDoubt | kShow, P::Idle},
    {P::Resuming, E::RunEnded, kEnd, P::Idle},
    {P::Resuming, E::StoppedOutside, kNone, P::Resuming},
    {P::Resuming, E::Disconnected, kShow, P::Idle},

    {P::Running, E::StopAsked, kShow, P::Stopping},
    // Halted as a stop of it would have halted it.
    {P::Running, E::StoppedOutside, kFinish, P::Paused},
    {P::Running, E::RunEnded, kEnd, P::Idle},
    {P::Running, E::RunEndedDuringForceStop, kHalt, P::EndedDuringForceStop},
    {P::Running, E::ResetAsked, kKeep | kShow, P::ResettingFromRunning},
    {P::Running, E::ForceStopEndedInRun, kFinish, P::Paused},
    {P::Running, E::ForceStopRefusedInRun, kNone, P::Running},
    {P::Running, E::Disconnected, kShow, P::Idle},

    {P::Stopping, E::StopConfirmed, kFinish, P::Paused},
    {P::Stopping, E::StopRefused, kShow, P::Running},
    // A stop on its way is no pause any more, and is left to end.
    {P::Stopping, E::RunEnded, kHalt, P::StoppingRunEnded},
    {P::Stopping, E::StoppedOutside, kNone, P::Stopping},
    {P::Stopping, E::Disconnected, kShow, P::Idle},

    // The stand holds no paused run unless its end and the stop crossed
    // otherwise than they seem: the next start ends any run first.
    {P::StoppingRunEnded, E::StopConfirmed, kOver, P::Idle},
    {P::StoppingRunEnded, E::StopRefused, kOver, P::Idle},
    {P::StoppingRunEnded, E::RunEnded, kHalt, P::StoppingRunEnded},
    {P::StoppingRunEnded, E::StoppedOutside, kNone, P::StoppingRunEnded},
    {P::StoppingRunEnded, E::Disconnected, kShow, P::Idle},

    // Another program or profile is a new run; the paused one may outlast
    // it until a reset is confirmed.
    {P::Paused, E::StartAsked, kDoubt | kShow, P::Starting},
    {P::Paused, E::ResumeAsked, kShow, P::Resuming},
    {P::Paused, E::ManualAsked, kDoubt, P::Idle},
    {P::Paused, E::ResetAsked, kKeep | kShow, P::ResettingFromPaused},
    {P::Paused, E::RunEnded, kEnd, P::Idle},
    {P::Paused, E::RunEndedDuringForceStop, kHalt, P::EndedDuringForceStop},
    {P::Paused, E::ForceStopEndedOutsideRun, kNone, P::Paused},
    {P::Paused, E::Disconnected, kShow, P::Idle},

    {P::ResettingFromIdle, E::ResetDone, kRuleOut | kShow, P::Idle},
    {P::ResettingFromIdle, E::ResetNotDone, kRestore | kShow, P::Idle},
    {P::ResettingFromIdle, E::ResetMayBeDone, kRestore | kForget | kDoubt | kShow, P::Idle},
    {P::ResettingFromIdle, E::ResetMayBeDoneOnItsWay, kDoubt, P::ResettingFromIdle},
    // The run's end halts the crosshead here too: a Reset() answered before
    // it keeps its return going (CrossheadMotion), one answered after it
    // starts the return anew.
    {P::ResettingFromIdle, E::RunEnded, kHalt, P::ResettingFromIdle},
    {P::ResettingFromIdle, E::RunEndedDuringForceStop, kHalt, P::ResettingFromIdle},
    // The Stop() before the link is let go overtook the reset: it is over.
    {P::ResettingFromIdle, E::StoppedOutside, kRestore | kShow | kEndReset, P::Idle},
    {P::ResettingFromIdle, E::StopOutsideUnconfirmed, kRestore | kShow | kEndReset, P::Idle},
    // The reset goes out behind that stop and ends as any reset does.
    {P::ResettingFromIdle, E::StoppedOutsideBeforeReset, kNone, P::ResettingFromIdle},
    {P::ResettingFromIdle, E::Disconnected, kShow, P::Idle},

    // The stand still holds the run it was to end: only that run resumes.
    {P::ResettingFromRunning, E::ResetDone, kRuleOut | kShow, P::Idle},
    {P::ResettingFromRunning, E::ResetNotDone, kRestore | kShow, P::Running},
    {P::ResettingFromRunning, E::ResetMayBeDone, kRestore | kForget | kDoubt | kShow, P::Running},
    // Overtaken on its way, it may have ended the run: none is put back.
    {P::ResettingFromRunning, E::ResetMayBeDoneOnItsWay, kDoubt, P::ResettingFromIdle},
    // A reset ends the run anyway; one cut short puts back no run that has
    // ended on its own meanwhile.
    {P::ResettingFromRunning, E::RunEnded, kHalt, P::ResettingFromIdle},
    {P::ResettingFromRunning, E::RunEndedDuringForceStop, kHalt, P::ResettingFromIdle},
    // Paused as a stop of the run would have paused it.
    {P::ResettingFromRunning, E::StoppedOutside, kRestore | kFinish | kCutReset, P::Paused},
    // Not confirmed, the stop leaves the run going: the reset is over.
    {P::ResettingFromRunning, E::StopOutsideUnconfirmed, kRestore | kShow | kCutReset, P::Running},
    // The run is paused under the reset still to go out: a failed reset
    // leaves it paused.
    {P::ResettingFromRunning, E::StoppedOutsideBeforeReset, kNone, P::ResettingFromPaused},
    {P::ResettingFromRunning, E::Disconnected, kShow, P::Idle},

    {P::ResettingFromPaused, E::ResetDone, kRuleOut | kShow, P::Idle},
    {P::ResettingFromPaused, E::ResetNotDone, kRestore | kShow, P::Paused},
    {P::ResettingFromPaused, E::ResetMayBeDone, kRestore | kForget | kDoubt | kShow, P::Paused},
    {P::ResettingFromPaused, E::ResetMayBeDoneOnItsWay, kDoubt, P::ResettingFromIdle},
    {P::ResettingFromPaused, E::RunEnded, kHalt, P::ResettingFromIdle},
    {P::ResettingFromPaused, E::RunEndedDuringForceStop, kHalt, P::ResettingFromIdle},
    {P::ResettingFromPaused, E::StoppedOutside, kRestore | kShow | kCutReset, P::Paused},
    {P::ResettingFromPaused, E::StopOutsideUnconfirmed, kRestore | kShow | kCutReset, P::Paused},
    {P::ResettingFromPaused, E::StoppedOutsideBeforeReset, kNone, P::ResettingFromPaused},
    {P::ResettingFromPaused, E::Disconnected, kShow, P::Idle},

    {P::EndedDuringForceStop, E::RunEndedDuringForceStop, kHalt, P::EndedDuringForceStop},
    {P::EndedDuringForceStop, E::ForceStopEndedInRun, kOver, P::Idle},
    {P::EndedDuringForceStop, E::ForceStopRefusedInRun, kOver, P::Idle},
    // From Ready or a load: whatever paused run the stand held has ended.
    {P::EndedDuringForceStop, E::ForceStopEndedOutsideRun, kShow, P::Idle},
    {P::EndedDuringForceStop, E::Disconnected, kShow, P::Idle},
};

constexpr PhaseTable kTable(kRows);

using H = StandRun::Held;
using HE = StandRun::HeldEvent;

// Only a confirmed Reset() rules a paused run out.
constexpr PhaseRow<H, HE> kHeldRows[] = {
    {H::RuledOut, HE::Doubted, kNone, H::MayHold},
    {H::RuledOut, HE::ResetConfirmed, kNone, H::RuledOut},
    {H::MayHold, HE::Doubted, kNone, H::MayHold},
    {H::MayHold, HE::ResetConfirmed, kNone, H::RuledOut},
};

constexpr PhaseTable kHeldTable(kHeldRows);

struct Names
{
    QString operator()(P phase) const { return StandRun::toString(phase); }
    QString operator()(E event) const { return StandRun::toString(event); }
    QString operator()(H held) const { return StandRun::toString(held); }
    QString operator()(HE event) const { return StandRun::toString(event); }
};

} // namespace RunRows

std::optional<StandRun::Step> StandRun::transition(Phase from, Event event)
{
    return RunRows::kTable.find(from, event);
}

std::optional<PhaseStep<StandRun::Held>> StandRun::transition(Held from, HeldEvent event)
{
    return RunRows::kHeldTable.find(from, event);
}

quint32 StandRun::handle(Event event)
{
    const quint32 actions = RunRows::kTable.advance("StandRun", m_phase, event, RunRows::Names{});
    if (actions & Doubt)
        RunRows::kHeldTable.advance("StandRun held", m_held, HeldEvent::Doubted, RunRows::Names{});
    if (actions & RuleOut)
        RunRows::kHeldTable.advance("StandRun held", m_held, HeldEvent::ResetConfirmed,
                                    RunRows::Names{});
    if (actions & KeepRun)
        m_beforeReset = m_run;
    if (actions & RestoreRun)
        m_run = m_beforeReset;
    if (actions & ForgetRun)
        m_run = {};
    return actions;
}

quint32 StandRun::runState(Phase phase)
{
    // The values of HLStandController::RunState.
    switch (phase) {
    case Phase::Idle:
    case Phase::EndedDuringForceStop: return 0;
    case Phase::Starting:
    case Phase::Resuming: return 1;
    case Phase::Running: return 2;
    case Phase::Stopping:
    case Phase::StoppingRunEnded: return 3;
    case Phase::Paused: return 4;
    case Phase::ResettingFromIdle:
    case Phase::ResettingFromRunning:
    case Phase::ResettingFromPaused: return 5;
    }
    return 0;
}

QString StandRun::toString(Phase phase)
{
    switch (phase) {
    case Phase::Idle: return QStringLiteral("Idle");
    case Phase::Starting: return QStringLiteral("Starting");
    case Phase::Resuming: return QStringLiteral("Resuming");
    case Phase::Running: return QStringLiteral("Running");
    case Phase::Stopping: return QStringLiteral("Stopping");
    case Phase::StoppingRunEnded: return QStringLiteral("StoppingRunEnded");
    case Phase::Paused: return QStringLiteral("Paused");
    case Phase::ResettingFromIdle: return QStringLiteral("ResettingFromIdle");
    case Phase::ResettingFromRunning: return QStringLiteral("ResettingFromRunning");
    case Phase::ResettingFromPaused: return QStringLiteral("ResettingFromPaused");
    case Phase::EndedDuringForceStop: return QStringLiteral("EndedDuringForceStop");
    }
    return QString();
}

QString StandRun::toString(Event event)
{
    switch (event) {
    case Event::Connected: return QStringLiteral("Connected");
    case Event::StartAsked: return QStringLiteral("StartAsked");
    case Event::ResumeAsked: return QStringLiteral("ResumeAsked");
    case Event::StartConfirmed: return QStringLiteral("StartConfirmed");
    case Event::StartFailed: return QStringLiteral("StartFailed");
    case Event::StartFailedMayHaveBegun: return QStringLiteral("StartFailedMayHaveBegun");
    case Event::StopAsked: return QStringLiteral("StopAsked");
    case Event::StopConfirmed: return QStringLiteral("StopConfirmed");
    case Event::StopRefused: return QStringLiteral("StopRefused");
    case Event::StoppedOutside: return QStringLiteral("StoppedOutside");
    case Event::StopOutsideUnconfirmed: return QStringLiteral("StopOutsideUnconfirmed");
    case Event::StoppedOutsideBeforeReset: return QStringLiteral("StoppedOutsideBeforeReset");
    case Event::RunEnded: return QStringLiteral("RunEnded");
    case Event::RunEndedDuringForceStop: return QStringLiteral("RunEndedDuringForceStop");
    case Event::ManualAsked: return QStringLiteral("ManualAsked");
    case Event::ResetAsked: return QStringLiteral("ResetAsked");
    case Event::ResetDone: return QStringLiteral("ResetDone");
    case Event::ResetDoneAfterCutShort: return QStringLiteral("ResetDoneAfterCutShort");
    case Event::ResetNotDone: return QStringLiteral("ResetNotDone");
    case Event::ResetMayBeDone: return QStringLiteral("ResetMayBeDone");
    case Event::ResetMayBeDoneOnItsWay: return QStringLiteral("ResetMayBeDoneOnItsWay");
    case Event::ForceStopEndedInRun: return QStringLiteral("ForceStopEndedInRun");
    case Event::ForceStopRefusedInRun: return QStringLiteral("ForceStopRefusedInRun");
    case Event::ForceStopEndedOutsideRun: return QStringLiteral("ForceStopEndedOutsideRun");
    case Event::Disconnected: return QStringLiteral("Disconnected");
    }
    return QString();
}

QString StandRun::toString(Held held)
{
    return held == Held::MayHold ? QStringLiteral("MayHold") : QStringLiteral("RuledOut");
}

QString StandRun::toString(HeldEvent event)
{
    return event == HeldEvent::Doubted ? QStringLiteral("Doubted")
                                       : QStringLiteral("ResetConfirmed");
}

QString StandRun::actionsToString(quint32 actions)
{
    QStringList names;
    const std::pair<Action, const char*> all[] = {
        {HaltsCrosshead, "HaltsCrosshead"}, {EndRun, "EndRun"},   {FinishRun, "FinishRun"},
        {ShowRunState, "ShowRunState"},     {Doubt, "Doubt"},     {RuleOut, "RuleOut"},
        {KeepRun, "KeepRun"},               {RestoreRun, "RestoreRun"},
        {EndReset, "EndReset"},             {CutReset, "CutReset"},
        {ForgetRun, "ForgetRun"},
    };
    for (const auto& [action, name] : all)
        if (actions & action)
            names << QLatin1String(name);
    return names.join(QLatin1Char(' '));
}

QString StandRun::describe()
{
    return RunRows::kTable.describe(RunRows::Names{}, &StandRun::actionsToString)
        + QLatin1Char('\n')
        + RunRows::kHeldTable.describe(RunRows::Names{}, &StandRun::actionsToString);
}

} // namespace Ryn::Stand
