/*
 * Wraps a QTcpSocket in blocking connect and disconnect calls, with reads and writes left to the
 * socket's buffers. open() sets the state from the outcome of its wait and then watches for the
 * peer's disconnect; close() stops watching before it disconnects itself. Both waits are bounded
 * by the constructor's timeouts.
 */
#include "common/communication/links/CLAN.h"

#include <QTcpSocket>

namespace Common::Communication {

CLAN::CLAN(const QHostAddress& deviceIp, int port, QObject* parent, int connectTimeoutMs,
           int disconnectTimeoutMs)
    : CInterfaceCommon(parent), m_socket(new QTcpSocket(this)), m_deviceIp(deviceIp),
      m_port(port), m_connectTimeoutMs(connectTimeoutMs),
      m_disconnectTimeoutMs(disconnectTimeoutMs)
{
    connect(m_socket, &QTcpSocket::readyRead, this, &CInterface::readyRead);
}

void CLAN::bindLocal(const QHostAddress& localAddress)
{
    m_localAddress = localAddress;
    m_socket->bind(localAddress);
}

bool CLAN::open()
{
    // A socket that was closed or failed to connect has lost its binding.
    if (!m_localAddress.isNull() && m_socket->state() == QAbstractSocket::UnconnectedState)
        m_socket->bind(m_localAddress);
    m_socket->connectToHost(m_deviceIp, static_cast<quint16>(m_port), QIODevice::ReadWrite);
    const bool connected = m_socket->waitForConnected(m_connectTimeoutMs);
    setState(connected ? InterfaceReady : InterfaceClosed);
    // Removing the slot first keeps a repeated open from connecting it twice.
    disconnect(m_socket, &QTcpSocket::disconnected, this, &CLAN::onDisconnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &CLAN::onDisconnected);
    return connected;
}

bool CLAN::write(const QByteArray& data)
{
    // True means the socket took all bytes into its buffer, not that the peer has received them.
    return m_socket->state() == QAbstractSocket::ConnectedState
           && m_socket->write(data) == data.size();
}

QByteArray CLAN::readAll()
{
    return m_socket->readAll();
}

bool CLAN::close()
{
    // Otherwise the slot would report Closed from inside the disconnect, before this method is
    // done.
    disconnect(m_socket, &QTcpSocket::disconnected, this, &CLAN::onDisconnected);
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        m_socket->disconnectFromHost();
        // A peer that never takes the last bytes keeps the socket closing:
        // cut it off, or the engine's disconnect would never end.
        if (m_socket->state() != QAbstractSocket::UnconnectedState
            && !m_socket->waitForDisconnected(m_disconnectTimeoutMs))
            m_socket->abort();
    }
    setState(InterfaceClosed);
    return true;
}

void CLAN::discardInput()
{
    m_socket->readAll();
}

QString CLAN::description() const
{
    // The PC address is left out, so the text does not depend on the socket's state.
    LanClientInfo client;
    client.deviceIp = m_deviceIp;
    client.port = m_port;
    return ConnectionInfo(LanConnectionInfo(client)).toString();
}

ConnectionInfo CLAN::connectionInfo() const
{
    LanClientInfo client;
    client.deviceIp = m_deviceIp;
    // Filled in by the socket once it is bound or connected; before that it is null.
    client.hostIp = m_socket->localAddress();
    client.port = m_port;
    return ConnectionInfo(LanConnectionInfo(client));
}

void CLAN::onDisconnected()
{
    setState(InterfaceClosed);
}

} // namespace Common::Communication

#include "moc_CLAN.cpp"
