#include "common/communication/firmware/StandardFirmwareUploaderFactory.h"

#include "common/communication/firmware/StandardFirmwareUploader.h"

namespace Common::Communication {

IOFirmwareUploader* StandardFirmwareUploaderFactory::create()
{
    return new StandardFirmwareUploader();
}

} // namespace Common::Communication
