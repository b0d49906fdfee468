#pragma once

#include "tests/support/DeviceEndpoint.h"

#include <QHostAddress>
#include <QPointer>

class QTcpServer;
class QTcpSocket;

namespace TestSupport {

// A TCP peer listening on 127.0.0.1 (a free port unless one is given) that
// stands for a network module in front of a device. It serves one connection
// at a time: while one is open, further connections are refused (closed);
// after it ends a new one is accepted.
class LoopbackTcpPeer : public DeviceEndpoint
{
    Q_OBJECT
public:
    explicit LoopbackTcpPeer(QObject* parent = nullptr, quint16 port = 0);
    // Listens on another loopback address, as a module of its own would.
    LoopbackTcpPeer(const QHostAddress& address, quint16 port, QObject* parent = nullptr);

    bool isListening() const;
    QHostAddress address() const { return m_address; }
    quint16 port() const;

    bool write(const QByteArray& data) override;
    bool isConnected() const override;
    bool hasPendingOutput() const override;

    // Drops the current connection from the device's side.
    void disconnectPeer();
    // Stops accepting connections (the open one stays).
    void stopListening();

signals:
    void peerConnected();
    void peerDisconnected();

private:
    void onNewConnection();

    QHostAddress m_address;
    QTcpServer* m_server;
    QPointer<QTcpSocket> m_socket;
};

} // namespace TestSupport
