#include "app/communication/controllers/ManualStream.h"

#include <QStringList>

namespace Ryn::Stand {

namespace StreamRows {

using P = ManualStream::Phase;
using E = ManualStream::Event;
constexpr quint32 kNone = 0;
constexpr quint32 kStart = ManualStream::QueueStart;
constexpr quint32 kEnd = ManualStream::QueueStopSending;
constexpr quint32 kReady = ManualStream::SettleReady;

// A pair not listed cannot come from the controller (a start asked while one
// is under way is not the stream's to take, a stop before the start's write
// is only asked while starting): it is refused and logged. Nor does a force
// stop meet a stream that is off or starting: manual mode, and a force stop
// that returns to it, last only while the stream is on (its end settles
// Ready); the force stop's Stop() drops the start on its way, and a start
// asked during it waits behind that Stop(), its StartSending() unwritten.
// Nor does a stop asked during a force stop meet a doubted stream: only the
// manual panel's leaving asks for one, and over a doubted stream the panel
// is shown only to ask for the stream again.
constexpr PhaseRow<P, E> kRows[] = {
    {P::Off, E::StartAsked, kStart, P::Starting},
    {P::Off, E::Disconnected, kNone, P::Off},
    {P::Off, E::OpeningEndRefused, kNone, P::LeftOn},

    // Once the stand streams, or it would stream on unasked.
    {P::Starting, E::StopAsked, kNone, P::StartingStopOwed},
    {P::Starting, E::StopAskedBeforeStartSent, ManualStream::WithdrawStart, P::Starting},
    {P::Starting, E::StartConfirmed, kNone, P::Listening},
    {P::Starting, E::StartFailed, kReady, P::Off},
    // Its answer late or lost, the StartSending() may still have reached the stand.
    {P::Starting, E::StartFailedAfterWrite, kEnd, P::StoppingAfterFailedStart},
    {P::Starting, E::Disconnected, kNone, P::Off},

    {P::StartingStopOwed, E::StopAsked, kNone, P::StartingStopOwed},
    {P::StartingStopOwed, E::StartConfirmed, kEnd, P::Stopping},
    {P::StartingStopOwed, E::StartFailedAfterWrite, kEnd, P::StoppingAfterFailedStart},
    {P::StartingStopOwed, E::Disconnected, kNone, P::Off},

    {P::Restarting, E::StopAsked, kNone, P::RestartingStopOwed},
    {P::Restarting, E::StopAskedBeforeStartSent, ManualStream::WithdrawStart, P::Restarting},
    {P::Restarting, E::StartConfirmed, kNone, P::Listening},
    // A withdrawn start over a doubted stream: the stand refused its end
    // and streams on, so the stream is ended, not left.
    {P::Restarting, E::StartFailed, kEnd, P::Stopping},
    {P::Restarting, E::StartFailedAfterWrite, kEnd, P::StoppingAfterFailedStart},
    {P::Restarting, E::ForceStopEnded, kNone, P::Restarting},
    {P::Restarting, E::Disconnected, kNone, P::Off},

    {P::RestartingStopOwed, E::StopAsked, kNone, P::RestartingStopOwed},
    {P::RestartingStopOwed, E::StartConfirmed, kEnd, P::Stopping},
    {P::RestartingStopOwed, E::StartFailedAfterWrite, kEnd, P::StoppingAfterFailedStart},
    {P::RestartingStopOwed, E::Disconnected, kNone, P::Off},

    {P::Listening, E::StopAsked, kEnd, P::Stopping},
    {P::Listening, E::StopAskedDuringForceStop, kNone, P::ListeningStopOwed},
    {P::Listening, E::ForceStopEnded, kNone, P::Listening},
    {P::Listening, E::Disconnected, kNone, P::Off},

    {P::ListeningStopOwed, E::StopAskedDuringForceStop, kNone, P::ListeningStopOwed},
    {P::ListeningStopOwed, E::ForceStopEnded, kEnd, P::Stopping},
    {P::ListeningStopOwed, E::Disconnected, kNone, P::Off},

    // The panel shown again asks for the stream once more.
    {P::Doubted, E::StartAsked, kStart, P::Restarting},
    // A program's start after the refused end asks the stand again first.
    {P::Doubted, E::StopAsked, kEnd, P::Stopping},
    {P::Doubted, E::ForceStopEnded, kNone, P::Doubted},
    {P::Doubted, E::Disconnected, kNone, P::Off},

    // Asked for, the stream is the manual mode's: a start withdrawn ends it.
    {P::LeftOn, E::StartAsked, kStart, P::Restarting},
    // A program's start or reset ends it first.
    {P::LeftOn, E::StopAsked, kEnd, P::Stopping},
    {P::LeftOn, E::Disconnected, kNone, P::Off},

    {P::Stopping, E::StopAsked, kNone, P::Stopping},
    {P::Stopping, E::StopAskedDuringForceStop, kNone, P::Stopping},
    {P::Stopping, E::StopSendingConfirmed, kReady, P::Off},
    // Unanswered, the stream may have ended or not: the page is left, and
    // the next manual start asks the stand to stream either way.
    {P::Stopping, E::StopSendingUnanswered, kReady, P::Off},
    // Refused: the stand streams on, which the user learns.
    {P::Stopping, E::StopSendingRefused, ManualStream::TellStopRefused, P::Doubted},
    // Given up for a stop, which is under way: still needed after it.
    {P::Stopping, E::StopSendingDropped, kEnd, P::Stopping},
    {P::Stopping, E::ForceStopEnded, kNone, P::Stopping},
    {P::Stopping, E::Disconnected, kNone, P::Off},

    {P::StoppingAfterFailedStart, E::StopAsked, kNone, P::StoppingAfterFailedStart},
    {P::StoppingAfterFailedStart, E::StopAskedDuringForceStop, kNone,
     P::StoppingAfterFailedStart},
    {P::StoppingAfterFailedStart, E::StopSendingConfirmed, kReady, P::Off},
    {P::StoppingAfterFailedStart, E::StopSendingUnanswered, kReady, P::Off},
    // The start's failure was told already.
    {P::StoppingAfterFailedStart, E::StopSendingRefused, kReady, P::Off},
    {P::StoppingAfterFailedStart, E::StopSendingDropped, kEnd, P::StoppingAfterFailedStart},
    {P::StoppingAfterFailedStart, E::ForceStopEnded, kNone, P::StoppingAfterFailedStart},
    {P::StoppingAfterFailedStart, E::Disconnected, kNone, P::Off},
};

constexpr PhaseTable kTable(kRows);

struct Names
{
    QString operator()(P phase) const { return ManualStream::toString(phase); }
    QString operator()(E event) const { return ManualStream::toString(event); }
};

} // namespace StreamRows

std::optional<ManualStream::Step> ManualStream::transition(Phase from, Event event)
{
    return StreamRows::kTable.find(from, event);
}

quint32 ManualStream::handle(Event event)
{
    return StreamRows::kTable.advance("ManualStream", m_phase, event, StreamRows::Names{});
}

quint32 ManualStream::transmission(Phase phase)
{
    // TransmissionIdle, StartingTransmission, Listening, StoppingTransmission.
    switch (phase) {
    case Phase::Off: return 0;
    case Phase::Starting:
    case Phase::StartingStopOwed:
    case Phase::Restarting:
    case Phase::RestartingStopOwed: return 1;
    case Phase::Listening:
    case Phase::ListeningStopOwed:
    case Phase::Doubted: return 2;
    // Not the manual mode's: nothing the page shows of a transmission.
    case Phase::LeftOn: return 0;
    case Phase::Stopping:
    case Phase::StoppingAfterFailedStart: return 3;
    }
    return 0;
}

QString ManualStream::toString(Phase phase)
{
    static const char* const names[kPhases] = {
        "Off",     "Starting",          "StartingStopOwed", "Restarting",
        "RestartingStopOwed", "Listening", "ListeningStopOwed", "Doubted",
        "LeftOn", "Stopping", "StoppingAfterFailedStart"};
    return QString::fromLatin1(names[int(phase)]);
}

QString ManualStream::toString(Event event)
{
    static const char* const names[kEvents] = {
        "StartAsked",           "StopAsked",
        "StopAskedBeforeStartSent", "StopAskedDuringForceStop",
        "StartConfirmed",       "StartConfirmedDuringForceStop",
        "StartFailed",          "StartFailedAfterWrite",
        "StopSendingConfirmed", "StopSendingRefused",
        "StopSendingUnanswered", "StopSendingDropped",
        "ForceStopEnded",       "Disconnected",
        "OpeningEndRefused"};
    return QString::fromLatin1(names[int(event)]);
}

QString ManualStream::actionsToString(quint32 actions)
{
    static const char* const names[] = {"QueueStart", "WithdrawStart", "QueueStopSending",
                                        "SettleReady", "TellStopRefused"};
    QStringList told;
    for (int bit = 0; bit < 5; ++bit)
        if (actions & (1u << bit))
            told << QString::fromLatin1(names[bit]);
    return told.join(QLatin1Char(' '));
}

QString ManualStream::describe()
{
    return StreamRows::kTable.describe(StreamRows::Names{}, &ManualStream::actionsToString);
}

} // namespace Ryn::Stand
