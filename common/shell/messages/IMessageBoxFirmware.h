#pragma once

#include <QString>

namespace Common {

class IMessageBoxFirmware
{
public:
    virtual ~IMessageBoxFirmware() = default;
    virtual void showFirmwareUpdated() = 0;
    virtual void showFirmwareUpdateFailed() = 0;
    // The file was refused before anything was sent: why, and where.
    virtual void showFirmwareFileRefused(const QString& filePath, const QString& reason) = 0;
    virtual bool askUploadFirmware(const QString& filePath) = 0;
    virtual void showInvalidFile() = 0;
};

} // namespace Common
