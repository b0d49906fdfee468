/*
 * Turns each link event into a header text and a state number, then passes both through dispatch()
 * to two optional receivers: the box handler and the state handler. A disconnection first asks the
 * warning source, whose text, if there is one, replaces the header chosen by reason. The three
 * receivers are plain pointers set from outside and may be null.
 */
#include "common/shell/notices/ConnectionStateChangeDispatcher.h"

#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/shell/notices/ConnectionState.h"
#include "common/shell/notices/ConnectionStateChangeMessageBoxHandler.h"
#include "common/shell/notices/IConnectionStateChangeHandler.h"
#include "common/shell/notices/IDisconnectionWarning.h"

namespace Common {

ConnectionStateChangeDispatcher::ConnectionStateChangeDispatcher(QObject* parent) : QObject(parent) {}

void ConnectionStateChangeDispatcher::couldNotConnect(const Communication::DeviceConnectionInfo& info)
{
    const QString header = tr("Unable to connect:");
    dispatch(CouldNotConnect, &header, info);
}

void ConnectionStateChangeDispatcher::connected(const Communication::DeviceConnectionInfo& info)
{
    const QString header = tr("Connected to:");
    dispatch(Connected, &header, info);
}

void ConnectionStateChangeDispatcher::connecting(const Communication::DeviceConnectionInfo& info)
{
    // A null header means no box: connecting is reported to the state handler alone.
    dispatch(Connecting, nullptr, info);
}

void ConnectionStateChangeDispatcher::disconnected(const Communication::DeviceConnectionInfo& info, int reason)
{
    const QString warning =
        m_disconnectionWarning ? m_disconnectionWarning->warningFor(info) : QString();
    // An empty warning means there is none. Otherwise the reason is not looked at, and the early
    // return keeps a second box from following.
    if (!warning.isEmpty()) {
        dispatch(Disconnected, &warning, info, true);
        return;
    }
    QString header;
    switch (reason) {
    case 0:
        header = tr("No communication with device.\nDisconnected from:");
        break;
    // Only the wording is that of a failed connection; the state sent below is still Disconnected.
    case 1:
        header = tr("Unable to connect:");
        break;
    case 3:
        header = tr("Communication issues.\nDisconnected from:");
        break;
    default:
        header = tr("Disconnected from:");
        break;
    }
    dispatch(Disconnected, &header, info);
}

void ConnectionStateChangeDispatcher::setStateHandler(IConnectionStateChangeHandler* handler)
{
    // Not owned: the handler must outlive its use here, or be replaced with null first.
    m_stateHandler = handler;
}

void ConnectionStateChangeDispatcher::setMessageBoxHandler(ConnectionStateChangeMessageBoxHandler* handler)
{
    m_messageBoxHandler = handler;
}

void ConnectionStateChangeDispatcher::setDisconnectionWarning(IDisconnectionWarning* warning)
{
    m_disconnectionWarning = warning;
}

void ConnectionStateChangeDispatcher::dispatch(int state, const QString* header,
                                               const Communication::DeviceConnectionInfo& info,
                                               bool warning)
{
    // The header points to a local of the calling method, so it is valid only during this call.
    // ConnectionStateChangeMessageBoxHandler merely queues its box, so the state handler is told
    // without waiting for the user.
    if (header && m_messageBoxHandler)
        m_messageBoxHandler->showConnectionMessage(*header, info, warning);
    if (m_stateHandler)
        m_stateHandler->onConnectionStateChange(state, info);
}

} // namespace Common

#include "moc_ConnectionStateChangeDispatcher.cpp"
