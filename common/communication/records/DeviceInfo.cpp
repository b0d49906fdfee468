/*
 * Compares the identification texts exactly, including case; the first difference ends the chain,
 * and two default-built records are equal.
 */
#include "common/communication/records/DeviceInfo.h"

namespace Common::Communication {

bool DeviceInfo::operator==(const DeviceInfo& other) const
{
    return replyLine0 == other.replyLine0 && serialNumber == other.serialNumber
           && productionDate == other.productionDate && firmware == other.firmware
           && replyLine5 == other.replyLine5 && model == other.model;
}

} // namespace Common::Communication
