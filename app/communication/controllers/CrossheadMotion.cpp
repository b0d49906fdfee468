#include "app/communication/controllers/CrossheadMotion.h"

#include <QStringList>

namespace Ryn::Stand {

namespace MotionRows {

using P = CrossheadMotion::Phase;
using E = CrossheadMotion::Event;
constexpr quint32 kRest = CrossheadMotion::TellAtRest | CrossheadMotion::TellMayMove;
constexpr quint32 kMove = CrossheadMotion::TellMayMove;
constexpr quint32 kNone = 0;

// Every phase lists every event the controller can bring in it, whatever the
// program thought of the crosshead before; a pair it cannot bring (a result
// at a target the stand has not taken, a target's answer after a run's start,
// the opening or an upload over a crosshead that may move) is refused and
// logged.
constexpr PhaseRow<P, E> kRows[] = {
    {P::AtRest, E::TargetSent, kMove, P::TargetOnItsWay},
    // A stop confirmed before the target's answer: nothing left to reach.
    {P::AtRest, E::TargetAnswered, kNone, P::AtRest},
    {P::AtRest, E::Homing, kMove, P::MovingElsewhere},
    {P::AtRest, E::ResetAnswered, kMove, P::MovingElsewhere},
    {P::AtRest, E::StartUnconfirmed, kMove, P::MovingForRun},
    // The stop went out for what the stand's own panel may have started:
    // refused or unanswered, the crosshead may move whatever the page knew.
    {P::AtRest, E::FirmwareStopUnconfirmed, kMove, P::MovingForRun},
    {P::AtRest, E::ConnectedUnstopped, kMove, P::MovingForRun},
    // Told again: the manual panel's target stays void.
    {P::AtRest, E::StopConfirmed, CrossheadMotion::TellAtRest, P::AtRest},
    {P::AtRest, E::StopRefused, kNone, P::AtRest},
    {P::AtRest, E::RunEnded, CrossheadMotion::TellAtRest, P::AtRest},
    {P::AtRest, E::TransferStarted, CrossheadMotion::TellAtRest, P::AtRest},
    {P::AtRest, E::StoppedOutside, CrossheadMotion::TellAtRest, P::AtRest},
    {P::AtRest, E::Disconnected, kNone, P::AtRest},
    {P::AtRest, E::RunStarted, kMove, P::MovingForRun},

    // A newer target replaces the one on its way.
    {P::TargetOnItsWay, E::TargetSent, kNone, P::TargetOnItsWay},
    {P::TargetOnItsWay, E::TargetAnswered, kNone, P::TargetTaken},
    {P::TargetOnItsWay, E::Homing, kNone, P::MovingElsewhere},
    {P::TargetOnItsWay, E::ResetAnswered, kNone, P::MovingElsewhere},
    {P::TargetOnItsWay, E::StartUnconfirmed, kNone, P::MovingForRun},
    {P::TargetOnItsWay, E::StopConfirmed, kRest, P::AtRest},
    {P::TargetOnItsWay, E::StopRefused, kNone, P::TargetOnItsWay},
    {P::TargetOnItsWay, E::RunEnded, kRest, P::AtRest},
    {P::TargetOnItsWay, E::StoppedOutside, kRest, P::AtRest},
    {P::TargetOnItsWay, E::Disconnected, kMove, P::AtRest},
    {P::TargetOnItsWay, E::RunStarted, kNone, P::MovingForRun},

    {P::TargetTaken, E::TargetSent, kNone, P::TargetOnItsWay},
    {P::TargetTaken, E::TargetAnswered, kNone, P::TargetTaken},
    {P::TargetTaken, E::ResultAtTarget, kRest, P::AtRest},
    {P::TargetTaken, E::Homing, kNone, P::MovingElsewhere},
    {P::TargetTaken, E::ResetAnswered, kNone, P::MovingElsewhere},
    {P::TargetTaken, E::StartUnconfirmed, kNone, P::MovingForRun},
    {P::TargetTaken, E::StopConfirmed, kRest, P::AtRest},
    {P::TargetTaken, E::StopRefused, kNone, P::TargetTaken},
    {P::TargetTaken, E::RunEnded, kRest, P::AtRest},
    {P::TargetTaken, E::StoppedOutside, kRest, P::AtRest},
    {P::TargetTaken, E::Disconnected, kMove, P::AtRest},
    {P::TargetTaken, E::RunStarted, kNone, P::MovingForRun},

    {P::MovingForRun, E::TargetSent, kNone, P::TargetOnItsWay},
    {P::MovingForRun, E::Homing, kNone, P::MovingElsewhere},
    {P::MovingForRun, E::ResetAnswered, kNone, P::MovingElsewhere},
    {P::MovingForRun, E::StartUnconfirmed, kNone, P::MovingForRun},
    {P::MovingForRun, E::StopConfirmed, kRest, P::AtRest},
    {P::MovingForRun, E::StopRefused, kNone, P::MovingForRun},
    {P::MovingForRun, E::RunEnded, kRest, P::AtRest},
    {P::MovingForRun, E::StoppedOutside, kRest, P::AtRest},
    {P::MovingForRun, E::Disconnected, kMove, P::AtRest},
    {P::MovingForRun, E::RunStarted, kNone, P::MovingForRun},

    {P::MovingElsewhere, E::TargetSent, kNone, P::TargetOnItsWay},
    // The answer of a target sent before the crosshead went elsewhere.
    {P::MovingElsewhere, E::TargetAnswered, kNone, P::MovingElsewhere},
    {P::MovingElsewhere, E::Homing, kNone, P::MovingElsewhere},
    {P::MovingElsewhere, E::ResetAnswered, kNone, P::MovingElsewhere},
    {P::MovingElsewhere, E::StartUnconfirmed, kNone, P::MovingElsewhere},
    {P::MovingElsewhere, E::StopConfirmed, kRest, P::AtRest},
    {P::MovingElsewhere, E::StopRefused, kNone, P::MovingElsewhere},
    // A run the stand may have begun before homing was asked: its end is
    // not homing's.
    {P::MovingElsewhere, E::RunEnded, kNone, P::MovingElsewhere},
    {P::MovingElsewhere, E::StoppedOutside, kRest, P::AtRest},
    {P::MovingElsewhere, E::Disconnected, kMove, P::AtRest},
    // The program's motion replaces homing's.
    {P::MovingElsewhere, E::RunStarted, kNone, P::MovingForRun},
};

constexpr PhaseTable kTable(kRows);

struct Names
{
    QString operator()(P phase) const { return CrossheadMotion::toString(phase); }
    QString operator()(E event) const { return CrossheadMotion::toString(event); }
};

} // namespace MotionRows

std::optional<CrossheadMotion::Step> CrossheadMotion::transition(Phase from, Event event)
{
    return MotionRows::kTable.find(from, event);
}

quint32 CrossheadMotion::handle(Event event)
{
    return MotionRows::kTable.advance("CrossheadMotion", m_phase, event, MotionRows::Names{});
}

QString CrossheadMotion::toString(Phase phase)
{
    switch (phase) {
    case Phase::AtRest: return QStringLiteral("AtRest");
    case Phase::TargetOnItsWay: return QStringLiteral("TargetOnItsWay");
    case Phase::TargetTaken: return QStringLiteral("TargetTaken");
    case Phase::MovingForRun: return QStringLiteral("MovingForRun");
    case Phase::MovingElsewhere: return QStringLiteral("MovingElsewhere");
    }
    return QString();
}

QString CrossheadMotion::toString(Event event)
{
    switch (event) {
    case Event::TargetSent: return QStringLiteral("TargetSent");
    case Event::TargetAnswered: return QStringLiteral("TargetAnswered");
    case Event::ResultAtTarget: return QStringLiteral("ResultAtTarget");
    case Event::Homing: return QStringLiteral("Homing");
    case Event::ResetAnswered: return QStringLiteral("ResetAnswered");
    case Event::StartUnconfirmed: return QStringLiteral("StartUnconfirmed");
    case Event::FirmwareStopUnconfirmed: return QStringLiteral("FirmwareStopUnconfirmed");
    case Event::ConnectedUnstopped: return QStringLiteral("ConnectedUnstopped");
    case Event::StopConfirmed: return QStringLiteral("StopConfirmed");
    case Event::StopRefused: return QStringLiteral("StopRefused");
    case Event::RunEnded: return QStringLiteral("RunEnded");
    case Event::TransferStarted: return QStringLiteral("TransferStarted");
    case Event::StoppedOutside: return QStringLiteral("StoppedOutside");
    case Event::Disconnected: return QStringLiteral("Disconnected");
    case Event::RunStarted: return QStringLiteral("RunStarted");
    }
    return QString();
}

QString CrossheadMotion::actionsToString(quint32 actions)
{
    QStringList names;
    if (actions & TellAtRest)
        names << QStringLiteral("TellAtRest");
    if (actions & TellMayMove)
        names << QStringLiteral("TellMayMove");
    return names.join(QLatin1Char(' '));
}

QString CrossheadMotion::describe()
{
    return MotionRows::kTable.describe(MotionRows::Names{}, &CrossheadMotion::actionsToString);
}

} // namespace Ryn::Stand
