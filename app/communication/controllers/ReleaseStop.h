#pragma once

#include "app/communication/controllers/PhaseTable.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Ryn::Stand {

// The stand's stop before its link is let go. The user's request stops the
// crosshead at once, before any question that may hold the release back
// (unsaved results, a new search); the release then goes on from that stop.
// A stop not confirmed lets the link go only on the user's word: staying
// connected keeps the stand and its stream as they were.
class ReleaseStop
{
public:
    enum class Phase : quint8 {
        Idle,
        // Stop() sent ahead of a question; no release yet.
        StoppingAhead,
        // The user kept the link while that stop was on its way.
        KeptStopping,
        // The stop ahead ended, held for the release that follows.
        HeldConfirmed,
        HeldUnconfirmed,
        // The release waits for the stop sent ahead.
        AwaitingAhead,
        // The release's own Stop() (StopSending() follows a confirmed one).
        Stopping,
        // The stop was not confirmed: the user decides.
        Asking,
        // StopSending() on its way; the link goes after it.
        Silencing,
    };
    enum class Event : quint8 {
        AheadAsked,
        ReleaseAsked,
        // The user declined the release after all.
        LinkKept,
        StopConfirmed,
        // Refused or unanswered through all its tries.
        StopUnconfirmed,
        LetGo,
        Stay,
        Silenced,
        LinkGone,
    };
    enum Action : quint32 {
        // Stop() alone, ahead of everything queued.
        SendStop = 1u << 0,
        // Stop(), then StopSending() once the stop was confirmed.
        SendRelease = 1u << 1,
        SendStopSending = 1u << 2,
        // The controller hears of the stop made beside it.
        ConfirmStopped = 1u << 3,
        AskUser = 1u << 4,
        // The stop not confirmed is told; the link stays.
        Tell = 1u << 5,
        LetLinkGo = 1u << 6,
        KeepLink = 1u << 7,
    };
    using Step = PhaseStep<Phase>;

    static constexpr int kPhases = 9;
    static constexpr int kEvents = 9;

    static std::optional<Step> transition(Phase from, Event event);
    static QString toString(Phase phase);
    static QString toString(Event event);
    static QString actionsToString(quint32 actions);
    static QString describe();

    Phase phase() const { return m_phase; }
    // Takes the event's row (logging a refused one) and returns its actions.
    quint32 handle(Event event);

private:
    Phase m_phase = Phase::Idle;
};

} // namespace Ryn::Stand
