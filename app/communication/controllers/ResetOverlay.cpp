/*
 * Decides where a reset leaves the controller by looking up phase and event pairs in one constant
 * table. A reset leaves Off by one of two events, and the phase remembers which, so the same later
 * event can settle differently: CutShort gives SettleReady in FromReady but SettleProfileMode in
 * FromProfileMode. handle() moves the phase and returns action bits for the caller to carry out,
 * while transition() only looks the row up.
 */
#include "app/communication/controllers/ResetOverlay.h"

#include <QStringList>

namespace Ryn::Stand {

namespace ResetRows {

using P = ResetOverlay::Phase;
using E = ResetOverlay::Event;
constexpr quint32 kNone = 0;
constexpr quint32 kReady = ResetOverlay::SettleReady;
constexpr quint32 kBack = ResetOverlay::SettleProfileMode;

// A reset is asked only when none is under way, and every one ends once.
constexpr PhaseRow<P, E> kRows[] = {
    {P::Off, E::AskedFromReady, kNone, P::FromReady},
    {P::Off, E::AskedFromProfileMode, kNone, P::FromProfileMode},
    {P::Off, E::Disconnected, kNone, P::Off},

    {P::FromReady, E::EndedIntoReady, kReady, P::Off},
    {P::FromReady, E::EndedBack, kReady, P::Off},
    {P::FromReady, E::CutShort, kReady, P::Off},
    {P::FromReady, E::Disconnected, kNone, P::Off},

    {P::FromProfileMode, E::EndedIntoReady, kReady | ResetOverlay::FreeControls, P::Off},
    // The run the stand still holds is the page's again.
    {P::FromProfileMode, E::EndedBack, kBack, P::Off},
    {P::FromProfileMode, E::CutShort, kBack, P::Off},
    {P::FromProfileMode, E::Disconnected, kNone, P::Off},
};

// The size is deduced from kRows: 11 of the 18 phase and event pairs have a row, and advance()
// refuses the other 7.
constexpr PhaseTable kTable(kRows);

struct Names
{
    QString operator()(P phase) const { return ResetOverlay::toString(phase); }
    QString operator()(E event) const { return ResetOverlay::toString(event); }
};

} // namespace ResetRows

std::optional<ResetOverlay::Step> ResetOverlay::transition(Phase from, Event event)
{
    return ResetRows::kTable.find(from, event);
}

quint32 ResetOverlay::handle(Event event)
{
    // The phase has already moved when the bits reach the caller. Zero does not by itself mean a
    // refusal: Disconnected in FromReady returns it too.
    return ResetRows::kTable.advance("ResetOverlay", m_phase, event, ResetRows::Names{});
}

QString ResetOverlay::toString(Phase phase)
{
    switch (phase) {
    case Phase::Off: return QStringLiteral("Off");
    case Phase::FromReady: return QStringLiteral("FromReady");
    case Phase::FromProfileMode: return QStringLiteral("FromProfileMode");
    }
    return QString();
}

QString ResetOverlay::toString(Event event)
{
    switch (event) {
    case Event::AskedFromReady: return QStringLiteral("AskedFromReady");
    case Event::AskedFromProfileMode: return QStringLiteral("AskedFromProfileMode");
    case Event::EndedIntoReady: return QStringLiteral("EndedIntoReady");
    case Event::EndedBack: return QStringLiteral("EndedBack");
    case Event::CutShort: return QStringLiteral("CutShort");
    case Event::Disconnected: return QStringLiteral("Disconnected");
    }
    return QString();
}

QString ResetOverlay::actionsToString(quint32 actions)
{
    // Set bits are named in bit order: 5, which is SettleReady (1) with FreeControls (4), gives
    // "SettleReady FreeControls", and 0 gives an empty string.
    QStringList names;
    if (actions & SettleReady)
        names << QStringLiteral("SettleReady");
    if (actions & SettleProfileMode)
        names << QStringLiteral("SettleProfileMode");
    if (actions & FreeControls)
        names << QStringLiteral("FreeControls");
    return names.join(QLatin1Char(' '));
}

QString ResetOverlay::describe()
{
    return ResetRows::kTable.describe(ResetRows::Names{}, &ResetOverlay::actionsToString);
}

} // namespace Ryn::Stand
