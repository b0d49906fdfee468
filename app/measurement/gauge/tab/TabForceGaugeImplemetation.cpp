/*
 * Joins the gauge's live samples, result files and the SD card into one run, and keeps plot,
 * table, statistics and saved state in step with it. The constructor gives the handlers references
 * to the members they work on, then connects the run's change signal to the saved state, the
 * statistics and onRunChanged. Widget requests come back through the controller as startRun,
 * readSdCard or calls to the import and export handler. Whether the rows came from a file is
 * worked out again on each change, and a start uses it to decide whether they must be cleared
 * first.
 */
#include "app/measurement/gauge/tab/TabForceGaugeImplemetation.h"

#include "app/communication/gaugeview/IOForceGaugeControllerInterface.h"
#include "app/measurement/results/UnitLabels.h"
#include "app/measurement/gauge/sd/IReader.h"
#include "app/measurement/gauge/tab/SdDataReceiver.h"
#include "app/reports/IFgPdfExporter.h"
#include "app/shell/messages/IForceGaugeMessageBoxes.h"
#include "common/data/plots/AbstractPlotModel.h"
#include "common/data/plots/IPlotLabelSetter.h"
#include "common/shell/HeaderText.h"
#include "common/shell/messages/INothingtoSaveMessageBox.h"

