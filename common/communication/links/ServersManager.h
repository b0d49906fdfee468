#pragma once

#include "common/communication/links/SystemPeerMacSources.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

class QTcpServer;
class QTcpSocket;

namespace Common::Communication {

class IMacIpMapper;

// The listeners on which modules in server mode connect to the PC, shared by
// every server link. Each incoming peer is identified by its MAC and handed to
// the link awaiting that MAC; any other peer is refused. Each listener is
// used in the thread that created it (the links' thread); a peer the MAC/IP
// mapper does not know is looked up on a worker thread, outside the lock, so
// neither the GUI nor the links wait for the ARP listing.
class ServersManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kArpTimeoutMs = 30000;

    // Looks peers up through the system's ARP listing and the PC's own
    // interfaces.
    explicit ServersManager(QObject* parent = nullptr);
    ServersManager(IPeerMacSources& macSources, int arpTimeoutMs, QObject* parent = nullptr);
    ~ServersManager() override;

    void setMacIpMapper(IMacIpMapper* mapper);

    // True when the MAC is (now) awaited and a listener on the port exists or
    // started listening.
    bool startListening(int port, quint64 mac);
    void stopListening(quint64 mac);
    // Hands out the first pending connection of the MAC; the caller owns it
    // and it lives in the thread of the listener that took it.
    bool takeConnection(quint64 mac, QTcpSocket*& socket);
    void stopAll();

    // MAC text of the address ("00-1a-..."), or empty text.
    static QByteArray macForAddress(const QString& address);
    static QByteArray macForAddress(const QString& address, IPeerMacSources& sources,
                                    int arpTimeoutMs);

signals:
    void newDeviceConnected(quint64 mac);

private:
    void dropListeners();
    // In the listener's thread.
    void acceptPending(QTcpServer& listener);
    void identify(QTcpSocket* socket);
    // Hands the socket to the link awaiting the MAC or refuses it.
    void settle(QTcpSocket* socket, quint64 mac);

    QList<QTcpServer*> m_listeners;
    // Dropped listeners until their thread deletes them: a link that goes
    // with the finishing communication thread drops them too late for that.
    QList<QPointer<QTcpServer>> m_dropped;
    QSet<quint64> m_awaitedMacs;
    QList<QPair<quint64, QTcpSocket*>> m_pending;
    // Accepted peers whose MAC is being looked up.
    QSet<QTcpSocket*> m_identifying;
    IMacIpMapper* m_mapper = nullptr;
    QMutex m_mutex;
    SystemPeerMacSources m_systemSources;
    IPeerMacSources& m_macSources;
    int m_arpTimeoutMs;
    // Last, so that look-ups still running end before the rest goes.
    QThreadPool m_lookups;
};

} // namespace Common::Communication
