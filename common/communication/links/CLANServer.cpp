#include "common/communication/links/CLANServer.h"

#include "common/communication/links/ServersManager.h"

#include <QTcpSocket>
#include <QTimer>

namespace Common::Communication {

CLANServer::CLANServer(const QHostAddress& hostIp, int port, quint64 mac, QObject* parent,
                       int listeningWindowMs, int disconnectTimeoutMs)
    : CInterfaceCommon(parent), m_hostIp(hostIp), m_port(port),
      m_listeningTimer(new QTimer(this)), m_mac(mac), m_disconnectTimeoutMs(disconnectTimeoutMs)
{
    m_listeningTimer->setSingleShot(true);
    m_listeningTimer->setInterval(listeningWindowMs);
    connect(m_listeningTimer, &QTimer::timeout, this, &CLANServer::onListeningTimeout);
}

CLANServer::~CLANServer()
{
    endListening();
}

void CLANServer::setServersManager(ServersManager* manager)
{
    m_manager = manager;
    // Queued even when the manager shares the thread: it announces a connection
    // while holding the lock that takeConnection needs.
    connect(manager, &ServersManager::newDeviceConnected, this,
            &CLANServer::onNewDeviceConnected, Qt::QueuedConnection);
}

bool CLANServer::open()
{
    if (!m_manager || !m_manager->startListening(m_port, m_mac)) {
        setState(InterfaceClosed);
        return false;
    }
    m_listeningTimer->start();
    m_listening = true;
    setState(InterfaceWaitingForPeer);
    return true;
}

void CLANServer::onNewDeviceConnected(quint64 mac)
{
    if (mac != m_mac || !m_manager)
        return;
    const bool windowOpen = m_listeningTimer->isActive();
    QTcpSocket* socket = nullptr;
    if (!m_manager->takeConnection(mac, socket))
        return;
    if (!windowOpen) {
        socket->deleteLater();
        return;
    }
    m_listening = false;
    // A connection still open from before is superseded by the new one.
    dropSocket();
    m_socket = socket;
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &CInterface::readyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &CLANServer::onDisconnect);
    setState(InterfaceReady);
    if (m_socket->bytesAvailable() > 0)
        emit readyRead();
}

void CLANServer::onListeningTimeout()
{
    if (!m_listening)
        return;
    endListening();
    setState(InterfaceClosed);
}

void CLANServer::endListening()
{
    m_listeningTimer->stop();
    if (m_listening && m_manager)
        m_manager->stopListening(m_mac);
    m_listening = false;
}

void CLANServer::onDisconnect()
{
    // Waiting again would last for good: the window that accepts the module
    // is the one open() started. The MAC was released when it was accepted.
    dropSocket();
    endListening();
    setState(InterfaceClosed);
}

void CLANServer::dropSocket()
{
    if (!m_socket)
        return;
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->deleteLater();
    m_socket = nullptr;
}

bool CLANServer::close()
{
    // A closed link must not come back to life when the module connects
    // inside a window that is still running.
    endListening();
    if (!m_socket) {
        setState(InterfaceClosed);
        return true;
    }
    disconnect(m_socket, &QTcpSocket::disconnected, this, &CLANServer::onDisconnect);
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        m_socket->disconnectFromHost();
        // A module that never takes the last bytes keeps the socket closing:
        // cut it off, or the engine's disconnect would never end.
        if (m_socket->state() != QAbstractSocket::UnconnectedState
            && !m_socket->waitForDisconnected(m_disconnectTimeoutMs))
            m_socket->abort();
    }
    dropSocket();
    setState(InterfaceClosed);
    return true;
}

bool CLANServer::write(const QByteArray& data)
{
    return m_socket && m_socket->write(data) == data.size();
}

QByteArray CLANServer::readAll()
{
    return m_socket ? m_socket->readAll() : QByteArray();
}

void CLANServer::discardInput()
{
    if (m_socket)
        m_socket->readAll();
}

QString CLANServer::description() const
{
    return connectionInfo().toString();
}

ConnectionInfo CLANServer::connectionInfo() const
{
    LanServerInfo server;
    server.hostIp = m_hostIp;
    server.port = m_port;
    server.mac = m_mac;
    return ConnectionInfo(LanConnectionInfo(server));
}

} // namespace Common::Communication

#include "moc_CLANServer.cpp"
