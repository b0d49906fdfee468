/*
 * Sends the discovery commands from one UDP socket per usable IPv4 address and turns the answers
 * into module objects. A datagram is joined to earlier parts from the same sender, checked for
 * completeness, and made into a module that goes to the poller if it is in the local subnet, or
 * else waits in the deferred list until the timer passes it to the queue. Each new broadcast
 * begins by clearing what the last search left, except reads the poller has already started.
 */
#include "common/search/discovery/ModuleSearch.h"

#include "common/communication/log/ILogger.h"
#include "common/communication/records/Ipv4Subnet.h"
#include "common/modules/AbstractInterfaceModule.h"
#include "common/search/discovery/InterfaceModuleFromReply.h"
#include "common/search/discovery/ModuleParallelPoller.h"
#include "common/search/discovery/ModuleQueue.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace Common::Communication {

namespace {

// Each socket carries the netmask of the address it is bound to, so a reply can be judged by the
// network it arrived on.
const char* const kNetmaskProperty = "netmask";
const quint16 kDiscoveryPorts[] = {ModuleEnvironment::kTibboPort, ModuleEnvironment::kEspPort,
                                   ModuleEnvironment::kEspUpperCasePort};

} // namespace

ModuleSearch::ModuleSearch(ModuleFoundCallback found, QObject* parent)
    : ModuleSearch(std::move(found), Setup{}, parent)
{
}

ModuleSearch::ModuleSearch(ModuleFoundCallback found, const Setup& setup, QObject* parent)
    : QObject(parent)
    , m_lister(setup.lister ? *setup.lister : m_systemLister)
    , m_env(setup.env)
    , m_deferralTimer(new QTimer(this))
    , m_queue(new ModuleQueue(found, this))
    , m_poller(new ModuleParallelPoller(found, this))
{
    m_deferralTimer->setSingleShot(true);
    m_deferralTimer->setInterval(setup.deferralMs);
    connect(m_deferralTimer, &QTimer::timeout, this, &ModuleSearch::onTimerTimeout);
}

// Modules marked for deletion by the queue are still children here, so the base destructor frees
// them without waiting for the event loop.
ModuleSearch::~ModuleSearch()
{
    // Modules are children too; the queue and poller must not hear of them.
    m_queue->clear();
    delete m_queue;
    delete m_poller;
}

bool ModuleSearch::sendBroadcasts()
{
    // Must come before the timer is started, because it stops that timer.
    cleanUp();
    m_deferralTimer->start();

    QList<INetworkInterfaceLister::Interface> used;
    const QList<INetworkInterfaceLister::Interface> all = m_lister.interfaces();
    for (const INetworkInterfaceLister::Interface& iface : all) {
        if (iface.loopBack)
            emit newLogLine(iface.name + QStringLiteral(": ") + tr("This is loopack interface."));
        else if (!iface.up)
            emit newLogLine(iface.name + QStringLiteral(": ") + tr("This interface is 'down'."));
        else
            used.append(iface);
    }
    if (used.isEmpty()) {
        emit newLogLine(tr("No networks available!"));
        return false;
    }
    for (const INetworkInterfaceLister::Interface& iface : qAsConst(used)) {
        for (const INetworkInterfaceLister::AddressEntry& entry : iface.entries) {
            // Other protocols are passed over: the netmask is kept as an IPv4 number and the
            // discovery goes out by broadcast.
            if (entry.ip.protocol() == QAbstractSocket::IPv4Protocol)
                openSocket(iface.name, entry);
        }
    }
    return !m_sockets.isEmpty();
}

void ModuleSearch::openSocket(const QString& interfaceName,
                              const INetworkInterfaceLister::AddressEntry& entry)
{
    auto* socket = new QUdpSocket(this);
    socket->setProperty(kNetmaskProperty, entry.netmask.toIPv4Address());
    // Port 0 lets the system pick a free port. Binding to the entry's own address gives handOn the
    // local address to compare the sender with.
    if (!socket->bind(entry.ip, 0)) {
        delete socket;
        return;
    }
    m_sockets.append(socket);
    connect(socket, &QUdpSocket::readyRead, this, &ModuleSearch::onSocketReadyRead);
    emit newLogLine(interfaceName + QStringLiteral(": ") + entry.ip.toString()
                    + QStringLiteral("  ") + tr("Now broadcasting 'Echo command'"));

    // The kind of module out there is unknown, so each management port gets its own command;
    // socketPort gives the port actually used on the wire.
    for (const quint16 port : kDiscoveryPorts) {
        const QByteArray command = discoveryCommand(port);
        socket->writeDatagram(command, m_env.broadcast, m_env.socketPort(port));
        if (m_logger)
            m_logger->sent(QStringLiteral("BROADCAST, %1").arg(port), QDateTime::currentDateTime(),
                           command);
    }
}

