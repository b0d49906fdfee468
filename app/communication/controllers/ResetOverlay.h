#pragma once

#include "app/communication/controllers/PhaseTable.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Ryn::Stand {

// A reset laid over the state it was asked from (Ready, or profile mode with
// a run paused, running or over): where its end, or a force stop cutting it
// short, leaves the controller.
class ResetOverlay
{
public:
    enum class Phase : quint8 { Off, FromReady, FromProfileMode };
    enum class Event : quint8 {
        AskedFromReady,
        AskedFromProfileMode,
        // Confirmed, or the run it was to end is over: nothing to go back to.
        EndedIntoReady,
        // Refused or unanswered over a run the stand still holds.
        EndedBack,
        // A stop overtook it: a force stop, or the one before the link is
        // let go.
        CutShort,
        Disconnected,
    };
    enum Action : quint32 {
        // Ready, or Ready once a force stop on its way ends.
        SettleReady = 1u << 0,
        SettleProfileMode = 1u << 1,
        // One made during a run: the page's controls are free again.
        FreeControls = 1u << 2,
    };
    using Step = PhaseStep<Phase>;

    static constexpr int kPhases = 3;
    static constexpr int kEvents = 6;

    static std::optional<Step> transition(Phase from, Event event);
    static QString toString(Phase phase);
    static QString toString(Event event);
    static QString actionsToString(quint32 actions);
    static QString describe();

    Phase phase() const { return m_phase; }
    // Takes the event's row (logging a refused one) and returns its actions.
    quint32 handle(Event event);

private:
    Phase m_phase = Phase::Off;
};

} // namespace Ryn::Stand
