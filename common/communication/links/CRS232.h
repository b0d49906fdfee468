#pragma once

#include "common/communication/links/CInterfaceCommon.h"

#include <QSerialPort>

class QSocketNotifier;
class QTimer;

namespace Common::Communication {

// Serial link. After the port opens it waits a settling time and drops
// whatever arrived meanwhile (adapters deliver stale bytes on open); only then
// does it report Ready.
class CRS232 : public CInterfaceCommon
{
    Q_OBJECT
public:
    static constexpr int kSettlingTimeMs = 300;
    // Port errors in a row, with no byte read or written in between, after
    // which the port is taken for dead (an unplugged adapter, a hung-up
    // pseudo-terminal): it stops polling and the link closes.
    static constexpr int kPortErrorsInRowLimit = 8;

    class Settings : public ISerialInterfaceSettings
    {
    public:
        explicit Settings(QSerialPort* port) : m_port(port) {}

        bool setBaudRate(int baud) override;
        bool setParity(QSerialPort::Parity parity) override;
        int baudRate() const override;
        QSerialPort::Parity parity() const override;

    private:
        QSerialPort* m_port;
    };

    CRS232(const QString& portName, int baudRate, const QString& label, QObject* parent = nullptr,
           int settlingTimeMs = kSettlingTimeMs);

    bool open() override;
    bool write(const QByteArray& data) override;
    QByteArray readAll() override;
    bool close() override;
    void discardInput() override;
    QString description() const override;
    ISerialInterfaceSettings* serialSettings() override;
    int interfaceType() const override;
    ConnectionInfo connectionInfo() const override;

    QString portName() const;
    QString label() const { return m_label; }

private slots:
    void onDeferredOpenTimer();
    void onPortError(QSerialPort::SerialPortError error);

private:
    // The port's own read notifiers (a port has one; none while closed).
    QList<QSocketNotifier*> readNotifiers() const;
    bool readNotifierEnabled() const;
    QSerialPort* m_port;
    Settings m_settings;
    QString m_label;
    QTimer* m_settlingTimer;
    int m_portErrorsInRow = 0;
    bool m_portLost = false;
};

} // namespace Common::Communication
