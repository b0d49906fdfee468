#include "tests/support/modules/SimulatedModuleSegment.h"

#include "tests/support/modules/SimulatedEspModule.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QUdpSocket>

namespace TestSupport {

SimulatedModuleSegment::SimulatedModuleSegment(const QHostAddress& standIn, QObject* parent)
    : QObject(parent)
    , m_standIn(standIn)
{
    m_clock.start();
}

bool SimulatedModuleSegment::add(SimulatedTibboModule& module)
{
    SimulatedTibboModule* target = &module;
    return addReceiver(module.port(), target,
                       [target](const QByteArray& data, const QHostAddress& sender, quint16 port) {
                           target->takeBroadcast(data, sender, port);
                       });
}

bool SimulatedModuleSegment::add(SimulatedEspModule& module)
{
    SimulatedEspModule* target = &module;
    return addReceiver(module.port(), target,
                       [target](const QByteArray& data, const QHostAddress& sender, quint16 port) {
                           target->takeBroadcast(data, sender, port);
                       });
}

QList<QByteArray> SimulatedModuleSegment::dataOn(quint16 port) const
{
    QList<QByteArray> result;
    for (const Datagram& datagram : m_datagrams) {
        if (datagram.port == port)
            result.append(datagram.data);
    }
    return result;
}

bool SimulatedModuleSegment::listen(quint16 port)
{
    // An unbound module reports port 0, and binding to 0 would open some arbitrary port, so it is
    // refused.
    if (port == 0)
        return false;
    // The second module on a port, or a repeated listen(), uses the socket that is already open.
    if (m_sockets.contains(port))
        return true;
    auto* socket = new QUdpSocket(this);
    // The socket is stored only once bound, so a failed port can be tried again.
    if (!socket->bind(m_standIn, port)) {
        delete socket;
        return false;
    }
    connect(socket, &QUdpSocket::readyRead, this, [this, socket, port] { readFrom(socket, port); });
    m_sockets.insert(port, socket);
    return true;
}

bool SimulatedModuleSegment::addReceiver(quint16 port, QObject* module, Receiver receiver)
{
    if (!listen(port))
        return false;
    m_receivers[port].append({module, std::move(receiver)});
    // A module that goes first leaves the segment.
    connect(module, &QObject::destroyed, this, [this, port, module] {
        // The module is already being destroyed here, so its pointer is only compared. Going
        // backwards keeps the remaining indexes right after a removal, and a module added twice
        // loses both entries.
        QList<QPair<QObject*, Receiver>>& receivers = m_receivers[port];
        for (int i = receivers.size() - 1; i >= 0; --i) {
            if (receivers.at(i).first == module)
                receivers.removeAt(i);
        }
    });
    return true;
}

void SimulatedModuleSegment::readFrom(QUdpSocket* socket, quint16 port)
{
    while (socket->hasPendingDatagrams()) {
        QByteArray data(int(socket->pendingDatagramSize()), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        if (socket->readDatagram(data.data(), data.size(), &sender, &senderPort) < 0)
            return;
        // Logged before delivery, so datagrams on ports that are only listened on are kept as
        // well.
        m_datagrams.append({m_clock.elapsed(), port, sender, senderPort, data});
        // Works on a copy, so an add() made while a receiver runs does not disturb the loop.
        // value() gives an empty list for a port without receivers.
        const QList<QPair<QObject*, Receiver>> receivers = m_receivers.value(port);
        for (const auto& receiver : receivers)
            receiver.second(data, sender, senderPort);
    }
}

} // namespace TestSupport
