#include "app/communication/controllers/ReleaseStop.h"

#include <QStringList>

namespace Ryn::Stand {

namespace ReleaseRows {

using P = ReleaseStop::Phase;
using E = ReleaseStop::Event;
constexpr quint32 kNone = 0;
constexpr quint32 kStop = ReleaseStop::SendStop;
constexpr quint32 kConfirm = ReleaseStop::ConfirmStopped;
constexpr quint32 kSilence = ReleaseStop::SendStopSending;
constexpr quint32 kAsk = ReleaseStop::AskUser;
constexpr quint32 kTell = ReleaseStop::Tell;
constexpr quint32 kGo = ReleaseStop::LetLinkGo;

// A stop ahead comes with a question (a modal box) that is answered before
// any other request can be made: No keeps the link, Yes asks the release. No
// request comes while a release is under way (the owner's caller has none to
// make then), and the link's loss is heard only while a stop or a release
// is under way.
constexpr PhaseRow<P, E> kRows[] = {
    {P::Idle, E::AheadAsked, kStop, P::StoppingAhead},
    {P::Idle, E::ReleaseAsked, ReleaseStop::SendRelease, P::Stopping},
    {P::Idle, E::LinkKept, kNone, P::Idle},

    {P::StoppingAhead, E::ReleaseAsked, kNone, P::AwaitingAhead},
    {P::StoppingAhead, E::LinkKept, kNone, P::KeptStopping},
    {P::StoppingAhead, E::StopConfirmed, kConfirm, P::HeldConfirmed},
    {P::StoppingAhead, E::StopUnconfirmed, kNone, P::HeldUnconfirmed},
    {P::StoppingAhead, E::LinkGone, kNone, P::Idle},

    // The stop still ends as any stop does: confirmed, or told. A second
    // close while it is on its way writes it again, as a second press of a
    // stop does: the stand may not have heard it. So does a release, which
    // also drops what the user asked since (a target typed after No), or it
    // would go out as the stop ends, ahead of the stream's end, and the
    // link would go with the crosshead driving.
    {P::KeptStopping, E::AheadAsked, kStop, P::StoppingAhead},
    {P::KeptStopping, E::ReleaseAsked, kStop, P::AwaitingAhead},
    {P::KeptStopping, E::StopConfirmed, kConfirm, P::Idle},
    {P::KeptStopping, E::StopUnconfirmed, kTell, P::Idle},
    {P::KeptStopping, E::LinkGone, kNone, P::Idle},

    // The stop ahead ended while its question waits.
    {P::HeldConfirmed, E::ReleaseAsked, kSilence, P::Silencing},
    {P::HeldConfirmed, E::LinkKept, kNone, P::Idle},
    {P::HeldConfirmed, E::LinkGone, kNone, P::Idle},

    {P::HeldUnconfirmed, E::ReleaseAsked, kAsk, P::Asking},
    {P::HeldUnconfirmed, E::LinkKept, kTell, P::Idle},
    {P::HeldUnconfirmed, E::LinkGone, kNone, P::Idle},

    {P::AwaitingAhead, E::StopConfirmed, kConfirm | kSilence, P::Silencing},
    {P::AwaitingAhead, E::StopUnconfirmed, kAsk, P::Asking},
    {P::AwaitingAhead, E::LinkGone, kGo, P::Idle},

    {P::Stopping, E::StopConfirmed, kConfirm | kGo, P::Idle},
    {P::Stopping, E::StopUnconfirmed, kAsk, P::Asking},
    {P::Stopping, E::LinkGone, kGo, P::Idle},

    {P::Asking, E::LetGo, kSilence, P::Silencing},
    {P::Asking, E::Stay, ReleaseStop::KeepLink, P::Idle},
    {P::Asking, E::LinkGone, kGo, P::Idle},

    {P::Silencing, E::Silenced, kGo, P::Idle},
    {P::Silencing, E::LinkGone, kGo, P::Idle},
};

constexpr PhaseTable kTable(kRows);

struct Names
{
    QString operator()(P phase) const { return ReleaseStop::toString(phase); }
    QString operator()(E event) const { return ReleaseStop::toString(event); }
};

} // namespace ReleaseRows

std::optional<ReleaseStop::Step> ReleaseStop::transition(Phase from, Event event)
{
    return ReleaseRows::kTable.find(from, event);
}

quint32 ReleaseStop::handle(Event event)
{
    return ReleaseRows::kTable.advance("ReleaseStop", m_phase, event, ReleaseRows::Names{});
}

QString ReleaseStop::toString(Phase phase)
{
    switch (phase) {
    case Phase::Idle: return QStringLiteral("Idle");
    case Phase::StoppingAhead: return QStringLiteral("StoppingAhead");
    case Phase::KeptStopping: return QStringLiteral("KeptStopping");
    case Phase::HeldConfirmed: return QStringLiteral("HeldConfirmed");
    case Phase::HeldUnconfirmed: return QStringLiteral("HeldUnconfirmed");
    case Phase::AwaitingAhead: return QStringLiteral("AwaitingAhead");
    case Phase::Stopping: return QStringLiteral("Stopping");
    case Phase::Asking: return QStringLiteral("Asking");
    case Phase::Silencing: return QStringLiteral("Silencing");
    }
    return QString();
}

QString ReleaseStop::toString(Event event)
{
    switch (event) {
    case Event::AheadAsked: return QStringLiteral("AheadAsked");
    case Event::ReleaseAsked: return QStringLiteral("ReleaseAsked");
    case Event::LinkKept: return QStringLiteral("LinkKept");
    case Event::StopConfirmed: return QStringLiteral("StopConfirmed");
    case Event::StopUnconfirmed: return QStringLiteral("StopUnconfirmed");
    case Event::LetGo: return QStringLiteral("LetGo");
    case Event::Stay: return QStringLiteral("Stay");
    case Event::Silenced: return QStringLiteral("Silenced");
    case Event::LinkGone: return QStringLiteral("LinkGone");
    }
    return QString();
}

QString ReleaseStop::actionsToString(quint32 actions)
{
    static const char* const kNames[] = {"SendStop", "SendRelease", "SendStopSending",
                                         "ConfirmStopped", "AskUser", "Tell", "LetLinkGo",
                                         "KeepLink"};
    QStringList names;
    for (int bit = 0; bit < int(sizeof(kNames) / sizeof(kNames[0])); ++bit)
        if (actions & (1u << bit))
            names << QString::fromLatin1(kNames[bit]);
    return names.join(QLatin1Char(' '));
}

QString ReleaseStop::describe()
{
    return ReleaseRows::kTable.describe(ReleaseRows::Names{}, &ReleaseStop::actionsToString);
}

} // namespace Ryn::Stand
