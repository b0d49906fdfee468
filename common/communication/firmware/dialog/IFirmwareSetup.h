#pragma once

namespace Common {

// The main window's "Firmware" action: starts an upload for whatever device
// the application has, or none.
class IFirmwareSetup
{
public:
    virtual ~IFirmwareSetup() = default;
    virtual void runFirmwareUpdate() = 0;
};

} // namespace Common
