/*
 * Plays the device's end of a TCP link inside the test process, holding one client socket at a
 * time in m_socket. Bytes read from it go out through bytesReceived, and write() sends only while
 * it is connected. Clearing m_socket when the connection ends lets the next client in.
 */
#include "tests/support/LoopbackTcpPeer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace TestSupport {

LoopbackTcpPeer::LoopbackTcpPeer(QObject* parent, quint16 port)
    : LoopbackTcpPeer(QHostAddress(QHostAddress::LocalHost), port, parent)
{
}

LoopbackTcpPeer::LoopbackTcpPeer(const QHostAddress& address, quint16 port, QObject* parent)
    : DeviceEndpoint(parent), m_address(address), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackTcpPeer::onNewConnection);
    // Port 0 lets the system choose a free port, which port() then reports; a failed listen shows
    // only in isListening().
    m_server->listen(address, port);
}

bool LoopbackTcpPeer::isListening() const
{
    return m_server->isListening();
}

quint16 LoopbackTcpPeer::port() const
{
    return m_server->serverPort();
}

bool LoopbackTcpPeer::write(const QByteArray& data)
{
    if (!isConnected())
        return false;
    const bool ok = m_socket->write(data) == data.size();
    m_socket->flush();
    return ok;
}

bool LoopbackTcpPeer::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool LoopbackTcpPeer::hasPendingOutput() const
{
    return m_socket && m_socket->bytesToWrite() > 0;
}

void LoopbackTcpPeer::disconnectPeer()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void LoopbackTcpPeer::stopListening()
{
    m_server->close();
}

void LoopbackTcpPeer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // m_socket stays set while a disconnect is still in progress, so newcomers are refused
        // then too.
        if (m_socket) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_socket = socket;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket] { emit bytesReceived(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Cleared here because deleteLater() keeps the object alive for a while, and a client
            // arriving meanwhile would be refused.
            if (m_socket == socket)
                m_socket.clear();
            socket->deleteLater();
            emit peerDisconnected();
        });
        emit peerConnected();
    }
}

} // namespace TestSupport
