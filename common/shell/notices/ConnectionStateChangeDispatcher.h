#pragma once

#include "common/communication/records/IConnectionStateChangeDispatcher.h"

#include <QObject>

namespace Common {

class ConnectionStateChangeMessageBoxHandler;
class IConnectionStateChangeHandler;

// Turns each link event into a notice box and a state for the one state
// handler; a missing handler is skipped.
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

private:
    void dispatch(int state, const QString* header, const Communication::DeviceConnectionInfo& info);

    IConnectionStateChangeHandler* m_stateHandler = nullptr;
    ConnectionStateChangeMessageBoxHandler* m_messageBoxHandler = nullptr;
};

} // namespace Common
