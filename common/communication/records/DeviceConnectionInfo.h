#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/DeviceInfo.h"
#include "common/communication/records/DevNetworkInterface.h"

#include <QList>
#include <QMetaType>

namespace Common::Communication {

// One found device: how it is reached, what it said about itself and, for a
// device behind a network module, the module's record.
struct DeviceConnectionInfo
{
    ConnectionInfo connection;
    DeviceInfo device;
    // Filled by the search; the communication layer only copies them.
    int deviceTypeId = -1;
    QList<qint32> unreachableReasons;
    DevNetworkInterface module;  // isValid() only when a module filled it

    // Connection and device identification decide; the search fields and the
    // module record do not.
    bool operator==(const DeviceConnectionInfo& other) const;
    bool operator!=(const DeviceConnectionInfo& other) const { return !(*this == other); }
};

} // namespace Common::Communication

Q_DECLARE_TYPEINFO(Common::Communication::DeviceConnectionInfo, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Common::Communication::DeviceConnectionInfo)
