/*
 * Applies a program choice in one fixed sequence. The current program is stored first, because
 * AppController holds the same CurrentApp and is called further down. Then come the panels, the
 * saved values, the page, the recalculators, the program controller and the visibility of the
 * profile controls.
 */
#include "app/measurement/stand/composition/AppSwitcher.h"

#include "app/measurement/stand/IOSingleAppControls.h"
#include "app/measurement/stand/ResultHandlers.h"
#include "app/measurement/stand/composition/ConnectionHandledFlag.h"
#include "app/measurement/stand/composition/ProgramWidgetSwitch.h"
#include "app/measurement/stand/execution/AppController.h"
#include "app/measurement/stand/view/ITabStandView.h"
#include "app/stand/config/CurrentApp.h"

namespace Ryn::Stand {

AppSwitcher::AppSwitcher(CurrentApp& currentApp, AppController& program,
                         IOSingleAppControls& controls, ProgramWidgetSwitch& panels,
                         ResultHandlers& recalculators,
                         const ConnectionHandledFlag& connectionHandled)
    : m_currentApp(currentApp)
    , m_program(program)
    , m_controls(controls)
    , m_panels(panels)
    , m_recalculators(recalculators)
    , m_connectionHandled(connectionHandled)
{
}

void AppSwitcher::select(App app)
{
    m_currentApp.set(app);
    m_panels.show(app);
    // Clear before the first connection notice and while one is being handled. Once it is set, a
    // user's pick skips this and keeps the values already entered.
    if (m_connectionHandled.isClear())
        m_program.loadDefaultVals();
    const bool manual = app == App::Manual;
    // No page is known until setTabView(); the other steps run without one.
    if (m_view) {
        m_view->setManualMode(manual);
        // A changed box index comes back through appIndexChanged and applies
        // the same program once more before the steps below.
        m_view->setAppIndex(int(appFromProfileIndex(int(app))));
    }
    m_recalculators.setManual(manual);
    m_program.onAppChanged(manual);
    m_controls.setProfileVisible(isProfileApp(app));
}

} // namespace Ryn::Stand
