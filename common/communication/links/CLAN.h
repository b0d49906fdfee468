#pragma once

#include "common/communication/links/CInterfaceCommon.h"

#include <QHostAddress>

class QTcpSocket;

namespace Common::Communication {

// TCP link from the PC to a network module in client mode.
class CLAN : public CInterfaceCommon
{
    Q_OBJECT
public:
    static constexpr int kConnectTimeoutMs = 3000;
    static constexpr int kDisconnectTimeoutMs = 30000;

    CLAN(const QHostAddress& deviceIp, int port, QObject* parent = nullptr,
         int connectTimeoutMs = kConnectTimeoutMs, int disconnectTimeoutMs = kDisconnectTimeoutMs);

    // The connection leaves through this PC address (any port); kept for
    // every later open.
    void bindLocal(const QHostAddress& localAddress);

    // Blocks until connected, at most the connect time.
    bool open() override;
    bool write(const QByteArray& data) override;
    QByteArray readAll() override;
    // Blocks until disconnected, at most the disconnect time, then cuts the
    // connection off; always ends Closed.
    bool close() override;
    void discardInput() override;
    QString description() const override;
    ISerialInterfaceSettings* serialSettings() override { return nullptr; }
    int interfaceType() const override { return Network; }
    // The local address is the one the socket really used.
    ConnectionInfo connectionInfo() const override;

    QHostAddress deviceIp() const { return m_deviceIp; }
    int port() const { return m_port; }

private slots:
    void onDisconnected();

private:
    QTcpSocket* m_socket;
    QHostAddress m_deviceIp;
    int m_port;
    QHostAddress m_localAddress;
    int m_connectTimeoutMs;
    int m_disconnectTimeoutMs;
};

} // namespace Common::Communication
