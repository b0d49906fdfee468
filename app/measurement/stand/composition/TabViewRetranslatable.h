#pragma once

#include "common/shell/translation/IRetranslatable.h"

namespace Common {
class ILabelsUpdater;
}

namespace Ryn::Stand {

class CurrentApp;
class ITabStandView;

// After a language change: the page's mode texts, then the table and plot labels.
class TabViewRetranslatable : public Common::IRetranslatable
{
public:
    TabViewRetranslatable(const CurrentApp& currentApp, Common::ILabelsUpdater& labels);

    void setTabView(ITabStandView* view) { m_view = view; }
    void retranslate() override;

private:
    const CurrentApp& m_currentApp;
    Common::ILabelsUpdater& m_labels;
    ITabStandView* m_view = nullptr;
};

} // namespace Ryn::Stand
