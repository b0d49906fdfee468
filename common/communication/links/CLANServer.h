#pragma once

#include "common/communication/links/CInterfaceCommon.h"

#include <QHostAddress>
#include <QPointer>

class QTcpSocket;
class QTimer;

namespace Common::Communication {

class ServersManager;

// TCP link on which a network module connects to the PC: open() only starts a
// listening window at the servers manager; the link becomes Ready when the
// module with the awaited MAC connects within that window, and Closed when
// the window passes first or the module's connection drops.
class CLANServer : public CInterfaceCommon
{
    Q_OBJECT
public:
    static constexpr int kListeningWindowMs = 10000;
    static constexpr int kDisconnectTimeoutMs = 30000;

    CLANServer(const QHostAddress& hostIp, int port, quint64 mac, QObject* parent = nullptr,
               int listeningWindowMs = kListeningWindowMs,
               int disconnectTimeoutMs = kDisconnectTimeoutMs);
    // Withdraws a MAC still awaited, so that the listener does not outlive the
    // link.
    ~CLANServer() override;

    void setServersManager(ServersManager* manager);

    bool open() override;
    bool write(const QByteArray& data) override;
    QByteArray readAll() override;
    bool close() override;
    void discardInput() override;
    QString description() const override;
    ISerialInterfaceSettings* serialSettings() override { return nullptr; }
    int interfaceType() const override { return Network; }
    ConnectionInfo connectionInfo() const override;

    QHostAddress hostIp() const { return m_hostIp; }
    int port() const { return m_port; }
    quint64 mac() const { return m_mac; }

private slots:
    void onNewDeviceConnected(quint64 mac);
    void onListeningTimeout();
    void onDisconnect();

private:
    void dropSocket();
    // Stops the window and withdraws the awaited MAC at the manager.
    void endListening();

    QTcpSocket* m_socket = nullptr;
    QHostAddress m_hostIp;
    int m_port;
    QPointer<ServersManager> m_manager;
    QTimer* m_listeningTimer;
    quint64 m_mac;
    bool m_listening = false;
    int m_disconnectTimeoutMs;
};

} // namespace Common::Communication
