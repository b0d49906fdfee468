#pragma once

#include "common/modules/UdpRequest.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTimer;
class QUdpSocket;

namespace Common::Communication {

class ILogger;

// UDP endpoint towards one module's management port. Sends one request at a
// time from its own thread, waits for the reply with a single-shot timer, logs
// every datagram, and hands replies and timeouts to the protocol subclass.
class CommonUdpInterface : public QObject
{
    Q_OBJECT

public:
    static constexpr int kReplyTimeoutMs = 2000;

    CommonUdpInterface(const QHostAddress& localAddress, ILogger& logger,
                       quint16 destinationPort, QObject* parent = nullptr);

    // Callable from any thread: stores the command through `store` and lets
    // the endpoint's thread send it. False while a command is stored or a
    // reply is awaited.
    bool queueRequest(const std::function<void()>& store);

    bool send(const QByteArray& data, const QHostAddress& address, quint16 port,
              std::optional<int> timeout);
    QString endpointText(const QHostAddress& address, quint16 port) const;

    quint16 destinationPort() const { return m_destinationPort; }

    // Requests to this address accept a reply from any sender.
    void setBroadcastAddress(const QHostAddress& address) { m_broadcast = address; }
    QHostAddress broadcastAddress() const { return m_broadcast; }
    void setDefaultTimeout(int ms) { m_defaultTimeoutMs = ms; }

signals:
    void sendRequest();

protected:
    virtual void handleDatagram(const QByteArray& data, const QHostAddress& sender) = 0;
    virtual void handleTimeout() = 0;
    virtual void handleSendFailed() = 0;
    virtual void handleNoReplyExpected() = 0;
    // The three below run under the endpoint's request lock.
    virtual bool hasPendingCommand() const = 0;
    virtual UdpRequest buildRequest() const = 0;
    virtual void takePendingCommand() = 0;

private slots:
    void onSendRequest();
    void onReadyRead();
    void onTimeout();

private:
    bool isReplyTo(const QHostAddress& sender, quint16 senderPort) const;

    ILogger& m_logger;
    quint16 m_destinationPort;
    bool m_awaitingReply = false;
    QUdpSocket* m_socket;
    QTimer* m_timer;
    QHostAddress m_broadcast{QHostAddress::Broadcast};
    QHostAddress m_requestAddress;
    int m_defaultTimeoutMs = kReplyTimeoutMs;
    // Guards the subclass's stored command and the awaiting flag, which a
    // task thread reads in queueRequest.
    mutable QMutex m_requestMutex;
};

} // namespace Common::Communication
