/*
 * Keeps at most one of the two program panels visible by hiding one before showing the other.
 */
#include "app/measurement/stand/composition/ProgramWidgetSwitch.h"

#include "app/measurement/stand/manual/DraftWidget.h"
#include "app/stand/editors/AggregatedProfileWidget.h"

namespace Ryn::Stand {

ProgramWidgetSwitch::ProgramWidgetSwitch(DraftWidget& manualPanel,
                                         AggregatedProfileWidget& profilePanel)
    : m_manualPanel(manualPanel)
    , m_profilePanel(profilePanel)
{
}

void ProgramWidgetSwitch::show(App app)
{
    // Leaves whichever panel is showing as it is, instead of falling through to the profile branch
    // below.
    if (app == App::Unknown)
        return;
    if (app == App::Manual) {
        m_profilePanel.hide();
        m_manualPanel.show();
        return;
    }
    m_manualPanel.hide();
    m_profilePanel.show();
    m_profilePanel.showApp(app);
}

} // namespace Ryn::Stand
