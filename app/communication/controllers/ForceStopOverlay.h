#pragma once

#include "app/communication/controllers/PhaseTable.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Ryn::Stand {

// A force stop laid over whatever the stand controller was doing: the state
// it returns to (the one it was asked from, or the one an operation ending
// meanwhile leaves), and whether such an operation owes its ready() to the
// stop's end.
class ForceStopOverlay
{
public:
    enum class Phase : quint8 {
        Off,
        Stopping,
        // An operation ended, or one was held back, meanwhile: a ready()
        // waits for the stop.
        StoppingReadyOwed,
    };
    enum class Event : quint8 {
        // Asked from the given state.
        Asked,
        // An operation ended into the given state.
        OperationEnded,
        // One ended into Ready.
        OperationEndedReady,
        // Ended into manual or profile mode: what ends there tells its own.
        EndedIntoMode,
        // Ended into Ready.
        Ended,
        // Ended into reading back a profile an upload left unknown: its
        // ready() comes with that profile.
        EndedIntoReadBack,
        Disconnected,
        // The page asked for what the stop holds back (a profile read, an
        // upload): it asks again on the ready() after the stop.
        RequestHeldBack,
    };
    enum Action : quint32 {
        // The event's state is where the stop returns to.
        TakeState = 1u << 0,
        // The ready() owed is told now.
        TellReady = 1u << 1,
    };
    using Step = PhaseStep<Phase>;

    static constexpr int kPhases = 3;
    static constexpr int kEvents = 8;

    static std::optional<Step> transition(Phase from, Event event);
    static QString toString(Phase phase);
    static QString toString(Event event);
    static QString actionsToString(quint32 actions);
    static QString describe();

    Phase phase() const { return m_phase; }
    bool stopping() const { return m_phase != Phase::Off; }
    // The controller's state the stop returns to (HLStandController::State).
    quint32 returnsTo() const { return m_returnsTo; }
    // Takes the event's row (logging a refused one) and returns its actions.
    quint32 handle(Event event, quint32 state = 0);

private:
    Phase m_phase = Phase::Off;
    quint32 m_returnsTo = 0;
};

} // namespace Ryn::Stand
