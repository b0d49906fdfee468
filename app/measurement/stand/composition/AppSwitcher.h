#pragma once

#include "app/stand/programs/App.h"

namespace Ryn {
class IOSingleAppControls;
}

namespace Ryn::Stand {

class AppController;
class ConnectionHandledFlag;
class CurrentApp;
class ITabStandView;
class ProgramWidgetSwitch;
class ResultHandlers;

// Applies a program choice to the panels, the page, the recalculators, the
// program controller and the controls.
class AppSwitcher
{
public:
    AppSwitcher(CurrentApp& currentApp, AppController& program, IOSingleAppControls& controls,
                ProgramWidgetSwitch& panels, ResultHandlers& recalculators,
                const ConnectionHandledFlag& connectionHandled);

    void setTabView(ITabStandView* view) { m_view = view; }
    void select(App app);

private:
    CurrentApp& m_currentApp;
    AppController& m_program;
    IOSingleAppControls& m_controls;
    ProgramWidgetSwitch& m_panels;
    ResultHandlers& m_recalculators;
    const ConnectionHandledFlag& m_connectionHandled;
    ITabStandView* m_view = nullptr;
};

} // namespace Ryn::Stand
