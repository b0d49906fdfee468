/*
 * Tracks a force stop laid over the controller's own state: whether one is running and whether a
 * ready() is owed at its end. An event picks a table row, which gives the next phase and the
 * action bits that handle() returns for the caller to act on. An operation ending ready or a
 * held-back request makes the ready() owed, and it stays so until the force stop ends or the link
 * goes. Of those endings only a plain Ended brings TellReady.
 */
#include "app/communication/controllers/ForceStopOverlay.h"

#include <QStringList>

namespace Ryn::Stand {

namespace ForceStopRows {

using P = ForceStopOverlay::Phase;
using E = ForceStopOverlay::Event;
constexpr quint32 kNone = 0;
// Marks the rows where the state to return to is new: the start of a force stop and each operation
// that ends during it.
constexpr quint32 kTake = ForceStopOverlay::TakeState;

// Outside a force stop an operation's end is the controller's own, and a
// force stop asked again during one only sends its Stop() again: neither
// comes here.
constexpr PhaseRow<P, E> kRows[] = {
    {P::Off, E::Asked, kTake, P::Stopping},
    {P::Off, E::Disconnected, kNone, P::Off},

    {P::Stopping, E::OperationEnded, kTake, P::Stopping},
    {P::Stopping, E::OperationEndedReady, kTake, P::StoppingReadyOwed},
    {P::Stopping, E::EndedIntoMode, kNone, P::Off},
    {P::Stopping, E::Ended, kNone, P::Off},
    {P::Stopping, E::EndedIntoReadBack, kNone, P::Off},
    {P::Stopping, E::Disconnected, kNone, P::Off},
    {P::Stopping, E::RequestHeldBack, kNone, P::StoppingReadyOwed},

    // The ready() stays owed whatever ends next.
    {P::StoppingReadyOwed, E::OperationEnded, kTake, P::StoppingReadyOwed},
    {P::StoppingReadyOwed, E::OperationEndedReady, kTake, P::StoppingReadyOwed},
    {P::StoppingReadyOwed, E::EndedIntoMode, kNone, P::Off},
    {P::StoppingReadyOwed, E::Ended, ForceStopOverlay::TellReady, P::Off},
    // The read back brings it once the profile is in.
    {P::StoppingReadyOwed, E::EndedIntoReadBack, kNone, P::Off},
    {P::StoppingReadyOwed, E::Disconnected, kNone, P::Off},
    {P::StoppingReadyOwed, E::RequestHeldBack, kNone, P::StoppingReadyOwed},
};

// Off has rows for Asked and Disconnected only, so an ending that arrives without a force stop
// finds no row.
constexpr PhaseTable kTable(kRows);

struct Names
{
    QString operator()(P phase) const { return ForceStopOverlay::toString(phase); }
    QString operator()(E event) const { return ForceStopOverlay::toString(event); }
};

} // namespace ForceStopRows

// A pure lookup: unlike handle() it changes no phase.
std::optional<ForceStopOverlay::Step> ForceStopOverlay::transition(Phase from, Event event)
{
    return ForceStopRows::kTable.find(from, event);
}

// The state argument counts only when the row carries TakeState. Asked with state A stores A;
// OperationEndedReady with state B replaces it by B and makes the ready() owed; Ended then returns
// TellReady, goes to Off and leaves B stored.
quint32 ForceStopOverlay::handle(Event event, quint32 state)
{
    const quint32 actions =
        ForceStopRows::kTable.advance("ForceStopOverlay", m_phase, event, ForceStopRows::Names{});
    if (actions & TakeState)
        m_returnsTo = state;
    return actions;
}

QString ForceStopOverlay::toString(Phase phase)
{
    switch (phase) {
    case Phase::Off: return QStringLiteral("Off");
    case Phase::Stopping: return QStringLiteral("Stopping");
    case Phase::StoppingReadyOwed: return QStringLiteral("StoppingReadyOwed");
    }
    // Reached only by a value outside the enum; with no default label, compilers can warn about a
    // phase left out above.
    return QString();
}

QString ForceStopOverlay::toString(Event event)
{
    switch (event) {
    case Event::Asked: return QStringLiteral("Asked");
    case Event::OperationEnded: return QStringLiteral("OperationEnded");
    case Event::OperationEndedReady: return QStringLiteral("OperationEndedReady");
    case Event::EndedIntoMode: return QStringLiteral("EndedIntoMode");
    case Event::Ended: return QStringLiteral("Ended");
    case Event::EndedIntoReadBack: return QStringLiteral("EndedIntoReadBack");
    case Event::Disconnected: return QStringLiteral("Disconnected");
    case Event::RequestHeldBack: return QStringLiteral("RequestHeldBack");
    }
    return QString();
}

// Tests each bit on its own, so combined actions are joined by a blank and no actions give an
// empty text. A new action needs its own test here to appear in describe().
QString ForceStopOverlay::actionsToString(quint32 actions)
{
    QStringList names;
    if (actions & TakeState)
        names << QStringLiteral("TakeState");
    if (actions & TellReady)
        names << QStringLiteral("TellReady");
    return names.join(QLatin1Char(' '));
}

QString ForceStopOverlay::describe()
{
    return ForceStopRows::kTable.describe(ForceStopRows::Names{},
                                          &ForceStopOverlay::actionsToString);
}

} // namespace Ryn::Stand
