#pragma once

#include "common/shell/translation/IRetranslatable.h"

namespace Common {
class ILabelsUpdater;
}

namespace Ryn::Stand {

class CurrentApp;
class ITabStandView;

// After a language change: the page's mode texts, the table and plot labels,
// the profile box's entries, then the report's default texts.
class TabViewRetranslatable : public Common::IRetranslatable
{
public:
    TabViewRetranslatable(const CurrentApp& currentApp, Common::ILabelsUpdater& labels,
                          Common::IRetranslatable& profiles, Common::IRetranslatable& runContext);

    void setTabView(ITabStandView* view) { m_view = view; }
    void retranslate() override;

private:
    const CurrentApp& m_currentApp;
    Common::ILabelsUpdater& m_labels;
    Common::IRetranslatable& m_profiles;
    Common::IRetranslatable& m_runContext;
    ITabStandView* m_view = nullptr;
};

} // namespace Ryn::Stand
