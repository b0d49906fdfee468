/*
 * Tests the connection first, so the device texts are compared only when the connections match.
 */
#include "common/communication/records/DeviceConnectionInfo.h"

namespace Common::Communication {

bool DeviceConnectionInfo::operator==(const DeviceConnectionInfo& other) const
{
    return connection == other.connection && device == other.device;
}

} // namespace Common::Communication
