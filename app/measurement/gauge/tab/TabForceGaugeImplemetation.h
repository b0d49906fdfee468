#pragma once

#include "app/measurement/gauge/GaugeCsvContext.h"
#include "app/measurement/gauge/IRunUnitChange.h"
#include "app/measurement/gauge/RunDataAggregated.h"
#include "app/measurement/gauge/RunDataManager.h"
#include "app/measurement/gauge/StatsModel.h"
#include "app/measurement/gauge/TfInterfaceSignalDispatcher.h"
#include "app/measurement/gauge/tab/TabForcegaugeController.h"
#include "app/stand/config/UnsavedChangesChecker.h"
#include "common/data/importexport/IDataAction.h"
#include "common/data/importexport/IDataCheck.h"
#include "common/data/importexport/IPdfGenerator.h"
#include "common/data/importexport/PdfCsvImportExport.h"
#include "common/data/importexport/PlotOnLoadHandler.h"
#include "common/data/plots/PlotBroker.h"
#include "common/data/plots/ResetPlotClearable.h"
#include "common/shell/IUnit.h"
#include "common/shell/close/AskCleaner.h"
#include "common/shell/close/SavedChangesUtils.h"
#include "common/shell/close/SavedFlag.h"
#include "common/shell/translation/ILabelsUpdater.h"

namespace Common {
class IClearDataMessageBox;
class IMessageBoxesUnsavedResults;
class INothingtoSaveMessageBox;
} // namespace Common

namespace Ryn {

namespace Fg {
class IMessageBoxes;
namespace Pdf {
class IExporter;
}
namespace Sd {
class IReader;
}
} // namespace Fg

// The force-gauge tab's logic: owns the run and every handler around it, in
// the order they are built, and wires the gauge's reports, the CSV, PDF and
// SD-card services and the unsaved-results guard together. One run holds
// one source and one unit: the gauge does not continue rows from a file, and
// a unit change asks for a new run.
class TabForceGaugeImplemetation : public ITabForcegaugeController::ISdMenu,
                                   public ITabForcegaugeController::IRunStart,
                                   public Common::ILabelsUpdater,
                                   public Common::IRetranslatable,
                                   public Common::IUnit,
                                   public Fg::IRunUnitChange
{
public:
    // What the program lends the tab: the gauge's unit bytes as text, the
    // three shared questions and notices and the gauge's own messages.
    struct Deps
    {
        Common::Communication::Encoding::IDecoder& unitDecoder;
        Common::INothingtoSaveMessageBox& nothingToSave;
        Common::IClearDataMessageBox& clearData;
        Common::IMessageBoxesUnsavedResults& unsavedResults;
        Fg::IMessageBoxes& gaugeMessages;
    };

    TabForceGaugeImplemetation(const Deps& deps, Fg::Pdf::IExporter& pdfExporter,
                               Fg::CSV::IExporter& csvExporter, Fg::CSV::ILoader& csvLoader,
                               IOForceGaugeControllerInterface& gauge, Fg::Sd::IReader& sdReader);

    TabForceGaugeImplemetation(const TabForceGaugeImplemetation&) = delete;
    TabForceGaugeImplemetation& operator=(const TabForceGaugeImplemetation&) = delete;

    void readSdCard() override;
    // Says so when no gauge is connected; rows from a file go only when the
    // user agrees, else nothing starts.
    void startRun() override;
    bool startNewRun(const QString& runUnit, const QString& gaugeUnit) override;
    void update() override;
    void retranslate() override;
    // Relabels only when the text changes: live samples set it every time.
    void setUnit(const QString& unit) override;
    QString unit() const override;

    ITabForcegaugeController& controller() { return m_controller; }
    Common::IUnsavedChangesChecker& unsavedChecker() { return m_unsavedChecker; }
    Fg::StatsModel& statsModel() { return m_statsModel; }
    Fg::RunDataAggregated& run() { return m_run; }
    Common::ISavedFlag& savedFlag() { return m_savedFlag; }

private:
    bool generatePdf();
    void onRunChanged();
    // Before a file replaces the run: the live recording ends.
    bool mayReplaceRun();

    Fg::RunDataAggregated m_run;
    IOForceGaugeControllerInterface& m_gauge;
    Fg::IMessageBoxes& m_gaugeMessages;
    // The rows came from a file (CSV or SD card), not from the gauge live.
    bool m_fromFile = false;
    // The plot's x title names sample numbers, not times.
    bool m_labelledUntimed = false;
    Common::PlotBroker m_plotBroker;
    Common::SavedFlag m_savedFlag;
    UnsavedChangesChecker m_unsavedChecker;
    Common::SavedChangesUtils m_savedChanges{m_savedFlag};
    Common::PlotOnLoadHandler m_plotOnLoad{m_plotBroker};
    Fg::RunDataManager m_runDataManager;
    TfInterfaceSignalDispatcher m_dispatcher;
    Common::ResetPlotClearable m_resetPlotClearable{m_plotBroker, m_run.runData()};
    Fg::CSV::Context m_csv;
    Common::LambdaPdfGenerator m_pdfGenerator;
    Common::AskCleaner m_cleaner;
    Common::LambdaDataCheck m_nothingToExport;
    Common::LambdaDataAction m_showNothingToSave;
    Common::LambdaDataCheck m_mayReplace;
    Common::PdfCsvImportExport m_importExport;
    Fg::StatsModel m_statsModel{m_run.runData().statistics()};
    Fg::Sd::IReader& m_sdReader;
    TabForcegaugeController m_controller;
    Fg::Pdf::IExporter& m_pdfExporter;
};

} // namespace Ryn
