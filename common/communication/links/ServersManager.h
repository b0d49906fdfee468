#pragma once

#include "common/communication/links/SystemPeerMacSources.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSet>

class QTcpServer;
class QTcpSocket;

namespace Common::Communication {

class IMacIpMapper;

// The listeners on which modules in server mode connect to the PC, shared by
// every server link. Each incoming peer is identified by its MAC and handed to
// the link awaiting that MAC; any other peer is refused.
class ServersManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kArpTimeoutMs = 30000;

    // Looks peers up through "arp -a" and the PC's own interfaces.
    explicit ServersManager(QObject* parent = nullptr);
    ServersManager(IPeerMacSources& macSources, int arpTimeoutMs, QObject* parent = nullptr);
    ~ServersManager() override;

    void setMacIpMapper(IMacIpMapper* mapper);

    // True when the MAC is (now) awaited and a listener on the port exists or
    // started listening.
    bool startListening(int port, quint64 mac);
    void stopListening(quint64 mac);
    // Hands out the first pending connection of the MAC; the caller owns it.
    bool takeConnection(quint64 mac, QTcpSocket*& socket);
    void stopAll();

    // MAC text of the address ("00-1a-..."), or empty text.
    static QByteArray macForAddress(const QString& address);
    static QByteArray macForAddress(const QString& address, IPeerMacSources& sources,
                                    int arpTimeoutMs);

signals:
    void newDeviceConnected(quint64 mac);

private slots:
    void onNewConnection();

private:
    void dropListeners();

    QList<QTcpServer*> m_listeners;
    QSet<quint64> m_awaitedMacs;
    QList<QPair<quint64, QTcpSocket*>> m_pending;
    IMacIpMapper* m_mapper = nullptr;
    QMutex m_mutex;
    SystemPeerMacSources m_systemSources;
    IPeerMacSources& m_macSources;
    int m_arpTimeoutMs;
};

} // namespace Common::Communication
