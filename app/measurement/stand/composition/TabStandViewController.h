/*
 * Declares the object the page talks to, which depends on interfaces for nearly everything it
 * forwards to. It implements IAppControllers and also forwards to another IAppControllers, so it
 * must not be given itself as that member, or a start request would call itself without end.
 */
#pragma once

#include "app/measurement/stand/composition/IAppControllers.h"
#include "app/measurement/stand/view/ITabStandViewController.h"

namespace Common {
class ICsvLoadable;
class ICsvSavable;
class IDataCleaner;
class IPdfGenerator;
class IRunContextSetup;
} // namespace Common

namespace Ryn {
class IAppIndexChangeHandler;
class ITabPreparator;
} // namespace Ryn

namespace Ryn::Stand {

class IMessageBoxes;
class TsvRunningStateChangeHandler;

// The stand view page's one link to its logic: each request forwarded.
class TabStandViewController : public ITabStandViewController, public IAppControllers
{
public:
    // TabViewContext fills this with a positional brace list, so a member added or moved here must
    // be added or moved there too. One object may serve several members: m_front is the PDF,
    // loading and saving target.
    struct Deps
    {
        Common::IRunContextSetup& runContextSetup;
        Common::IPdfGenerator& pdf;
        Common::IDataCleaner& cleaner;
        IAppControllers& controllers;
        Common::ICsvLoadable& csvLoader;
        Common::ICsvSavable& csvSaver;
        ITabPreparator& preparator;
        IAppIndexChangeHandler& appIndexHandler;
        Common::IRetranslatable& retranslator;
        const TsvRunningStateChangeHandler& runningState;
        IMessageBoxes& messages;
    };

    explicit TabStandViewController(const Deps& deps);

    void retranslate() override;
    void requestStart() override;
    void requestStop() override;
    void requestEmergency() override;
    void requestReset() override;
    void appIndexChanged(int index) override;
    void generatePdf() override;
    void contextSetup() override;
    void exportData() override;
    void importData() override;
    void prepareTab() override;
    void onClearDataClicked() override;

private:
    Deps m_deps;
};

} // namespace Ryn::Stand
