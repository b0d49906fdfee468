/*
 * Registers by full text name because queued connections look an argument's type up by the name
 * written in the signal's signature.
 */
#include "common/communication/records/RecordMetaTypes.h"

#include "common/communication/records/DeviceConnectionInfo.h"

namespace Common::Communication {

void registerRecordMetaTypes()
{
    qRegisterMetaType<ConnectionInfo>("Common::Communication::ConnectionInfo");
    qRegisterMetaType<DeviceInfo>("Common::Communication::DeviceInfo");
    qRegisterMetaType<DeviceConnectionInfo>("Common::Communication::DeviceConnectionInfo");
}

} // namespace Common::Communication
