#pragma once

#include "common/modules/AddressPort.h"

#include <QString>

namespace Common {

// What the search tab's controller drives of the tab.
class ITabSearching
{
public:
    virtual ~ITabSearching() = default;
    virtual void showSearching() = 0;
    virtual void showSearchFinished() = 0;
    virtual void setProgress(int progress) = 0;
    // 0 nothing to act on, 1 a device may be connected, 2 connected.
    virtual void setConnectionButtonState(int state) = 0;
    virtual bool hasSelection() const = 0;
    virtual void setStopEnabled(bool enabled) = 0;
    virtual void addLogLine(const QString& line) = 0;
    // Not valid while the direct-connection form is hidden.
    virtual Communication::AddressPort directConnection() const = 0;
};

} // namespace Common
