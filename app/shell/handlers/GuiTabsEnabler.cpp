/*
 * Each call writes straight to the pages' menu actions and tab buttons through enable(), and
 * nothing is remembered between calls. For a page that both setConnectedDeviceType() and
 * setRunning() touch, the later call decides.
 */
#include "app/shell/handlers/GuiTabsEnabler.h"

#include "app/shell/ConnectedDeviceType.h"
#include "common/shell/tabs/AbstractGuiTab.h"

#include <QAction>
#include <QToolButton>

namespace Ryn {

GuiTabsEnabler::GuiTabsEnabler(Common::AbstractGuiTab* search, Common::AbstractGuiTab* standView,
                               Common::AbstractGuiTab* standConfig,
                               Common::AbstractGuiTab* forceGauge)
    : m_search(search),
      m_standView(standView),
      m_standConfig(standConfig),
      m_forceGauge(forceGauge)
{
}

void GuiTabsEnabler::setConnectedDeviceType(int type)
{
    enable(m_search, true);
    // Each page is shut only for the device it does not fit, so a type that is neither force gauge
    // nor stand leaves all four enabled.
    enable(m_standView, type != ConnectedDeviceType::ForceGauge);
    enable(m_standConfig, type != ConnectedDeviceType::ForceGauge);
    enable(m_forceGauge, type != ConnectedDeviceType::Stand);
}

void GuiTabsEnabler::setRunning(bool running)
{
    enable(m_search, !running);
    enable(m_standConfig, !running);
}

void GuiTabsEnabler::enableAll()
{
    for (Common::AbstractGuiTab* tab : {m_search, m_standView, m_standConfig, m_forceGauge})
        enable(tab, true);
}

void GuiTabsEnabler::enable(Common::AbstractGuiTab* tab, bool enabled)
{
    if (!tab)
        return;
    // Action and button are tested separately, so a page with only one of them still has that one
    // switched.
    if (tab->menuAction())
        tab->menuAction()->setEnabled(enabled);
    if (tab->tabButton())
        tab->tabButton()->setEnabled(enabled);
}

} // namespace Ryn
