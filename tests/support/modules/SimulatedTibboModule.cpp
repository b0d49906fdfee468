/*
 * Plays a module's UDP management port: one-letter commands read and change a table of two-letter
 * settings. Direct and broadcast datagrams meet in take(), which records the request, asks
 * respond() for the answer and sends it at once or after a delay. Scripted answers go before the
 * simulated behaviour. The settings exist twice, as current values and as stored ones, and a
 * reboot goes back to the stored ones.
 */
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QTimer>
#include <QUdpSocket>

namespace TestSupport {

namespace {

// Writes the six bytes in decimal, highest first: 0x0012AB34CD56 becomes 0.18.171.52.205.86.
QByteArray dotted(quint64 mac)
{
    QList<QByteArray> parts;
    for (int i = 5; i >= 0; --i)
        parts.append(QByteArray::number((mac >> (8 * i)) & 0xFF));
    return parts.join('.');
}

} // namespace

SimulatedTibboModule::SimulatedTibboModule(const QHostAddress& address, quint16 port,
                                           QObject* parent)
    : QObject(parent)
    , m_address(address)
    , m_socket(new QUdpSocket(this))
{
    m_settings = {
        {"PR", "0"}, {"BR", "7"}, {"RC", "0"}, {"OP", "0"}, {"IP", address.toString().toLatin1()},
        {"DH", "0"}, {"GI", "127.0.0.1"}, {"NM", "255.0.0.0"}, {"PN", "1001"},
        {"DI", "0.0.0.0"}, {"DP", "0"}, {"RM", "0"}, {"TP", "1"}, {"IB", "0"},
    };
    // The stored copy starts out equal, so a reboot before any S command brings back these
    // defaults.
    m_storedSettings = m_settings;
    m_socket->bind(address, port);
    connect(m_socket, &QUdpSocket::readyRead, this, [this] { readFrom(m_socket, false); });
}

quint16 SimulatedTibboModule::port() const
{
    return m_socket->localPort();
}

bool SimulatedTibboModule::isBound() const
{
    return m_socket->state() == QAbstractSocket::BoundState;
}

bool SimulatedTibboModule::listenOnBroadcast(const QHostAddress& standIn)
{
    m_broadcastSocket = new QUdpSocket(this);
    connect(m_broadcastSocket, &QUdpSocket::readyRead, this,
            [this] { readFrom(m_broadcastSocket, true); });
    return m_broadcastSocket->bind(standIn, port());
}

void SimulatedTibboModule::scriptReply(const QByteArray& request, const QByteArray& reply)
{
    // Replies queue up per exact request text, and each matching request uses up one.
    m_scripted[request].append(reply);
}

void SimulatedTibboModule::scriptSilence(const QByteArray& request)
{
    // An empty optional takes a turn in the same queue, so silence can be placed between replies.
    m_scripted[request].append(std::nullopt);
}

void SimulatedTibboModule::sendTo(const QHostAddress& address, quint16 port,
                                  const QByteArray& data)
{
    m_socket->writeDatagram(data, address, port);
}

QList<QByteArray> SimulatedTibboModule::requestData() const
{
    QList<QByteArray> data;
    for (const Request& request : m_requests)
        data.append(request.data);
    return data;
}

void SimulatedTibboModule::readFrom(QUdpSocket* socket, bool viaBroadcast)
{
    while (socket->hasPendingDatagrams()) {
        QByteArray data(int(socket->pendingDatagramSize()), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        if (socket->readDatagram(data.data(), data.size(), &sender, &senderPort) < 0)
            return;
        take(data, sender, senderPort, viaBroadcast);
    }
}

void SimulatedTibboModule::takeBroadcast(const QByteArray& data, const QHostAddress& sender,
                                         quint16 senderPort)
{
    take(data, sender, senderPort, true);
}

void SimulatedTibboModule::take(const QByteArray& data, const QHostAddress& sender,
                                quint16 senderPort, bool viaBroadcast)
{
    m_requests.append({data, sender, senderPort, viaBroadcast});
    // Emitted before the answer is worked out, so a directly connected slot can still script the
    // reply to this very request.
    emit requestReceived(data);

    const std::optional<QByteArray> reply = respond(data, viaBroadcast);
    if (!reply)
        return;
    if (m_replyDelayMs > 0) {
        // The request has already taken effect; only the sending waits. With this object as
        // context, a reply still pending is dropped when the module is destroyed.
        QTimer::singleShot(m_replyDelayMs, this, [=] { sendTo(sender, senderPort, *reply); });
    } else {
        sendTo(sender, senderPort, *reply);
    }
}

std::optional<QByteArray> SimulatedTibboModule::respond(const QByteArray& request,
                                                       bool viaBroadcast)
{
    auto scripted = m_scripted.find(request);
    // A scripted request skips everything below, including its effect on settings and selection.
    // Once its queue is empty, the normal behaviour returns.
    if (scripted != m_scripted.end() && !scripted->isEmpty())
        return scripted->takeFirst();

    const char command = request.isEmpty() ? '\0' : request.at(0);
    if (command == 'W') {
        // A W with another module's MAC clears the selection silently, so among modules sharing a
        // segment only the one addressed last stays selected.
        m_selected = request.mid(1) == dotted(m_mac);
        return m_selected ? std::optional<QByteArray>("A") : std::nullopt;
    }
    // Comes before the selection check, so a broadcast X is answered by unselected modules too.
    if (command == 'X')
        return echoReply();
    // A broadcast is for the selected module only.
    if (viaBroadcast && !m_selected)
        return std::nullopt;

    // The setting's code follows the command letter and the value follows the code: SBR7 sets BR
    // to 7, after which GBR is answered with A7.
    const QByteArray code = request.mid(1, 2);
    switch (command) {
    case 'L':
    case 'O': return QByteArray("A");
    case 'E':
        // Rebooting drops values set with P, ends the selection and sends no answer.
        ++m_reboots;
        m_settings = m_storedSettings;
        m_selected = false;
        return std::nullopt;
    case 'G':
        if (!m_settings.contains(code))
            return QByteArray("F");
        return "A" + m_settings.value(code);
    case 'S':
    case 'P':
        // P is accepted for BR and PR only; other codes get F, as unknown ones do.
        if (!m_settings.contains(code) || (command == 'P' && code != "BR" && code != "PR"))
            return QByteArray("F");
        m_settings[code] = request.mid(3);
        // S also writes the stored copy and so survives a reboot, while a value set by P lasts
        // until the next E.
        if (command == 'S')
            m_storedSettings[code] = request.mid(3);
        return QByteArray("A");
    // An empty request ends up here too, as its command is the null character.
    default: return QByteArray("C");
    }
}

QByteArray SimulatedTibboModule::echoReply() const
{
    // PN is the current setting, so a changed port shows at once. With MAC 0x0012AB34CD56 and PN
    // 1001 the reply is A0.18.171.52.205.86/1001, followed by the tail.
    return "A" + dotted(m_mac) + "/" + m_settings.value("PN") + m_echoTail;
}

} // namespace TestSupport
