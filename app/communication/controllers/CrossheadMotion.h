#pragma once

#include "app/communication/controllers/PhaseTable.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Ryn::Stand {

// What the program knows of the crosshead's motion: at rest, on its way to
// a manual target (the stand's answer to it not yet taken, or taken, from
// when a result there means reached), or moving somewhere no result tells
// (a program's run, begun or perhaps begun; homing or a reset's return).
// Only a confirmed stop, a reached target or a transfer that holds the
// stand's link puts it at rest again; a run's end does too, unless homing or
// a reset's return was asked since.
class CrossheadMotion
{
public:
    enum class Phase : quint8 {
        AtRest,
        TargetOnItsWay,
        TargetTaken,
        // A program's run, begun or perhaps begun: its end halts it.
        MovingForRun,
        // Homing or a reset's return: only a stop halts it.
        MovingElsewhere,
    };
    enum class Event : quint8 {
        TargetSent,
        // The stand answered the newest target.
        TargetAnswered,
        // A result at the newest target, outside a program.
        ResultAtTarget,
        Homing,
        // Reset() answered or left unanswered: the crosshead returns.
        ResetAnswered,
        // A program's start written and not answered.
        StartUnconfirmed,
        // The stop before a firmware transfer refused or unanswered.
        FirmwareStopUnconfirmed,
        // The connection's opening stop unconfirmed.
        ConnectedUnstopped,
        StopConfirmed,
        StopRefused,
        RunEnded,
        TransferStarted,
        // A Stop() sent beside the controller was confirmed.
        StoppedOutside,
        Disconnected,
        // A program's start confirmed: its motion replaces any other.
        RunStarted,
    };
    enum Action : quint32 {
        // operationEnded(Motion, Confirmed).
        TellAtRest = 1u << 0,
        // "Ready" or "Stand may be moving" changed.
        TellMayMove = 1u << 1,
    };
    using Step = PhaseStep<Phase>;

    static constexpr int kPhases = 5;
    static constexpr int kEvents = 15;

    // The row for the pair, none when the pair is refused.
    static std::optional<Step> transition(Phase from, Event event);
    static constexpr bool mayMove(Phase phase) { return phase != Phase::AtRest; }
    static QString toString(Phase phase);
    static QString toString(Event event);
    static QString actionsToString(quint32 actions);
    // The whole table, one row a line.
    static QString describe();

    Phase phase() const { return m_phase; }
    bool mayMove() const { return mayMove(m_phase); }
    // Takes the event's row (logging a refused one) and returns its actions.
    quint32 handle(Event event);

private:
    Phase m_phase = Phase::AtRest;
};

} // namespace Ryn::Stand