void ModuleSearch::stop()
{
    // Only the queue is held back: sockets stay open and parallel reads go on. Modules the timer
    // still hands over are listed but not read.
    m_queue->stop();
}

void ModuleSearch::cleanUp()
{
    for (QUdpSocket* socket : qAsConst(m_sockets)) {
        // Disconnected before closing so that nothing more arrives from it, and freed later
        // because the call may come from within one of the socket's own signals.
        socket->disconnect(this);
        socket->close();
        socket->deleteLater();
    }
    m_sockets.clear();
    m_replyParts.clear();
    m_queue->clear();
    // Left waiting, they would be read after the search has ended.
    m_deferralTimer->stop();
    dropDeferred();
}

bool ModuleSearch::hasRunningReads() const
{
    return m_poller->runningCount() > 0;
}

void ModuleSearch::onSocketReadyRead()
{
    auto* socket = qobject_cast<QUdpSocket*>(sender());
    // Ignores a socket that cleanUp has already taken off the list.
    if (!socket || !m_sockets.contains(socket))
        return;
    // Drained in full, since one readyRead may stand for several datagrams and Qt does not signal
    // again while one is left unread.
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.isValid())
            return;
        takeDatagram(socket, datagram.data(), datagram.senderAddress(),
                     quint16(datagram.senderPort()));
    }
}

void ModuleSearch::takeDatagram(QUdpSocket* socket, const QByteArray& data,
                                const QHostAddress& sender, quint16 senderPort)
{
    if (m_logger)
        m_logger->received(sender.toString() + QLatin1Char(',') + QString::number(senderPort),
                           QDateTime::currentDateTime(), data);

    // Parts are kept per sender port too: one module answers on several ports.
    const QPair<QHostAddress, quint16> key(sender, senderPort);
    // Taking the stored part also removes it, so a complete reply leaves nothing behind. On the
    // Tibbo port, a part with three slashes followed by one with two makes five, which is
    // complete.
    const QByteArray reply = m_replyParts.take(key) + data;
    const quint16 port = managementPort(senderPort);
    if (!isCompleteDiscoveryReply(port, reply)) {
        // A joined reply of 4096 bytes is still kept; at 4097 it is dropped and the next datagram
        // from that sender starts afresh.
        if (reply.size() <= kMaxReplyPartBytes)
            m_replyParts.insert(key, reply);
        return;
    }
    handOn(socket, sender, port, reply);
}

void ModuleSearch::handOn(QUdpSocket* socket, const QHostAddress& sender, quint16 managementPort,
                          const QByteArray& reply)
{
    // The module needs a logger by reference, so replies are dropped until setLogger has been
    // called.
    if (!m_logger)
        return;
    const QHostAddress netmask(socket->property(kNetmaskProperty).toUInt());
    AbstractInterfaceModule* module = createInterfaceModuleFromReply(
        socket->localAddress(), sender, managementPort, netmask, reply, *m_logger, this, m_env);
    if (!module)
        return;
    // With a 24-bit netmask, a sender sharing the first three numbers of the local address is read
    // at once, and one differing in the third is deferred.
    if (isInSameSubnet(sender, socket->localAddress(), netmask)) {
        m_poller->add(module);
        return;
    }
    emit newLogLine(sender.toString() + tr(" not in PC subnet - deferring query..."));
    m_deferred.append(module);
}

quint16 ModuleSearch::managementPort(quint16 senderPort) const
{
    // Undoes the socketPort mapping, so that the reply is judged by its management port. The first
    // match wins, and an unmapped port comes back unchanged.
    for (const quint16 port : kDiscoveryPorts) {
        if (m_env.socketPort(port) == senderPort)
            return port;
    }
    return senderPort;
}

void ModuleSearch::onTimerTimeout()
{
    if (m_deferred.isEmpty())
        return;
    emit newLogLine(tr("Querying devices detected outside of PC subnet"));
    // The list is emptied before the handover, so from then on the queue alone is in charge of
    // these modules and dropDeferred cannot free them as well.
    const QList<AbstractInterfaceModule*> deferred = m_deferred;
    m_deferred.clear();
    for (AbstractInterfaceModule* module : deferred)
        m_queue->enqueue(module);
}

void ModuleSearch::dropDeferred()
{
    for (AbstractInterfaceModule* module : qAsConst(m_deferred))
        module->deleteLater();
    m_deferred.clear();
}

} // namespace Common::Communication

#include "moc_ModuleSearch.cpp"
