/*
 * Builds stand uploaders that share one set of timings, fixed when the factory is constructed.
 */
#pragma once

#include "app/communication/firmware/StandFirmwareUploader.h"
#include "common/communication/firmware/IFirmwareUploaderFactory.h"

namespace Ryn::Communication {

class StandFirmwareUploaderFactory : public Common::Communication::IFirmwareUploaderFactory
{
public:
    explicit StandFirmwareUploaderFactory(const StandFirmwareUploader::Timings& timings = {})
        : m_timings(timings)
    {
    }

    Common::Communication::IOFirmwareUploader* create() override;

private:
    // A copy, so the argument, even the default temporary, need not outlive the constructor call.
    StandFirmwareUploader::Timings m_timings;
};

} // namespace Ryn::Communication
