#pragma once

#include "tests/support/modules/LoopbackModuleAddresses.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <functional>

class QUdpSocket;

namespace TestSupport {

class SimulatedEspModule;
class SimulatedTibboModule;

// The network segment behind the broadcast stand-in: every datagram sent to
// the stand-in on a port reaches every simulated module added on that port,
// which answers from its own address. Modules of one kind share one port.
//
//   SimulatedModuleSegment segment;
//   SimulatedTibboModule first(QHostAddress("127.0.0.2"));
//   SimulatedTibboModule second(QHostAddress("127.0.0.3"), first.port());
//   segment.add(first);
//   segment.add(second);
class SimulatedModuleSegment : public QObject
{
    Q_OBJECT
public:
    struct Datagram
    {
        qint64 atMs = 0;  // since the segment was made
        quint16 port = 0;
        QHostAddress sender;
        quint16 senderPort = 0;
        QByteArray data;
    };

    explicit SimulatedModuleSegment(const QHostAddress& standIn = kBroadcastStandIn,
                                    QObject* parent = nullptr);

    bool add(SimulatedTibboModule& module);
    bool add(SimulatedEspModule& module);
    // Takes datagrams on the port without handing them to anyone.
    bool listen(quint16 port);

    qint64 elapsedMs() const { return m_clock.elapsed(); }

    const QList<Datagram>& datagrams() const { return m_datagrams; }
    QList<QByteArray> dataOn(quint16 port) const;

private:
    using Receiver = std::function<void(const QByteArray&, const QHostAddress&, quint16)>;
    bool addReceiver(quint16 port, QObject* module, Receiver receiver);
    void readFrom(QUdpSocket* socket, quint16 port);

    QHostAddress m_standIn;
    QElapsedTimer m_clock;
    QHash<quint16, QUdpSocket*> m_sockets;
    QHash<quint16, QList<QPair<QObject*, Receiver>>> m_receivers;
    QList<Datagram> m_datagrams;
};

} // namespace TestSupport
