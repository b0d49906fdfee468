#pragma once

#include "common/shell/messages/IMessageBoxFirmware.h"

#include <QStringList>

namespace TestSupport {

// The firmware dialog's notices as a user answers them: each call is logged
// ("updated", "failed", "refused:<path>: <reason>", "ask:<path>", "invalid") and the question gets `agree`.
class RecordingFirmwareBoxes : public Common::IMessageBoxFirmware
{
public:
    void showFirmwareUpdated() override { calls << QStringLiteral("updated"); }
    void showFirmwareUpdateFailed() override { calls << QStringLiteral("failed"); }
    void showFirmwareFileRefused(const QString& filePath, const QString& reason) override
    {
        calls << QStringLiteral("refused:") + filePath + QStringLiteral(": ") + reason;
    }
    bool askUploadFirmware(const QString& filePath) override
    {
        calls << QStringLiteral("ask:") + filePath;
        return agree;
    }
    void showInvalidFile() override { calls << QStringLiteral("invalid"); }

    bool agree = true;
    QStringList calls;
};

} // namespace TestSupport
