#pragma once

#include "app/stand/programs/App.h"

class DraftWidget;

namespace Ryn::Stand {

class AggregatedProfileWidget;

// Shows the manual panel for Manual and the chosen program's profile otherwise.
class ProgramWidgetSwitch
{
public:
    ProgramWidgetSwitch(DraftWidget& manualPanel, AggregatedProfileWidget& profilePanel);

    void show(App app);

private:
    DraftWidget& m_manualPanel;
    AggregatedProfileWidget& m_profilePanel;
};

} // namespace Ryn::Stand
