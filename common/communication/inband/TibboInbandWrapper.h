#pragma once

#include "common/communication/inband/InbandParser.h"
#include "common/communication/links/CInterface.h"

namespace Common::Communication {

// A link on top of a module's TCP link: escapes 0xFF in device data, sends
// in-band messages to the module and separates the ones it receives. It owns
// the wrapped link and has no state of its own.
class TibboInbandWrapper : public CInterface
{
    Q_OBJECT
public:
    TibboInbandWrapper(CInterface* wrapped, QObject* parent = nullptr);

    bool open() override;
    bool write(const QByteArray& data) override;
    QByteArray readAll() override;
    bool close() override;
    void discardInput() override;
    QString description() const override;
    ISerialInterfaceSettings* serialSettings() override;
    int interfaceType() const override;
    ConnectionInfo connectionInfo() const override;

    bool sendInband(const QByteArray& message);

    CInterface* wrapped() const { return m_wrapped; }

signals:
    void tibboCommandReceived(const QByteArray& data);

private slots:
    void onWrappedReadyRead();

private:
    CInterface* m_wrapped;
    InbandParser m_parser;
    QByteArray m_readBuffer;
};

} // namespace Common::Communication
