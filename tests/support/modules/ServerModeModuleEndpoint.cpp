/*
 * Keeps a TCP client connected to the PC's port and presents it as a device endpoint. Control runs
 * in a circle: tryConnecting() starts an attempt, the socket's state changes arrive in
 * onStateChanged(), and an unconnected socket starts the retry timer, which leads back to
 * tryConnecting().
 */
#include "tests/support/modules/ServerModeModuleEndpoint.h"

#include "tests/support/modules/LoopbackModuleAddresses.h"

#include <QTcpSocket>
#include <QTimer>

namespace TestSupport {

ServerModeModuleEndpoint::ServerModeModuleEndpoint(const QHostAddress& pcAddress, quint16 pcPort,
                                                   QObject* parent)
    : ServerModeModuleEndpoint(kModuleAddress, pcAddress, pcPort, parent)
{
}

ServerModeModuleEndpoint::ServerModeModuleEndpoint(const QHostAddress& from,
                                                   const QHostAddress& pcAddress, quint16 pcPort,
                                                   QObject* parent)
    : DeviceEndpoint(parent), m_from(from), m_pcAddress(pcAddress), m_pcPort(pcPort),
      m_socket(new QTcpSocket(this)), m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, &ServerModeModuleEndpoint::tryConnecting);
    connect(m_socket, &QTcpSocket::stateChanged, this, &ServerModeModuleEndpoint::onStateChanged);
    connect(m_socket, &QTcpSocket::readyRead, this,
            [this] { emit bytesReceived(m_socket->readAll()); });
    // The first attempt comes after the connects above, so none of its state changes is missed.
    tryConnecting();
}

void ServerModeModuleEndpoint::tryConnecting()
{
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    // Binding first fixes the source address, so the PC sees the connection coming from the
    // module's address.
    m_socket->bind(m_from);
    m_socket->connectToHost(m_pcAddress, m_pcPort);
}

void ServerModeModuleEndpoint::onStateChanged()
{
    const bool connected = m_socket->state() == QAbstractSocket::ConnectedState;
    // States in between, such as bound or connecting, match neither branch and change nothing.
    if (connected && !m_wasConnected) {
        m_wasConnected = true;
        ++m_connections;
        emit peerConnected();
    } else if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        // A refused attempt was never connected, so it is retried without a peerDisconnected().
        if (m_wasConnected) {
            m_wasConnected = false;
            emit peerDisconnected();
        }
        // Refused, or dropped by the PC: try again a little later.
        m_retry->start();
    }
}

bool ServerModeModuleEndpoint::write(const QByteArray& data)
{
    if (!isConnected())
        return false;
    const bool ok = m_socket->write(data) == data.size();
    // Hands the bytes to the system now instead of at the next pass of the event loop.
    m_socket->flush();
    return ok;
}

bool ServerModeModuleEndpoint::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ServerModeModuleEndpoint::hasPendingOutput() const
{
    return m_socket->bytesToWrite() > 0;
}

} // namespace TestSupport
