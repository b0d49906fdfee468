/*
 * Passes each request of the tab to the matching object in Deps and keeps no run state of its own.
 */
#include "app/measurement/gauge/tab/TabForcegaugeController.h"

#include "app/communication/gaugeview/IOForceGaugeControllerInterface.h"
#include "common/data/csv/ICsvLoadable.h"
#include "common/data/csv/ICsvSavable.h"
#include "common/data/importexport/IPdfGenerator.h"
#include "common/data/runcontext/IRunContextSetup.h"
#include "common/shell/close/IDataCleaner.h"

namespace Ryn {

// Moving Deps transfers the callback, while the references go on naming the same objects.
TabForcegaugeController::TabForcegaugeController(Deps deps)
    : m_deps(std::move(deps))
{
}

void TabForcegaugeController::retranslate()
{
    m_deps.retranslation.retranslate();
}

void TabForcegaugeController::clearData()
{
    // The result is not needed: after a refusal the data simply stays.
    m_deps.cleaner.clear();
}

void TabForcegaugeController::exportData()
{
    m_deps.saver.save();
}

void TabForcegaugeController::importData()
{
    m_deps.loader.load();
}

void TabForcegaugeController::generatePdf()
{
    m_deps.pdfGenerator.generate();
}

void TabForcegaugeController::contextSetup()
{
    m_deps.runContextSetup.setup();
}

void TabForcegaugeController::start()
{
    // Goes through the run start and not straight to the gauge, so that the connection, the busy
    // state and rows from a file are checked first.
    m_deps.runStart.startRun();
}

void TabForcegaugeController::stop()
{
    m_deps.gauge.stop();
}

void TabForcegaugeController::readSdCard()
{
    m_deps.sdMenu.readSdCard();
}

void TabForcegaugeController::setPlot(Common::IPlotFull& plot)
{
    // Calling an empty std::function throws, so without a callback the plot is ignored.
    if (m_deps.setPlot)
        m_deps.setPlot(plot);
}

} // namespace Ryn
