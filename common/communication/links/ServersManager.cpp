/*
 * Accepts incoming TCP connections, finds out each peer's MAC and keeps the socket until a link
 * collects it. startListening() notes the MAC and opens a listener if the port has none.
 * acceptPending() passes new sockets to identify(), which asks the mapper or, failing that, a
 * worker's ARP look-up; settle() then queues the socket in m_pending or refuses it, and
 * takeConnection() hands it out. m_mutex guards the lists and sets these steps share.
 */
#include "common/communication/links/ServersManager.h"

#include "common/communication/links/IMacIpMapper.h"
#include "common/communication/records/DevNetworkInterface.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

namespace Common::Communication {

ServersManager::ServersManager(QObject* parent)
    : QObject(parent), m_macSources(m_systemSources), m_arpTimeoutMs(kArpTimeoutMs)
{
}

ServersManager::ServersManager(IPeerMacSources& macSources, int arpTimeoutMs, QObject* parent)
    : QObject(parent), m_macSources(macSources), m_arpTimeoutMs(arpTimeoutMs)
{
}

ServersManager::~ServersManager()
{
    // Running look-ups use members of this object, so they must end before anything is deleted.
    // Answers still queued go with the sockets deleted below.
    m_lookups.waitForDone();
    for (const auto& entry : qAsConst(m_pending))
        delete entry.second;
    qDeleteAll(m_identifying);
    // The QPointer is null when the listener's thread has already deleted it, so nothing is
    // deleted twice.
    for (const QPointer<QTcpServer>& listener : qAsConst(m_dropped))
        delete listener.data();
    qDeleteAll(m_listeners);
}

void ServersManager::setMacIpMapper(IMacIpMapper* mapper)
{
    QMutexLocker locker(&m_mutex);
    m_mapper = mapper;
}

bool ServersManager::startListening(int port, quint64 mac)
{
    QMutexLocker locker(&m_mutex);
    if (m_awaitedMacs.contains(mac))
        return true;
    m_awaitedMacs.insert(mac);
    for (QTcpServer* listener : qAsConst(m_listeners)) {
        // Links on the same port share one listener, as peers are told apart by MAC and not by
        // port.
        if (listener->serverPort() == port)
            return true;
    }
    auto* listener = new QTcpServer;
    m_listeners.append(listener);
    // Handled in the listener's own thread: a QTcpServer is not to be used
    // from two threads.
    connect(listener, &QTcpServer::newConnection, listener,
            [this, listener] { acceptPending(*listener); });
    return listener->listen(QHostAddress::Any, static_cast<quint16>(port));
}

void ServersManager::stopListening(quint64 mac)
{
    QMutexLocker locker(&m_mutex);
    m_awaitedMacs.remove(mac);
    // The listeners serve all links, so they stay until the last awaited MAC is gone.
    if (m_awaitedMacs.isEmpty())
        dropListeners();
}

bool ServersManager::takeConnection(quint64 mac, QTcpSocket*& socket)
{
    QMutexLocker locker(&m_mutex);
    for (int i = 0; i < m_pending.size(); ++i) {
        if (m_pending.at(i).first == mac) {
            socket = m_pending.takeAt(i).second;
            return true;
        }
    }
    return false;
}

void ServersManager::stopAll()
{
    QMutexLocker locker(&m_mutex);
    for (const auto& entry : qAsConst(m_pending))
        entry.second->deleteLater();
    m_pending.clear();
    for (QTcpSocket* socket : qAsConst(m_identifying))
        socket->deleteLater();
    m_identifying.clear();
    dropListeners();
}

void ServersManager::dropListeners()
{
    // Forgets listeners that have been deleted since the last call, so that the list does not keep
    // growing.
    m_dropped.removeAll(nullptr);
    for (QTcpServer* listener : qAsConst(m_listeners)) {
        m_dropped.append(listener);
        listener->deleteLater();
    }
    m_listeners.clear();
}

void ServersManager::acceptPending(QTcpServer& listener)
{
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
        // The socket starts as a child of its listener and would be deleted with it as soon as
        // dropListeners() takes effect.
        socket->setParent(nullptr);
        identify(socket);
    }
}

void ServersManager::identify(QTcpSocket* socket)
{
    bool isIpv4 = false;
    const quint32 ipv4 = socket->peerAddress().toIPv4Address(&isIpv4);
    // The mapper and the ARP listing are searched by IPv4 address, so a peer without one cannot be
    // identified and is refused.
    if (!isIpv4) {
        socket->deleteLater();
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        bool known = false;
        const quint64 mac = m_mapper ? m_mapper->macFor(ipv4, known) : 0;
        if (!known) {
            m_identifying.insert(socket);
        } else {
            // settle() locks the same mutex, which is not recursive: calling it with the lock held
            // would block for good.
            locker.unlock();
            settle(socket, mac);
            return;
        }
    }
    // The ARP listing may take long: looked up on a worker, the answer goes
    // back to the socket's thread. A socket that stopAll() drops meanwhile
    // takes the answer with it.
    const QString address = QHostAddress(ipv4).toString();
    m_lookups.start([this, socket, address] {
        // An address that is not found gives empty text, which macFromText() turns into 0.
        const quint64 mac = macFromText(macForAddress(address, m_macSources, m_arpTimeoutMs));
        QMetaObject::invokeMethod(
            socket,
            [this, socket, mac] {
                QMutexLocker locker(&m_mutex);
                // Not in the set any more means that stopAll() has already scheduled the socket
                // for deletion, so it must not be queued.
                if (!m_identifying.remove(socket))
                    return;
                locker.unlock();
                settle(socket, mac);
            },
            Qt::QueuedConnection);
    });
}

void ServersManager::settle(QTcpSocket* socket, quint64 mac)
{
    QMutexLocker locker(&m_mutex);
    // Taking the MAC out makes one startListening() good for one connection; a second peer with
    // this MAC is refused until the MAC is awaited again.
    if (m_awaitedMacs.remove(mac)) {
        m_pending.append({mac, socket});
        emit newDeviceConnected(mac);
    } else {
        socket->deleteLater();
    }
    if (m_awaitedMacs.isEmpty())
        dropListeners();
}

QByteArray ServersManager::macForAddress(const QString& address)
{
    SystemPeerMacSources sources;
    return macForAddress(address, sources, kArpTimeoutMs);
}

QByteArray ServersManager::macForAddress(const QString& address, IPeerMacSources& sources,
                                         int arpTimeoutMs)
{
    if (const std::optional<QByteArray> listing = sources.arpListing(arpTimeoutMs)) {
        const QString text = QString::fromLocal8Bit(listing->constData());
        const QStringList pieces = text.split(QRegularExpression(QStringLiteral("\\s+")));
        // Trailing white space leaves an empty last piece: no MAC either.
        const int at = pieces.indexOf(address);
        if (at >= 0 && at + 1 < pieces.size() && !pieces.at(at + 1).isEmpty())
            return pieces.at(at + 1).toLatin1();
    }
    // Without a usable listing entry the peer may be the PC itself, so its own interfaces are
    // searched.
    const QList<IPeerMacSources::HostInterface> interfaces = sources.hostInterfaces();
    for (const IPeerMacSources::HostInterface& iface : interfaces) {
        if (iface.loopBack)
            continue;
        if (iface.ipv4Addresses.contains(address))
            return iface.hardwareAddress.toLower().replace(QLatin1Char(':'), QLatin1Char('-')).toLatin1();
    }
    return {};
}

} // namespace Common::Communication

#include "moc_ServersManager.cpp"
