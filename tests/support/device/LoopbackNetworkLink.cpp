/*
 * Adapts a QTcpSocket to the link interface by turning the socket's signals into link states.
 * open() only starts a connection, so its outcome arrives later as a state change, once the event
 * loop runs. Received bytes wait in the socket's own buffer until readAll() or discardInput()
 * takes them.
 */
#include "tests/support/device/LoopbackNetworkLink.h"

#include "common/communication/records/LanClientInfo.h"
#include "common/communication/records/LanConnectionInfo.h"

#include <QTcpSocket>

namespace TestSupport {

using namespace Common::Communication;

LoopbackNetworkLink::LoopbackNetworkLink(quint16 port, QObject* parent)
    : CInterfaceCommon(parent), m_socket(new QTcpSocket(this)), m_port(port)
{
    connect(m_socket, &QTcpSocket::readyRead, this, &CInterface::readyRead);
    connect(m_socket, &QTcpSocket::connected, this, [this] { setState(InterfaceReady); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { setState(InterfaceClosed); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { setState(InterfaceClosed); });
}

bool LoopbackNetworkLink::open()
{
    m_socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
    return true;
}

bool LoopbackNetworkLink::write(const QByteArray& data)
{
    // True means the socket took all the bytes for sending, not that the peer has them.
    return m_socket->write(data) == data.size();
}

QByteArray LoopbackNetworkLink::readAll()
{
    return m_socket->readAll();
}

bool LoopbackNetworkLink::close()
{
    m_socket->abort();
    // Set here as well, because abort() emits no disconnected signal for a socket that was never
    // connected.
    setState(InterfaceClosed);
    return true;
}

void LoopbackNetworkLink::discardInput()
{
    m_socket->readAll();
}

QString LoopbackNetworkLink::description() const
{
    return QStringLiteral("LAN (127.0.0.1,%1)").arg(m_port);
}

ConnectionInfo LoopbackNetworkLink::connectionInfo() const
{
    LanClientInfo client;
    client.deviceIp = QHostAddress(QHostAddress::LocalHost);
    client.port = m_port;
    return ConnectionInfo(LanConnectionInfo(client));
}

} // namespace TestSupport
