#include "tests/support/modules/SimulatedEspModule.h"

#include <QUdpSocket>

namespace TestSupport {

SimulatedEspModule::SimulatedEspModule(const QHostAddress& address, bool upperCaseMac,
                                       quint16 port, QObject* parent)
    : QObject(parent)
    , m_address(address)
    , m_upperCaseMac(upperCaseMac)
    , m_socket(new QUdpSocket(this))
{
    m_config.ip = address.toString().toLatin1();
    // With port 0 the system picks a free port, which port() then reports.
    m_socket->bind(address, port);
    connect(m_socket, &QUdpSocket::readyRead, this, [this] { readFrom(m_socket); });
}

quint16 SimulatedEspModule::port() const
{
    return m_socket->localPort();
}

bool SimulatedEspModule::isBound() const
{
    return m_socket->state() == QAbstractSocket::BoundState;
}

bool SimulatedEspModule::listenOnBroadcast(const QHostAddress& standIn)
{
    m_broadcastSocket = new QUdpSocket(this);
    connect(m_broadcastSocket, &QUdpSocket::readyRead, this, [this] { readFrom(m_broadcastSocket); });
    // Uses the port of the main socket, so that one has to be bound first.
    return m_broadcastSocket->bind(standIn, port());
}

void SimulatedEspModule::readFrom(QUdpSocket* socket)
{
    while (socket->hasPendingDatagrams()) {
        QByteArray data(int(socket->pendingDatagramSize()), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        if (socket->readDatagram(data.data(), data.size(), &sender, &senderPort) < 0)
            return;
        takeBroadcast(data, sender, senderPort);
    }
}

void SimulatedEspModule::takeBroadcast(const QByteArray& data, const QHostAddress& sender,
                                       quint16 senderPort)
{
    // Recorded before any check, so requests() also lists ignored and unterminated datagrams.
    m_requests.append(data);
    // A datagram without CR LF gets no answer and does not use up the ignore count.
    if (!data.endsWith("\r\n"))
        return;
    if (m_ignore > 0) {
        --m_ignore;
        return;
    }
    const std::optional<QByteArray> reply = respond(data.chopped(2));
    if (reply)
        m_socket->writeDatagram(*reply, sender, senderPort);
}

std::optional<QByteArray> SimulatedEspModule::respond(const QByteArray& line)
{
    if (line == "AT+ASTATUS?") {
        // Null means no override; an empty but non-null reply is still sent as it is.
        if (!m_statusReply.isNull())
            return m_statusReply;
        return macText() + "," + (m_config.addressObtained ? "3" : "2");
    }
    if (line.startsWith("AT+ASELECT=")) {
        // The prefix is 11 characters long, and the comparison is case-sensitive, so the right MAC
        // in the wrong letter case gets silence.
        if (line.mid(11) != macText())
            return std::nullopt;
        return QByteArray("OK");
    }
    if (line == "AT+ACONFIG?") {
        // DHCP (2 on, 1 off) and mode (1 client, 2 server) use the same codes that the two
        // configuration commands below take.
        const QList<QByteArray> fields{
            m_config.addressObtained ? "2" : "0", "0", "0", m_config.dhcp ? "2" : "1",
            m_config.ip, m_config.gateway, m_config.netmask, m_config.clientMode ? "1" : "2",
            m_config.remoteIp, QByteArray::number(m_config.port)};
        return fields.join(',');
    }
    // Without an equals sign indexOf() gives -1 and the whole line is split, but then neither
    // prefix below can match.
    const int eq = line.indexOf('=');
    const QList<QByteArray> args = line.mid(eq + 1).split(',');
    if (line.startsWith("AT+ASTAIPCONFIG=") && args.size() == 4) {
        m_config.dhcp = args.at(0) == "2";
        m_config.ip = args.at(1);
        m_config.gateway = args.at(2);
        m_config.netmask = args.at(3);
        return QByteArray("OK");
    }
    if (line.startsWith("AT+ATCPCONFIG=") && args.size() == 4) {
        m_config.clientMode = args.at(0) == "1";
        // Text that is not a number up to 65535 gives port 0.
        m_config.port = args.at(1).toUShort();
        m_config.remoteIp = args.at(2);
        return QByteArray("OK");
    }
    return QByteArray("ERROR");
}

QByteArray SimulatedEspModule::macText() const
{
    // Padding keeps leading zeros: 0x12AB34CD56 has ten hex digits, becomes 0012ab34cd56 and then
    // 00:12:ab:34:cd:56.
    QByteArray digits = QByteArray::number(m_mac, 16).rightJustified(12, '0');
    QByteArray text;
    for (int i = 0; i < digits.size(); i += 2) {
        if (i > 0)
            text.append(':');
        text.append(digits.mid(i, 2));
    }
    return m_upperCaseMac ? text.toUpper() : text.toLower();
}

} // namespace TestSupport
