#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <optional>

class QUdpSocket;

namespace TestSupport {

// A Tibbo serial-to-Ethernet module's management port on a loopback address.
// It answers the management commands byte for byte:
//   "X" echo, "W<mac dotted>" select, "L" login, "O" logout, "G<code>" get,
//   "S<code><value>" set, "P<code><value>" set until restart, "E" restart.
// Settings are kept as the texts the module would send ("BR" -> "7").
// A select for another MAC is not answered and deselects; while a select is
// in force only the selected module answers a broadcast.
//
//   SimulatedTibboModule module(QHostAddress("127.0.0.2"));
//   module.setSetting("PN", "1001");
//   module.scriptReply("GBR", "Ax");   // the next "GBR" gets "Ax"
//   module.scriptSilence("GIP");       // the next "GIP" gets no answer
class SimulatedTibboModule : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray data;
        QHostAddress sender;
        quint16 senderPort = 0;
        bool viaBroadcast = false;
    };

    explicit SimulatedTibboModule(const QHostAddress& address, quint16 port = 0,
                                  QObject* parent = nullptr);

    QHostAddress address() const { return m_address; }
    quint16 port() const;
    bool isBound() const;

    // Also takes requests sent to `standIn`, the address that tests use in
    // place of the broadcast address; replies still come from address().
    bool listenOnBroadcast(const QHostAddress& standIn);
    // A datagram sent to the broadcast stand-in, handed over by a simulated
    // segment that several modules share.
    void takeBroadcast(const QByteArray& data, const QHostAddress& sender, quint16 senderPort);

    quint64 mac() const { return m_mac; }
    void setMac(quint64 mac) { m_mac = mac; }
    QByteArray setting(const QByteArray& code) const { return m_settings.value(code); }
    void setSetting(const QByteArray& code, const QByteArray& text) { m_settings[code] = text; }
    // The fields after the MAC and port in the echo reply.
    void setEchoTail(const QByteArray& tail) { m_echoTail = tail; }
    void setReplyDelay(int ms) { m_replyDelayMs = ms; }

    // One-shot overrides, used in order for the next matching requests.
    void scriptReply(const QByteArray& request, const QByteArray& reply);
    void scriptSilence(const QByteArray& request);

    // Sends from the management port, as a module would on its own.
    void sendTo(const QHostAddress& address, quint16 port, const QByteArray& data);

    const QList<Request>& requests() const { return m_requests; }
    QList<QByteArray> requestData() const;
    int rebootCount() const { return m_reboots; }

signals:
    void requestReceived(const QByteArray& data);

private:
    void readFrom(QUdpSocket* socket, bool viaBroadcast);
    void take(const QByteArray& data, const QHostAddress& sender, quint16 senderPort,
              bool viaBroadcast);
    std::optional<QByteArray> respond(const QByteArray& request, bool viaBroadcast);
    QByteArray echoReply() const;

    QHostAddress m_address;
    QUdpSocket* m_socket;
    QUdpSocket* m_broadcastSocket = nullptr;
    quint64 m_mac = 0x0A0B0C0D0E0FULL;
    QHash<QByteArray, QByteArray> m_settings;
    QHash<QByteArray, QByteArray> m_storedSettings;  // what a restart brings back
    QByteArray m_echoTail = "/NS-I-/ES/first/second";
    QHash<QByteArray, QList<std::optional<QByteArray>>> m_scripted;
    bool m_selected = false;
    int m_replyDelayMs = 0;
    int m_reboots = 0;
    QList<Request> m_requests;
};

} // namespace TestSupport
