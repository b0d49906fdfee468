/*
 * Sits between the stand's uploader and the firmware dialog. uploadData shows the start
 * instruction and starts the upload. The reports then arrive at this object, which removes the
 * instruction once they show the transfer under way or over, and passes them on to m_downstream if
 * one is set.
 */
#include "app/communication/firmwareui/StandFirmwareImpl.h"

#include "app/communication/firmware/IntelHexFileCheck.h"

#include "common/communication/firmware/FirmwareUploadState.h"
#include "common/communication/firmware/IFirmwareMessageDisplay.h"
#include "common/communication/firmware/IFirmwareUploader.h"
#include "common/data/files/FileTypes.h"

namespace Ryn {

StandFirmwareImpl::StandFirmwareImpl(Common::Communication::IFirmwareUploader* uploader)
    : AbstractFirmwareImplementation(Common::FileTypes::Hex, false, intelHexFileFault)
    , m_uploader(uploader)
{
    // The base is called by name because the override only stores m_downstream: through it, this
    // object would become its own downstream and setProgress would call itself without end.
    AbstractFirmwareImplementation::setProgressReceiver(this);
}

bool StandFirmwareImpl::uploadData(const QByteArray& fileBytes)
{
    if (auto* display = messageDisplay())
        display->showMessage(m_trProvider.translate(FirmwareUpdateTrProvider::StandInstruction));
    // An empty connection selects the live upload, any other the offline one.
    if (connection().isEmpty())
        return m_uploader->upload(fileBytes, relay());
    return m_uploader->uploadOffline(fileBytes, connection(), useBootloader(), relay());
}

bool StandFirmwareImpl::cancelUpload()
{
    return m_uploader->cancelUpload();
}

void StandFirmwareImpl::setProgressReceiver(Common::IFirmwareProgressReceiver* receiver)
{
    m_downstream = receiver;
}

void StandFirmwareImpl::setProgress(int percent)
{
    // A report of 0 percent leaves the instruction up; 1 is the first to clear it.
    if (percent > 0)
        clearMessage();
    if (m_downstream)
        m_downstream->setProgress(percent);
}

void StandFirmwareImpl::setFinished(int result)
{
    clearMessage();
    if (m_downstream)
        m_downstream->setFinished(result);
}

void StandFirmwareImpl::setState(int code)
{
    if (Common::Communication::uploadStateFromCode(code)
        == Common::Communication::FirmwareUploadState::SendingData)
        clearMessage();
    if (m_downstream)
        m_downstream->setState(code);
}

void StandFirmwareImpl::clearMessage()
{
    if (auto* display = messageDisplay())
        display->showMessage(QString());
}

} // namespace Ryn
