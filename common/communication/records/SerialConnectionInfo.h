#pragma once

#include <QString>

namespace Common::Communication {

// Serial part of a connection record.
//
// Port names are kept in one normal form: the name as QSerialPort::portName()
// reports it, i.e. without the platform's device prefix ("/dev/" on Unix,
// "\\.\" or "//./" on Windows). So "/dev/pts/3" is stored as "pts/3",
// "/dev/ttyUSB0" as "ttyUSB0" and "COM5" stays "COM5". A record built from a
// full path and one built from QSerialPort::portName() therefore compare equal,
// and the stored name opens the same port again with QSerialPort::setPortName()
// (Qt puts the prefix back for relative names).
class SerialConnectionInfo
{
public:
    static constexpr int kDefaultBaudRate = 9600;

    SerialConnectionInfo() = default;
    explicit SerialConnectionInfo(const QString& portName, int baudRate = kDefaultBaudRate,
                                  const QString& label = QString());

    QString portName() const { return m_portName; }
    void setPortName(const QString& portName);

    int baudRate() const { return m_baudRate; }
    void setBaudRate(int baudRate) { m_baudRate = baudRate; }

    // Second text of the serial link, shown in brackets in the connection text.
    QString label() const { return m_label; }
    void setLabel(const QString& label) { m_label = label; }

    // The normal form described above; use it for any look-up by port name.
    static QString normalizedPortName(const QString& portName);

    // Port name and baud rate decide; the label does not.
    bool operator==(const SerialConnectionInfo& other) const;
    bool operator!=(const SerialConnectionInfo& other) const { return !(*this == other); }

private:
    QString m_portName;
    int m_baudRate = kDefaultBaudRate;
    QString m_label;
};

} // namespace Common::Communication
