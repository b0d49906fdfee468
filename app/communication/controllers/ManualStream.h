#pragma once

#include "app/communication/controllers/PhaseTable.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Ryn::Stand {

// The manual mode's stream of results: off, starting, listening, stopping,
// with what the stand left in doubt (a refused end: it streams on, though an
// earlier unanswered end may have ended it) and a stop the user asked for
// that waits for the start's or a force stop's end.
class ManualStream
{
public:
    enum class Phase : quint8 {
        Off,
        Starting,
        // The stop asked while StartSending() was on its way: once listening.
        StartingStopOwed,
        // Asked again over a doubted stream: the doubt holds until it starts.
        Restarting,
        RestartingStopOwed,
        Listening,
        // The stop asked while a force stop was on its way: once it ends.
        ListeningStopOwed,
        // The stand refused the stream's end. The manual panel is shown
        // over it only to ask for the stream again, at once, also during a
        // force stop: no stop asked during one ever meets it.
        Doubted,
        // The stand refused the connection's stream end: it may stream in
        // Ready, unasked. The next manual start goes over it as over a
        // doubted stream, and a program's start or reset ends it first.
        LeftOn,
        Stopping,
        // StopSending() after a start that failed: Ready whatever it brings.
        StoppingAfterFailedStart,
    };
    enum class Event : quint8 {
        StartAsked,
        StopAsked,
        // stopManual() before the start's StartSending() went out.
        StopAskedBeforeStartSent,
        StopAskedDuringForceStop,
        StartConfirmed,
        // In no row: no start is confirmed during a force stop (see the table).
        StartConfirmedDuringForceStop,
        // The start failed before its StartSending() was written.
        StartFailed,
        StartFailedAfterWrite,
        StopSendingConfirmed,
        StopSendingRefused,
        // Unanswered, or failed otherwise than by the stand's refusal.
        StopSendingUnanswered,
        // Given up for a stop on its way.
        StopSendingDropped,
        // The force stop asked from manual mode ended.
        ForceStopEnded,
        Disconnected,
        // The connection's opening: the stand refused its StopSending().
        OpeningEndRefused,
    };
    enum Action : quint32 {
        QueueStart = 1u << 0,
        // The start not yet written is given up.
        WithdrawStart = 1u << 1,
        QueueStopSending = 1u << 2,
        // Ready (or, during a force stop, Ready once it ends).
        SettleReady = 1u << 3,
        // error(StopSendingError).
        TellStopRefused = 1u << 4,
    };
    using Step = PhaseStep<Phase>;

    static constexpr int kPhases = 11;
    static constexpr int kEvents = 15;

    static std::optional<Step> transition(Phase from, Event event);
    // The specified transmission state each phase shows.
    static quint32 transmission(Phase phase);
    static constexpr bool doubted(Phase phase)
    {
        return phase == Phase::Doubted;
    }
    // A stream the stand may send outside manual mode, left by the opening
    // or by a refused end of it.
    static constexpr bool leftOn(Phase phase)
    {
        return phase == Phase::LeftOn || phase == Phase::Doubted;
    }
    static constexpr bool starting(Phase phase)
    {
        return phase == Phase::Starting || phase == Phase::StartingStopOwed
            || phase == Phase::Restarting || phase == Phase::RestartingStopOwed;
    }
    static QString toString(Phase phase);
    static QString toString(Event event);
    static QString actionsToString(quint32 actions);
    static QString describe();

    Phase phase() const { return m_phase; }
    bool doubted() const { return doubted(m_phase); }
    bool starting() const { return starting(m_phase); }
    // Takes the event's row (logging a refused one) and returns its actions.
    quint32 handle(Event event);

private:
    Phase m_phase = Phase::Off;
};

} // namespace Ryn::Stand
