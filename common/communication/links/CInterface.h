#pragma once

#include "common/communication/links/InterfaceState.h"
#include "common/communication/records/ConnectionInfo.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

namespace Common::Communication {

// A byte link to one device. Readiness is reported by stateChanged(Ready),
// not by the result of open().
class CInterface : public QObject
{
    Q_OBJECT
public:
    enum Type : int {
        Serial = 0,
        Network = 1,
    };

    class ISerialInterfaceSettings
    {
    public:
        virtual ~ISerialInterfaceSettings() = default;

        virtual bool setBaudRate(int baud) = 0;
        virtual bool setParity(QSerialPort::Parity parity) = 0;
        virtual int baudRate() const = 0;
        virtual QSerialPort::Parity parity() const = 0;
    };

    explicit CInterface(QObject* parent = nullptr);

    // True when the attempt is under way or done.
    virtual bool open() = 0;
    // True when every byte was accepted.
    virtual bool write(const QByteArray& data) = 0;
    virtual QByteArray readAll() = 0;
    virtual bool close() = 0;
    virtual void discardInput() = 0;
    // Names the link in the communication log and in status texts.
    virtual QString description() const = 0;
    // Null for a link without serial settings.
    virtual ISerialInterfaceSettings* serialSettings() = 0;
    virtual int interfaceType() const = 0;
    // The record from which the link can be built again.
    virtual ConnectionInfo connectionInfo() const = 0;

signals:
    void readyRead();
    void stateChanged(Common::Communication::InterfaceState state);
};

} // namespace Common::Communication
