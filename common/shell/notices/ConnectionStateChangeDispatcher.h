#pragma once

#include "common/communication/records/IConnectionStateChangeDispatcher.h"

#include <QObject>

namespace Common {

class ConnectionStateChangeMessageBoxHandler;
class IConnectionStateChangeHandler;
class IDisconnectionWarning;

// Turns each link event into a notice box and a state for the one state
// handler; a missing handler is skipped. A disconnection the warning source
// has a warning for gets a warning box instead of the plain notice.
class ConnectionStateChangeDispatcher : public QObject, public Communication::IConnectionStateChangeDispatcher
{
    Q_OBJECT
public:
    explicit ConnectionStateChangeDispatcher(QObject* parent = nullptr);

    void couldNotConnect(const Communication::DeviceConnectionInfo& info) override;
    void connected(const Communication::DeviceConnectionInfo& info) override;
    void connecting(const Communication::DeviceConnectionInfo& info) override;
    void disconnected(const Communication::DeviceConnectionInfo& info, int reason) override;

    void setStateHandler(IConnectionStateChangeHandler* handler);
    void setMessageBoxHandler(ConnectionStateChangeMessageBoxHandler* handler);
    void setDisconnectionWarning(IDisconnectionWarning* warning);

private:
    void dispatch(int state, const QString* header, const Communication::DeviceConnectionInfo& info,
                  bool warning = false);

    IConnectionStateChangeHandler* m_stateHandler = nullptr;
    ConnectionStateChangeMessageBoxHandler* m_messageBoxHandler = nullptr;
    IDisconnectionWarning* m_disconnectionWarning = nullptr;
};

} // namespace Common