namespace Ryn {

// Members are initialized in the order of their declaration in the class, so moving one there can
// hand a handler an object that is not built yet. The lambdas capture this, so they read the run's
// state at the time of the call.
TabForceGaugeImplemetation::TabForceGaugeImplemetation(const Deps& deps,
                                                       Fg::Pdf::IExporter& pdfExporter,
                                                       Fg::CSV::IExporter& csvExporter,
                                                       Fg::CSV::ILoader& csvLoader,
                                                       IOForceGaugeControllerInterface& gauge,
                                                       Fg::Sd::IReader& sdReader)
    : m_gauge(gauge)
    , m_gaugeMessages(deps.gaugeMessages)
    , m_unsavedChecker([this] { return m_run.runData().isEmpty(); },
                       [this] { return m_savedFlag.isSaved(); }, deps.unsavedResults)
    , m_runDataManager(m_run.interval(), *this, m_run.runData(), m_run.runData(), *this)
    , m_dispatcher(gauge, m_run.interval(), m_runDataManager, deps.unitDecoder)
    , m_csv(csvExporter, csvLoader, m_run, *this, m_resetPlotClearable)
    , m_pdfGenerator([this] { return generatePdf(); })
    , m_cleaner(m_run.runData(), m_resetPlotClearable, deps.clearData)
    , m_nothingToExport([this] { return m_run.runData().isEmpty(); })
    , m_showNothingToSave([&box = deps.nothingToSave] { box.showNothingToSave(); })
    , m_mayReplace([this] { return mayReplaceRun(); })
    , m_importExport(m_nothingToExport, m_showNothingToSave, m_mayReplace, m_csv, m_csv,
                     m_pdfGenerator)
    , m_sdReader(sdReader)
    , m_controller({m_importExport, m_importExport, m_cleaner, m_run.runContext(), *this,
                    m_importExport, *this, *this, gauge, *m_run.runData().model(),
                    m_run.runData().plotModel(), m_statsModel,
                    [this](Common::IPlotFull& plot) { m_plotBroker.setPlot(&plot); }})
    , m_pdfExporter(pdfExporter)
{
    Fg::RunData& data = m_run.runData();
    QObject::connect(&data, &Fg::RunData::changed, &m_savedChanges,
                     &Common::SavedChangesUtils::onDataChanged);
    QObject::connect(&data, &Fg::RunData::changed, &m_statsModel, &Fg::StatsModel::refresh);
    // The run is also the context object here, so the connection ends when the run is destroyed.
    QObject::connect(&data, &Fg::RunData::changed, &data, [this] { onRunChanged(); });
    QObject::connect(&m_importExport, &Common::PdfCsvImportExport::dataSaved, &m_savedChanges,
                     &Common::SavedChangesUtils::onDataSaved);
    QObject::connect(&m_importExport, &Common::PdfCsvImportExport::dataLoaded, &m_savedChanges,
                     &Common::SavedChangesUtils::onDataLoaded);
    QObject::connect(&m_importExport, &Common::PdfCsvImportExport::dataLoaded, &m_plotOnLoad,
                     &Common::PlotOnLoadHandler::onDataLoaded);
    m_run.runContext().load();
    // Sets the axis titles and table headers for the first time; later calls follow a change of
    // unit, language or timing.
    update();
}

void TabForceGaugeImplemetation::readSdCard()
{
    // The receiver lives only while the dialog is open.
    Fg::SdDataReceiver receiver(m_plotBroker, m_cleaner, m_run.runData(), *this);
    // The reader must not keep the receiver past this call, as it is destroyed when the function
    // returns.
    m_sdReader.read(receiver);
}

void TabForceGaugeImplemetation::startRun()
{
    // Connection and busy state are checked before the clear question, so the user is asked to
    // give up rows only when the gauge could start.
    if (!m_gauge.isConnected()) {
        m_gaugeMessages.showNoGaugeConnected();
        return;
    }
    // A start the gauge would not take is told, not dropped.
    const QString busy = m_gauge.busyReason();
    if (!busy.isEmpty()) {
        m_gaugeMessages.showGaugeBusy(busy);
        return;
    }
    // Only rows from a file are cleared here; rows recorded live stay, and no question is asked
    // about them.
    if (m_fromFile && !m_cleaner.clear())
        return;
    m_gauge.start();
}

// Settles a difference between the run's unit and the gauge's. On a yes the rows go through
// m_resetPlotClearable, since m_cleaner would ask the user a second time. On a no the gauge is
// stopped and the rows stay as they are.
bool TabForceGaugeImplemetation::startNewRun(const QString& runUnit, const QString& gaugeUnit)
{
    if (m_gaugeMessages.askNewRunInUnit(runUnit, gaugeUnit)) {
        m_resetPlotClearable.clear();
        return true;
    }
    m_gauge.stop();
    return false;
}

// An empty run has no source, so clearing resets the flag and the next rows decide it afresh.
void TabForceGaugeImplemetation::onRunChanged()
{
    // Rows that come while the gauge records are its own; any other rows
    // (a loaded file, an SD card's samples) make a run from a file.
    if (m_run.runData().isEmpty())
        m_fromFile = false;
    else if (!m_runDataManager.isRunning())
        m_fromFile = true;
    // update() stores the new state in m_labelledUntimed, so the labels are rebuilt once per
    // switch and not for each arriving sample.
    if (m_run.runData().isUntimed() != m_labelledUntimed)
        update();
}

// agreesToClear only asks and leaves the rows in place, so a file that fails to load does not cost
// the user the old run. A no leaves a live recording going; it is ended only after the yes.
bool TabForceGaugeImplemetation::mayReplaceRun()
{
    // The CSV context clears the run once the file was read whole.
    if (!m_cleaner.agreesToClear())
        return false;
    // Samples arriving while the file dialog is open would precede the file's rows.
    if (m_runDataManager.isRunning()) {
        m_runDataManager.stop();
        m_gauge.stop();
    }
    return true;
}

void TabForceGaugeImplemetation::update()
{
    const QString force = forceLabelWithUnitText(m_run.unit().unit());
    const QString time = timeLabel();
    Common::IPlotLabelSetter& plot = m_run.runData().plotLabelSetter();
    m_labelledUntimed = m_run.runData().isUntimed();
    // Only the plot's x axis switches to sample numbers; column 0 of the table keeps the time
    // label in both cases.
    plot.setXLabel(m_labelledUntimed ? sampleNumberLabel() : time);
    plot.setYLabel(force);
    Common::setHorizontalHeaderText(m_run.runData().model(), 0, time);
    Common::setHorizontalHeaderText(m_run.runData().model(), 1, force);
}

void TabForceGaugeImplemetation::retranslate()
{
    // The labels hold text that was translated when they were set, so they must be built again in
    // the new language.
    update();
    m_run.runContext().retranslate();
}

void TabForceGaugeImplemetation::setUnit(const QString& unit)
{
    if (unit == m_run.unit().unit())
        return;
    // The unit is stored before update(), which reads it back for the force label.
    m_run.unit().setUnit(unit);
    update();
}

QString TabForceGaugeImplemetation::unit() const
{
    return m_run.unit().unit();
}

// Collects the table, the plot's picture, the settings, the run context and the unit as they are
// at the time of the call. The exporter's result goes back through m_pdfGenerator to the import
// and export handler.
bool TabForceGaugeImplemetation::generatePdf()
{
    const TfRunContext& context = m_run.runContext();
    return m_pdfExporter.exportPdf(m_run.runData().model(), m_plotBroker.pixmap(),
                                   context.pdfSettings(), context.context(), m_run.unit().unit());
}

} // namespace Ryn
