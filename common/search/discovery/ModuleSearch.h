#pragma once

#include "common/modules/ModuleEnvironment.h"
#include "common/search/discovery/ModuleFoundCallback.h"
#include "common/search/discovery/SystemNetworkInterfaceLister.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>

class QTimer;
class QUdpSocket;

namespace Common::Communication {

class AbstractInterfaceModule;
class ILogger;
class ModuleParallelPoller;
class ModuleQueue;

// Finds the serial-to-network modules on every local IPv4 network by UDP
// broadcast and has each one that answers read its settings: at once for
// modules in the PC's subnet, after a pause and one by one for the others,
// which can only be reached by broadcast. Modules that have read their
// settings go to the found callback.
class ModuleSearch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDeferralMs = 5000;
    // An incomplete reply that grows beyond this is nobody's answer.
    static constexpr int kMaxReplyPartBytes = 4096;

    struct Setup
    {
        INetworkInterfaceLister* lister = nullptr;  // none: the system's interfaces
        ModuleEnvironment env;
        int deferralMs = kDeferralMs;
    };

    explicit ModuleSearch(ModuleFoundCallback found, QObject* parent = nullptr);
    ModuleSearch(ModuleFoundCallback found, const Setup& setup, QObject* parent = nullptr);
    ~ModuleSearch() override;

    void setLogger(ILogger& logger) { m_logger = &logger; }

    // True when at least one socket was opened.
    bool sendBroadcasts();
    // No further queued module is read.
    void stop();
    // Ends this search's sockets, reply parts, queue and deferred modules.
    void cleanUp();

    // Reads of modules in the PC's subnet still running; they outlive cleanUp.
    bool hasRunningReads() const;

signals:
    void newLogLine(QString line);

private slots:
    void onSocketReadyRead();
    void onTimerTimeout();

private:
    void openSocket(const QString& interfaceName, const INetworkInterfaceLister::AddressEntry& entry);
    void takeDatagram(QUdpSocket* socket, const QByteArray& data, const QHostAddress& sender,
                      quint16 senderPort);
    void handOn(QUdpSocket* socket, const QHostAddress& sender, quint16 managementPort,
                const QByteArray& reply);
    quint16 managementPort(quint16 senderPort) const;
    void dropDeferred();

    SystemNetworkInterfaceLister m_systemLister;
    INetworkInterfaceLister& m_lister;
    ModuleEnvironment m_env;
    ILogger* m_logger = nullptr;
    QTimer* m_deferralTimer;
    QList<QUdpSocket*> m_sockets;
    QHash<QPair<QHostAddress, quint16>, QByteArray> m_replyParts;
    QList<AbstractInterfaceModule*> m_deferred;
    ModuleQueue* m_queue;
    ModuleParallelPoller* m_poller;
};

} // namespace Common::Communication
