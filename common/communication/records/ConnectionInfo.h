#pragma once

#include "common/communication/records/LanConnectionInfo.h"
#include "common/communication/records/SerialConnectionInfo.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

namespace Common::Communication {

// How one device is reached: a serial port or a LAN connection. At most one
// part is present; a record with neither is empty.
class ConnectionInfo
{
    Q_DECLARE_TR_FUNCTIONS(Common::Communication::ConnectionInfo)

public:
    ConnectionInfo() = default;
    explicit ConnectionInfo(const SerialConnectionInfo& serial);
    explicit ConnectionInfo(const LanConnectionInfo& lan);

    bool hasSerial() const { return m_hasSerial; }
    bool hasLan() const { return m_hasLan; }
    bool isEmpty() const { return !m_hasSerial && !m_hasLan; }
    SerialConnectionInfo serial() const { return m_serial; }
    LanConnectionInfo lan() const { return m_lan; }

    // "COM3 (USB,9600)", "LAN (192.168.1.5,1001)", "LAN Server (192.168.1.2,1001)"
    // or "No interface".
    QString toString() const;

    // Serial parts decide when both have one, else LAN parts when both have
    // one; otherwise unequal, so an empty record equals nothing, not even
    // another empty one.
    bool operator==(const ConnectionInfo& other) const;
    bool operator!=(const ConnectionInfo& other) const { return !(*this == other); }

private:
    SerialConnectionInfo m_serial;
    bool m_hasSerial = false;
    LanConnectionInfo m_lan;
    bool m_hasLan = false;
};

} // namespace Common::Communication

Q_DECLARE_TYPEINFO(Common::Communication::ConnectionInfo, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Common::Communication::ConnectionInfo)
