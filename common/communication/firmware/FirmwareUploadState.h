#pragma once

namespace Common::Communication {

// Upload state codes carried as int by uploadState(int). The uploaders emit
// only BootloaderInitialised and SendingData.
enum class FirmwareUploadState : int {
    Idle = 0,
    BootloaderInitialised = 1,
    SendingData = 2,
    Reserved3 = 3,
    Reserved4 = 4,
};

int toUploadStateCode(FirmwareUploadState state);
// Idle for every code outside 0..4.
FirmwareUploadState uploadStateFromCode(int code);

} // namespace Common::Communication
