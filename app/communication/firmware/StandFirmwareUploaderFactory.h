#pragma once

#include "common/communication/firmware/IFirmwareUploaderFactory.h"

namespace Ryn::Communication {

class StandFirmwareUploaderFactory : public Common::Communication::IFirmwareUploaderFactory
{
public:
    Common::Communication::IOFirmwareUploader* create() override;
};

} // namespace Ryn::Communication
