#pragma once

#include "common/communication/links/CInterfaceCommon.h"

class QTcpSocket;

namespace TestSupport {

// A network link to a loopback peer (127.0.0.1), standing in for a module's
// TCP link where a test needs a link of the network type: ready once the
// socket connects, closed when it goes.
class LoopbackNetworkLink : public Common::Communication::CInterfaceCommon
{
    Q_OBJECT
public:
    explicit LoopbackNetworkLink(quint16 port, QObject* parent = nullptr);

    bool open() override;
    bool write(const QByteArray& data) override;
    QByteArray readAll() override;
    bool close() override;
    void discardInput() override;
    QString description() const override;
    ISerialInterfaceSettings* serialSettings() override { return nullptr; }
    int interfaceType() const override { return Network; }
    Common::Communication::ConnectionInfo connectionInfo() const override;

private:
    QTcpSocket* m_socket;
    quint16 m_port;
};

} // namespace TestSupport
