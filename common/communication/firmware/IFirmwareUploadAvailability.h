#pragma once

#include <QtPlugin>

namespace Common::Communication {

// Whether a device controller can take a firmware upload now.
class IFirmwareUploadAvailability
{
public:
    enum Availability : int {
        Ready = 0,        // through the connected device
        OfflineOnly = 1,  // no device: only through a serial port of its own
        Busy = 2,
    };

    virtual ~IFirmwareUploadAvailability() = default;
    virtual int availability() const = 0;
};

} // namespace Common::Communication

Q_DECLARE_INTERFACE(Common::Communication::IFirmwareUploadAvailability,
                    "Common.Communication.IFirmwareUploadAvailability")
