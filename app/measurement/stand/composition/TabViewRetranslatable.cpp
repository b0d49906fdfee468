#include "app/measurement/stand/composition/TabViewRetranslatable.h"

#include "app/measurement/stand/view/ITabStandView.h"
#include "app/stand/config/CurrentApp.h"
#include "common/shell/translation/ILabelsUpdater.h"

namespace Ryn::Stand {

TabViewRetranslatable::TabViewRetranslatable(const CurrentApp& currentApp,
                                             Common::ILabelsUpdater& labels)
    : m_currentApp(currentApp)
    , m_labels(labels)
{
}

void TabViewRetranslatable::retranslate()
{
    if (m_view)
        m_view->retranslateModeTexts(m_currentApp.get() == App::Manual);
    m_labels.update();
}

} // namespace Ryn::Stand
