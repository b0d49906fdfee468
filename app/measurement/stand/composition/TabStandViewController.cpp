/*
 * Passes each page request on to the interface that serves it, keeping no state beyond those
 * references. Two requests do more: loading is refused with a message while a run is going on, and
 * preparing the tab also chooses the manual program.
 */
#include "app/measurement/stand/composition/TabStandViewController.h"

#include "app/measurement/stand/composition/IAppIndexChangeHandler.h"
#include "app/measurement/stand/composition/ITabPreparator.h"
#include "app/measurement/stand/composition/TsvRunningStateChangeHandler.h"
#include "app/shell/messages/IStandMessageBoxes.h"
#include "app/stand/programs/App.h"
#include "common/data/csv/ICsvLoadable.h"
#include "common/data/csv/ICsvSavable.h"
#include "common/data/importexport/IPdfGenerator.h"
#include "common/data/runcontext/IRunContextSetup.h"
#include "common/shell/close/IDataCleaner.h"

namespace Ryn::Stand {

TabStandViewController::TabStandViewController(const Deps& deps)
    : m_deps(deps)
{
}

void TabStandViewController::retranslate()
{
    m_deps.retranslator.retranslate();
}

void TabStandViewController::requestStart()
{
    m_deps.controllers.requestStart();
}

void TabStandViewController::requestStop()
{
    m_deps.controllers.requestStop();
}

void TabStandViewController::requestEmergency()
{
    m_deps.controllers.requestEmergency();
}

void TabStandViewController::requestReset()
{
    m_deps.controllers.requestReset();
}

void TabStandViewController::appIndexChanged(int index)
{
    m_deps.appIndexHandler.appIndexChanged(index);
}

void TabStandViewController::generatePdf()
{
    m_deps.pdf.generate();
}

void TabStandViewController::contextSetup()
{
    m_deps.runContextSetup.setup();
}

void TabStandViewController::exportData()
{
    m_deps.csvSaver.save();
}

void TabStandViewController::importData()
{
    // Live results would go on arriving into the loaded run.
    if (m_deps.runningState.isRunning()) {
        m_deps.messages.showStopBeforeLoading();
        return;
    }
    m_deps.csvLoader.load();
}

// The page must have been handed over first, since TabViewContext::prepare() dereferences it. The
// manual choice then takes the same route as a pick in the program box: appIndexChanged(), then
// AppSwitcher::select().
void TabStandViewController::prepareTab()
{
    m_deps.preparator.prepare();
    appIndexChanged(int(App::Manual));
}

// TabViewContext passes its AskCleaner here, not the plain Cleaner that the import and export
// logic gets.
void TabStandViewController::onClearDataClicked()
{
    m_deps.cleaner.clear();
}

} // namespace Ryn::Stand
