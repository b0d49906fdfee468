/*
 * Changes the edited program only when a selector is set and the unsaved-changes check raises no
 * objection; a refusal puts the box back on the current program.
 */
#include "app/stand/config/ConfigWidgetCachanger.h"

#include "app/stand/config/CurrentApp.h"
#include "app/stand/config/IAppUpdatable.h"
#include "app/stand/config/ITabConfig.h"
#include "common/shell/close/IUnsavedChangesChecker.h"

namespace Ryn::Stand {

ConfigWidgetCachanger::ConfigWidgetCachanger(CurrentApp& currentApp, IAppUpdatable& updatable,
                                             Common::IUnsavedChangesChecker& checker)
    : m_currentApp(currentApp)
    , m_updatable(updatable)
    , m_checker(checker)
{
}

bool ConfigWidgetCachanger::change(App app)
{
    if (!m_selector)
        return false;
    if (m_checker.check()) {
        m_selector->setAppIndex(static_cast<int>(m_currentApp.get()), true);
        return false;
    }
    m_selector->setAppIndex(static_cast<int>(app), true);
    // Set before the update: ConfigWidgetController::updateApp() ignores its argument and reads
    // the current program.
    m_currentApp.set(app);
    m_updatable.updateApp(app);
    return true;
}

} // namespace Ryn::Stand
