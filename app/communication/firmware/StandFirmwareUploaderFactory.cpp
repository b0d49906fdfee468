#include "app/communication/firmware/StandFirmwareUploaderFactory.h"

#include "app/communication/firmware/StandFirmwareUploader.h"

namespace Ryn::Communication {

Common::Communication::IOFirmwareUploader* StandFirmwareUploaderFactory::create()
{
    return new StandFirmwareUploader();
}

} // namespace Ryn::Communication
