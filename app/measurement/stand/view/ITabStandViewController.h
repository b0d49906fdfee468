#pragma once

#include "common/shell/translation/IRetranslatable.h"

namespace Ryn::Stand {

// What the stand view page asks of its logic; the page decides nothing.
class ITabStandViewController : public Common::IRetranslatable
{
public:
    virtual void requestStart() = 0;
    virtual void requestStop() = 0;
    virtual void requestEmergency() = 0;
    virtual void requestReset() = 0;
    virtual void appIndexChanged(int index) = 0;
    virtual void generatePdf() = 0;
    virtual void contextSetup() = 0;
    virtual void exportData() = 0;
    virtual void importData() = 0;
    // Once, after the page was handed to the logic: fills it and selects Manual.
    virtual void prepareTab() = 0;
    virtual void onClearDataClicked() = 0;
};

} // namespace Ryn::Stand
