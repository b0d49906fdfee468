#pragma once

#include "common/communication/firmware/IFirmwareUploaderFactory.h"

namespace Common::Communication {

class StandardFirmwareUploaderFactory : public IFirmwareUploaderFactory
{
public:
    IOFirmwareUploader* create() override;
};

} // namespace Common::Communication
