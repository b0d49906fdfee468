#pragma once

namespace Ryn {

class ITabConfig;

// What the stand configuration tab page asks of its controller.
class ITabConfigController
{
public:
    virtual ~ITabConfigController() = default;
    virtual void setTab(ITabConfig* tab) = 0;
    virtual void changeApp(int index) = 0;
    virtual void loadWorkspace() = 0;
    virtual void saveWorkspace() = 0;
    virtual void attachConfigWidget() = 0;
    // "Mark as saved".
    virtual void clearUnsaved() = 0;
};

} // namespace Ryn
