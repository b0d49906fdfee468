/*
 * Converts between the enum and its int code.
 */
#include "common/communication/firmware/FirmwareUploadState.h"

namespace Common::Communication {

int toUploadStateCode(FirmwareUploadState state)
{
    return static_cast<int>(state);
}

FirmwareUploadState uploadStateFromCode(int code)
{
    // Relies on enumerators without gaps: 4 passes, 5 and -1 become Idle.
    if (code < 0 || code > static_cast<int>(FirmwareUploadState::Reserved4))
        return FirmwareUploadState::Idle;
    return static_cast<FirmwareUploadState>(code);
}

} // namespace Common::Communication
