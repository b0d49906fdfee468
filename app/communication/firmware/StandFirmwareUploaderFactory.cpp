/*
 * Hands out a new uploader on each call and keeps no pointer to it.
 */
#include "app/communication/firmware/StandFirmwareUploaderFactory.h"

namespace Ryn::Communication {

Common::Communication::IOFirmwareUploader* StandFirmwareUploaderFactory::create()
{
    return new StandFirmwareUploader(m_timings);
}

} // namespace Ryn::Communication
