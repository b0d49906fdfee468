/*
 * Gives the caller a new uploader on each call, built with the stored timings.
 */
#include "common/communication/firmware/StandardFirmwareUploaderFactory.h"

namespace Common::Communication {

IOFirmwareUploader* StandardFirmwareUploaderFactory::create()
{
    return new StandardFirmwareUploader(m_timings);
}

} // namespace Common::Communication
