/*
 * Renews the translated texts of the stand view, reading the current program at the moment of the
 * call to pick the mode texts.
 */
#include "app/measurement/stand/composition/TabViewRetranslatable.h"

#include "app/measurement/stand/view/ITabStandView.h"
#include "app/stand/config/CurrentApp.h"
#include "common/shell/translation/ILabelsUpdater.h"

namespace Ryn::Stand {

TabViewRetranslatable::TabViewRetranslatable(const CurrentApp& currentApp,
                                             Common::ILabelsUpdater& labels,
                                             Common::IRetranslatable& profiles,
                                             Common::IRetranslatable& runContext)
    : m_currentApp(currentApp)
    , m_labels(labels)
    , m_profiles(profiles)
    , m_runContext(runContext)
{
}

void TabViewRetranslatable::retranslate()
{
    // The page is optional: before setTabView() the labels, profile names and run context are
    // still renewed.
    if (m_view)
        m_view->retranslateModeTexts(m_currentApp.get() == App::Manual);
    m_labels.update();
    m_profiles.retranslate();
    m_runContext.retranslate();
}

} // namespace Ryn::Stand
