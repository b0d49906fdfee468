/*
 * Runs a new connection's first commands one at a time: Stop, StopSending, then the identity read
 * if one was asked for. begin() marks the stop wanted, sendWanted() turns a wanted step into a
 * sent one when the target accepts it, and onCommandFinished() moves past the sent step and calls
 * sendWanted() again. A refused send leaves the step wanted and starts the retry timer.
 * finishIfDone() emits opened() once nothing is pending.
 */
#include "app/communication/controllers/StandConnectionOpening.h"

#include "common/communication/engine/CommandEngine.h"
#include "common/communication/engine/IUniversalRequester.h"

namespace Ryn::Stand {

using Communication::Stand::CommandId;

namespace {

// The connection's identity read, asked of the opening.
class OpeningIdentityRequester : public Common::Communication::IUniversalRequester
{
public:
    explicit OpeningIdentityRequester(StandConnectionOpening& opening) : m_opening(opening) {}

    bool send() override { return m_opening.requestIdentity(); }
    int commandId() const override { return int(CommandId::GetInfo); }

private:
    StandConnectionOpening& m_opening;
};

bool sendStandRequest(StandConnectionOpening::Target* target,
                      const StandConnectionOpening::Request& request)
{
    // A null target counts as a refused request, so a waiting step stays wanted.
    return target && target->requestCommand(request, request.timeout(), request.retries());
}

} // namespace

StandConnectionOpening::StandConnectionOpening(QObject* parent)
    : QObject(parent), m_identityRequest(CommandId::GetInfo)
{
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(kBusyRetryMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &StandConnectionOpening::sendWanted);
}

void StandConnectionOpening::setTarget(Target* target, const Request& identity)
{
    m_target = target;
    m_identityRequest = identity;
}

Common::Communication::IUniversalRequester* StandConnectionOpening::createIdentityRequester()
{
    // The requester holds a reference to this object, so it must not be used once this object is
    // gone.
    return new OpeningIdentityRequester(*this);
}

void StandConnectionOpening::begin()
{
    m_opening = true;
    m_stop = StopWanted;
    m_stopResult = kNoStopResult;
    m_silenceResult = kNoStopResult;
    sendWanted();
}

void StandConnectionOpening::cancel()
{
    m_opening = false;
    // With both steps at rest, a late reply to an earlier command matches no branch of
    // onCommandFinished(), and sendWanted() finds nothing to send.
    m_stop = StopDone;
    m_stopResult = kNoStopResult;
    m_silenceResult = kNoStopResult;
    m_identity = IdentityIdle;
    m_retryTimer.stop();
}

bool StandConnectionOpening::requestIdentity()
{
    // With no stop pending, a refusal goes straight back to the caller and nothing is queued; the
    // timer retries only a read that had to wait.
    if (m_stop == StopDone && m_identity == IdentityIdle) {
        if (!sendStandRequest(m_target, m_identityRequest))
            return false;
        m_identity = IdentitySent;
        return true;
    }
    if (m_identity == IdentityIdle)
        m_identity = IdentityWanted;
    sendWanted();
    return true;
}

bool StandConnectionOpening::stopConfirmed() const
{
    return m_stopResult == Common::Communication::CommandEngine::Succeeded;
}

bool StandConnectionOpening::streamEndRefused() const
{
    return m_silenceResult == Common::Communication::CommandEngine::Failed;
}

void StandConnectionOpening::onCommandFinished(int result, int command, QVariant)
{
    // The result is stored but does not choose the next step: a Stop that failed or timed out is
    // still followed by StopSending.
    if (m_stop == StopSent && command == int(CommandId::Stop)) {
        m_stop = SilenceWanted;
        m_stopResult = result;
    } else if (m_stop == SilenceSent && command == int(CommandId::StopSending)) {
        m_stop = StopDone;
        m_silenceResult = result;
    } else if (m_identity == IdentitySent && command == int(CommandId::GetInfo)) {
        m_identity = IdentityIdle;
    }
    // The stand may be free now for what waits.
    sendWanted();
    finishIfDone();
}

void StandConnectionOpening::sendWanted()
{
    // One command at a time: nothing goes while a stop or the identity read
    // is under way.
    if (m_stop == StopSent || m_stop == SilenceSent || m_identity == IdentitySent)
        return;
    const bool stopNext = m_stop == StopWanted || m_stop == SilenceWanted;
    if (!stopNext && m_identity != IdentityWanted)
        return;
    // A stop lost on the way is sent again, with the reply time and resends
    // of every other request.
    const Request next = m_stop == StopWanted ? Request(CommandId::Stop)
        : m_stop == SilenceWanted             ? Request(CommandId::StopSending)
                                              : m_identityRequest;
    // The step is marked sent only after the target accepts it, so a refused one is still wanted
    // when the timer or another command's end calls here again.
    if (!sendStandRequest(m_target, next)) {
        m_retryTimer.start();
        return;
    }
    if (m_stop == StopWanted)
        m_stop = StopSent;
    else if (m_stop == SilenceWanted)
        m_stop = SilenceSent;
    else
        m_identity = IdentitySent;
}

void StandConnectionOpening::finishIfDone()
{
    // Commands finished after the opening come through here too; m_opening limits the signals to
    // once for each begin().
    if (!m_opening || m_stop != StopDone || m_identity != IdentityIdle)
        return;
    m_opening = false;
    if (m_stopResult == Common::Communication::CommandEngine::TimedOut)
        emit stopUnanswered();
    emit opened();
}

} // namespace Ryn::Stand

#include "moc_StandConnectionOpening.cpp"
