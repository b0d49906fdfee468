#pragma once

#include "tests/support/DeviceEndpoint.h"

#include <QHostAddress>

class QTcpSocket;
class QTimer;

namespace TestSupport {

// A network module in server mode in front of a device: it connects from its
// own loopback address (127.0.0.2 unless given) to the PC's listening port,
// and keeps trying until the PC takes the connection, again after the PC
// drops it, as a real module does.
class ServerModeModuleEndpoint : public DeviceEndpoint
{
    Q_OBJECT
public:
    static constexpr int kRetryMs = 50;

    ServerModeModuleEndpoint(const QHostAddress& pcAddress, quint16 pcPort,
                             QObject* parent = nullptr);
    ServerModeModuleEndpoint(const QHostAddress& from, const QHostAddress& pcAddress,
                             quint16 pcPort, QObject* parent = nullptr);

    bool write(const QByteArray& data) override;
    bool isConnected() const override;
    bool hasPendingOutput() const override;

    // Number of connections the PC has taken so far.
    int connections() const { return m_connections; }

signals:
    void peerConnected();
    void peerDisconnected();

private:
    void tryConnecting();
    void onStateChanged();

    QHostAddress m_from;
    QHostAddress m_pcAddress;
    quint16 m_pcPort;
    QTcpSocket* m_socket;
    QTimer* m_retry;
    bool m_wasConnected = false;
    int m_connections = 0;
};

} // namespace TestSupport
