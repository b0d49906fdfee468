/*
 * Holds one set of timings for the uploaders it creates.
 */
#pragma once

#include "common/communication/firmware/IFirmwareUploaderFactory.h"
#include "common/communication/firmware/StandardFirmwareUploader.h"

namespace Common::Communication {

class StandardFirmwareUploaderFactory : public IFirmwareUploaderFactory
{
public:
    // Without an argument the uploaders get the default waits, such as 800 ms for a line's reply.
    explicit StandardFirmwareUploaderFactory(const StandardFirmwareUploader::Timings& timings = {})
        : m_timings(timings)
    {
    }

    IOFirmwareUploader* create() override;

private:
    StandardFirmwareUploader::Timings m_timings;
};

} // namespace Common::Communication
