/*
 * Turns the connection states of a target into the probe's connect and disconnect outcomes, and
 * lets through one request at a time. A subclass sends the actual request and calls
 * takeOutstanding() when the outcome arrives, which frees the way for the next one. m_linkState
 * holds the last state reported and decides whether disconnecting has to wait for the target.
 */
#include "common/search/CommonSearchUtils.h"

#include "common/communication/device/AbstractTarget.h"
#include "common/communication/links/CInterface.h"

namespace Common::Communication {

CommonSearchUtils::CommonSearchUtils(AbstractTarget& target, CInterface* interface,
                                     bool needsStopSending, QObject* parent)
    : AbstractSearchUtils(parent),
      m_target(target),
      m_interface(interface),
      m_description(interface ? interface->description() : QString()),
      m_needsStopSending(needsStopSending)
{
    // Until the target's engine takes it, the link goes with the probe.
    if (m_interface)
        m_interface->setParent(this);
    // Queued, so a probe never reports its connection from inside connectToDevice().
    connect(&m_target, &AbstractTarget::connectionStateChanged, this,
            &CommonSearchUtils::onConnectionStateChange, Qt::QueuedConnection);
}

bool CommonSearchUtils::sendOne(bool (CommonSearchUtils::*send)())
{
    // A second request is refused, not queued. A send that fails leaves the flag false, so another
    // request may follow.
    if (m_requestOutstanding)
        return false;
    m_requestOutstanding = (this->*send)();
    return m_requestOutstanding;
}

bool CommonSearchUtils::readDevInfo()
{
    return sendOne(&CommonSearchUtils::sendReadInfoRequest);
}

bool CommonSearchUtils::checkEcho()
{
    return sendOne(&CommonSearchUtils::sendEchoRequest);
}

bool CommonSearchUtils::checkPresence()
{
    return sendOne(&CommonSearchUtils::sendPresenceRequest);
}

bool CommonSearchUtils::requestStopSending()
{
    return sendOne(&CommonSearchUtils::sendStopSendingRequest);
}

// To be called before the outcome signal is emitted: AsyncDevInfoGetter sends its next request
// from inside that signal, and sendOne() would refuse it while the flag is still set.
bool CommonSearchUtils::takeOutstanding()
{
    const bool was = m_requestOutstanding;
    m_requestOutstanding = false;
    return was;
}

void CommonSearchUtils::connectToDevice()
{
    m_connecting = true;
    // The link can be handed over only once; a second call finds null and reports a failed
    // connection.
    CInterface* link = m_interface;
    m_interface = nullptr;
    if (!link) {
        // Nothing to connect over: the same outcome as a refused request.
        QMetaObject::invokeMethod(
            this,
            [this] {
                onConnectionStateChange(AbstractTarget::NotConnected,
                                        AbstractTarget::ConnectFailed);
            },
            Qt::QueuedConnection);
        return;
    }
    m_target.attachInterface(link);
}

void CommonSearchUtils::disconnectFromDevice()
{
    // With no link up there is no state change to wait for, so the signal is emitted inside this
    // call.
    if (m_linkState != AbstractTarget::Connected) {
        emit disconnectionFinished();
        return;
    }
    m_disconnecting = true;
    m_target.dropLink();
}

void CommonSearchUtils::onConnectionStateChange(int state, int /*reason*/)
{
    // Stored before any signal, since a receiver may call disconnectFromDevice() at once. After a
    // failed connection that call must already see that the link is down.
    m_linkState = state;
    if (m_connecting) {
        // Any other state is a step on the way, and the probe goes on waiting.
        if (state == AbstractTarget::Connected || state == AbstractTarget::NotConnected) {
            m_connecting = false;
            emit deviceConnectionFinished(state == AbstractTarget::Connected);
        }
    } else if (m_disconnecting && state == AbstractTarget::NotConnected) {
        m_disconnecting = false;
        emit disconnectionFinished();
    }
}

} // namespace Common::Communication

#include "moc_CommonSearchUtils.cpp"
