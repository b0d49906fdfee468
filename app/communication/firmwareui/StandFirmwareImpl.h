#pragma once

#include "app/communication/firmwareui/FirmwareUpdateTrProvider.h"
#include "common/communication/firmware/AbstractFirmwareImplementation.h"
#include "common/communication/firmware/IFirmwareProgressReceiver.h"

namespace Common::Communication {
class IFirmwareUploader;
}

namespace Ryn {

// The stand's back-end of the firmware dialog: ".hex" files, no boot-loader
// choice. It shows the instruction to start the update on the stand and
// clears it once the stand answers; every report passes through it on its
// way to the dialog.
class StandFirmwareImpl : public Common::AbstractFirmwareImplementation,
                          public Common::IFirmwareProgressReceiver
{
public:
    explicit StandFirmwareImpl(Common::Communication::IFirmwareUploader* uploader);

    bool uploadData(const QByteArray& fileBytes) override;
    // Until the stand asks for the transfer.
    bool cancelUpload() override;
    void setProgressReceiver(Common::IFirmwareProgressReceiver* receiver) override;

    void setProgress(int percent) override;
    void setFinished(int result) override;
    void setState(int code) override;

private:
    void clearMessage();

    Common::Communication::IFirmwareUploader* m_uploader;
    Common::IFirmwareProgressReceiver* m_downstream = nullptr;
    FirmwareUpdateTrProvider m_trProvider;
};

} // namespace Ryn
