/*
 * Carries one request at a time from its caller to the socket and the outcome back to the
 * subclass. queueRequest stores the command and emits a signal; onSendRequest then builds and
 * writes the datagram in the endpoint's thread. The awaiting flag, guarded by the same mutex as
 * the command, lets either the matching reply or the timeout end the wait, whichever comes first.
 * The outcome handlers run after the lock is released, so they can queue the next request without
 * a deadlock.
 */
#include "common/modules/CommonUdpInterface.h"

#include "common/communication/log/ILogger.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QTimer>
#include <QUdpSocket>

namespace Common::Communication {

CommonUdpInterface::CommonUdpInterface(const QHostAddress& localAddress, ILogger& logger,
                                       quint16 destinationPort, QObject* parent)
    : QObject(parent)
    , m_logger(logger)
    , m_destinationPort(destinationPort)
    , m_socket(new QUdpSocket(this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // Port 0 lets the system choose a free local port.
    m_socket->bind(localAddress, 0);
    connect(m_socket, &QUdpSocket::readyRead, this, &CommonUdpInterface::onReadyRead);
    connect(m_timer, &QTimer::timeout, this, &CommonUdpInterface::onTimeout);
    // Queued, so the slot runs in the thread of the socket and timer even when another thread
    // emits the signal.
    connect(this, &CommonUdpInterface::sendRequest, this, &CommonUdpInterface::onSendRequest,
            Qt::QueuedConnection);
}

bool CommonUdpInterface::queueRequest(const std::function<void()>& store)
{
    {
        QMutexLocker lock(&m_requestMutex);
        // Tested and stored under one lock, so two callers cannot both find the endpoint free.
        if (hasPendingCommand() || m_awaitingReply)
            return false;
        store();
    }
    emit sendRequest();
    return true;
}

void CommonUdpInterface::onSendRequest()
{
    UdpRequest request;
    {
        QMutexLocker lock(&m_requestMutex);
        if (!hasPendingCommand())
            return;
        // Built first, while the command is still stored.
        request = buildRequest();
        takePendingCommand();
        m_requestAddress = request.address;
        // Set before the write so that no other request slips in meanwhile.
        m_awaitingReply = request.expectReply;
    }
    // Left empty when no reply is expected, so send does not start the timer.
    std::optional<int> timeout;
    if (request.expectReply)
        timeout = request.timeout.value_or(m_defaultTimeoutMs);
    if (!send(request.data, request.address, m_destinationPort, timeout)) {
        {
            // Without this reset queueRequest would refuse every later request, since no timer was
            // started to end the wait.
            QMutexLocker lock(&m_requestMutex);
            m_awaitingReply = false;
        }
        handleSendFailed();
    } else if (!request.expectReply) {
        handleNoReplyExpected();
    }
}

bool CommonUdpInterface::send(const QByteArray& data, const QHostAddress& address, quint16 port,
                              std::optional<int> timeout)
{
    const QDateTime now = QDateTime::currentDateTime();
    // A command that could not be formed is empty; it does not go on the wire.
    if (data.isEmpty() || m_socket->writeDatagram(data, address, port) <= 0)
        return false;
    m_logger.sent(endpointText(address, port), now, data);
    if (timeout)
        m_timer->start(*timeout);
    return true;
}

QString CommonUdpInterface::endpointText(const QHostAddress& address, quint16 port) const
{
    const QString host = address == m_broadcast ? QStringLiteral("BROADCAST") : address.toString();
    return host + QLatin1Char(',') + QString::number(port);
}

bool CommonUdpInterface::isReplyTo(const QHostAddress& sender, quint16 senderPort) const
{
    if (senderPort != m_destinationPort || !m_awaitingReply)
        return false;
    // Any module may answer a broadcast; a request to one module only by that module.
    return m_requestAddress == m_broadcast
        || sender.isEqual(m_requestAddress, QHostAddress::ConvertV4MappedToIPv4);
}

void CommonUdpInterface::onReadyRead()
{
    // One readyRead can stand for several datagrams, so the queue is emptied.
    while (m_socket->hasPendingDatagrams()) {
        QByteArray data(int(qMax<qint64>(m_socket->pendingDatagramSize(), 0)), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 size = m_socket->readDatagram(data.data(), data.size(), &sender, &senderPort);
        if (size < 0)
            break;
        data.truncate(int(size));
        // Logged before the check, so datagrams that answer no request are in the log too.
        m_logger.received(endpointText(sender, senderPort), QDateTime::currentDateTime(), data);

        bool reply = false;
        {
            QMutexLocker lock(&m_requestMutex);
            // The first match ends the wait, even for a broadcast. The timer runs on; onTimeout
            // then finds the flag cleared and does nothing.
            reply = isReplyTo(sender, senderPort);
            if (reply)
                m_awaitingReply = false;
        }
        if (reply)
            handleDatagram(data, sender);
    }
}

void CommonUdpInterface::onTimeout()
{
    {
        QMutexLocker lock(&m_requestMutex);
        if (!m_awaitingReply)
            return;
        m_awaitingReply = false;
    }
    handleTimeout();
}

} // namespace Common::Communication

#include "moc_CommonUdpInterface.cpp"
