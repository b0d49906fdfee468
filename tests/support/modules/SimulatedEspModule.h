#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <optional>

class QUdpSocket;

namespace TestSupport {

// An ESP Wi-Fi module's AT management port on a loopback address. Each
// datagram is one command line ending in CR LF:
//   "AT+ASTATUS?"             -> "<mac>,<3 address obtained | 2 not>"
//   "AT+ASELECT=<mac>"        -> "OK" for its own MAC in the port's letter case
//                                (upper case on port 65533), else silence
//   "AT+ACONFIG?"             -> ten fields: obtained,-,-,dhcp,ip,gateway,netmask,
//                                mode,remote ip,port
//   "AT+ASTAIPCONFIG=d,i,g,n" and "AT+ATCPCONFIG=m,p,r,f" -> stored, "OK"
// Anything else is answered "ERROR".
class SimulatedEspModule : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        bool addressObtained = true;
        bool dhcp = false;
        QByteArray ip;
        QByteArray gateway = "127.0.0.1";
        QByteArray netmask = "255.0.0.0";
        bool clientMode = false;
        QByteArray remoteIp = "0.0.0.0";
        quint16 port = 2001;
    };

    SimulatedEspModule(const QHostAddress& address, bool upperCaseMac, quint16 port = 0,
                       QObject* parent = nullptr);

    QHostAddress address() const { return m_address; }
    quint16 port() const;
    bool isBound() const;

    // Also takes requests sent to `standIn`, the address that tests use in
    // place of the broadcast address; replies still come from address().
    bool listenOnBroadcast(const QHostAddress& standIn);
    // A datagram sent to the broadcast stand-in, handed over by a simulated
    // segment that several modules share; answered like any other.
    void takeBroadcast(const QByteArray& data, const QHostAddress& sender, quint16 senderPort);
    // Answers nothing until the given number of requests went unanswered.
    void ignoreNext(int requests) { m_ignore = requests; }

    quint64 mac() const { return m_mac; }
    void setMac(quint64 mac) { m_mac = mac; }
    Config& config() { return m_config; }
    // Replaces the whole status reply (for short or odd replies).
    void setStatusReply(const QByteArray& reply) { m_statusReply = reply; }

    QList<QByteArray> requests() const { return m_requests; }

private:
    void readFrom(QUdpSocket* socket);
    std::optional<QByteArray> respond(const QByteArray& line);
    QByteArray macText() const;

    QHostAddress m_address;
    bool m_upperCaseMac;
    QUdpSocket* m_socket;
    QUdpSocket* m_broadcastSocket = nullptr;
    int m_ignore = 0;
    quint64 m_mac = 0x0012AB34CD56ULL;
    Config m_config;
    QByteArray m_statusReply;
    QList<QByteArray> m_requests;
};

} // namespace TestSupport
