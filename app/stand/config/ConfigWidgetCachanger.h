#pragma once

#include "app/stand/config/IAppChanger.h"

namespace Common {
class IUnsavedChangesChecker;
}

namespace Ryn {
class ITabConfig;
}

namespace Ryn::Stand {

class CurrentApp;
class IAppUpdatable;

// Switches the edited program after the unsaved-changes check, keeping the
// tab's program box in step without reporting back to the controller.
class ConfigWidgetCachanger : public IAppChanger
{
public:
    ConfigWidgetCachanger(CurrentApp& currentApp, IAppUpdatable& updatable,
                          Common::IUnsavedChangesChecker& checker);

    void setSelector(ITabConfig* selector) { m_selector = selector; }
    bool change(App app) override;

private:
    CurrentApp& m_currentApp;
    IAppUpdatable& m_updatable;
    Common::IUnsavedChangesChecker& m_checker;
    ITabConfig* m_selector = nullptr;
};

} // namespace Ryn::Stand
