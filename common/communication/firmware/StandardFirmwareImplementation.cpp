/*
 * Starts an upload by one of two routes, chosen by whether a connection record is set, and passes
 * the base class's relay along for the reports.
 */
#include "common/communication/firmware/StandardFirmwareImplementation.h"

#include "common/communication/firmware/IFirmwareUploader.h"
#include "common/communication/firmware/S19FileCheck.h"

namespace Common {

StandardFirmwareImplementation::StandardFirmwareImplementation(
    Communication::IFirmwareUploader* uploader)
    : AbstractFirmwareImplementation(kFileType, true, Communication::s19FileFault), m_uploader(uploader)
{
}

bool StandardFirmwareImplementation::uploadData(const QByteArray& fileBytes)
{
    // This route carries no boot-loader choice.
    if (connection().isEmpty())
        return m_uploader->upload(fileBytes, relay());
    return m_uploader->uploadOffline(fileBytes, connection(), useBootloader(), relay());
}

} // namespace Common
