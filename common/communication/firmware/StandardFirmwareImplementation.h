#pragma once

#include "common/communication/firmware/AbstractFirmwareImplementation.h"

namespace Common {

namespace Communication {
class IFirmwareUploader;
}

// The force gauge's back-end: S19 files, with the boot-loader choice offered.
class StandardFirmwareImplementation : public AbstractFirmwareImplementation
{
public:
    static constexpr int kFileType = 4;

    explicit StandardFirmwareImplementation(Communication::IFirmwareUploader* uploader);

    bool uploadData(const QByteArray& fileBytes) override;

private:
    Communication::IFirmwareUploader* m_uploader;
};

} // namespace Common
