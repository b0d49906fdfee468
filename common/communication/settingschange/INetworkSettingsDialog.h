#pragma once

#include <QString>

namespace Common {

// Where a module's settings change shows its numbered steps and its result.
class INetworkSettingsDialog
{
public:
    virtual ~INetworkSettingsDialog() = default;
    virtual void addStep(QString name) = 0;
    virtual void finishStep(bool success, QString errorText) = 0;
    virtual void setSummary(QString text) = 0;
    virtual void setFinished() = 0;
};

} // namespace Common
