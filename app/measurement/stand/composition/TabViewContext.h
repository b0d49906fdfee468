/*
 * Holds the stand view's parts as plain members that refer to one another, which makes the
 * declaration order both the build order and, reversed, the destruction order. The run and the
 * plots come early because most later parts are bound to them. Shared state such as the current
 * program, the connection flag and the saved choice exists once here and is passed by reference to
 * the parts that read or change it.
 */
#pragma once

#include "app/measurement/stand/ArrivedResultHandler.h"
#include "app/measurement/stand/Cleaner.h"
#include "app/measurement/stand/LabelsUpdater.h"
#include "app/measurement/stand/ManualStartCleaner.h"
#include "app/measurement/stand/ProfileSavedSettings.h"
#include "app/measurement/stand/ResultHandlers.h"
#include "app/measurement/stand/RunDataAggregated.h"
#include "app/measurement/stand/RunUnitSystem.h"
#include "app/measurement/stand/StandPlotBrokers.h"
#include "app/measurement/stand/composition/AppControllers.h"
#include "app/measurement/stand/composition/AppSwitcher.h"
#include "app/measurement/stand/composition/ConnectionHandledFlag.h"
#include "app/measurement/stand/composition/IAppIndexChangeHandler.h"
#include "app/measurement/stand/composition/ITabPreparator.h"
#include "app/measurement/stand/composition/ProgramWidgetSwitch.h"
#include "app/measurement/stand/composition/TabStandViewController.h"
#include "app/measurement/stand/composition/TabStandViewUnitSystemChanger.h"
#include "app/measurement/stand/composition/TabViewConnectionListener.h"
#include "app/measurement/stand/composition/TabViewRetranslatable.h"
#include "app/measurement/stand/composition/TsvControllerSignalsDispatcher.h"
#include "app/measurement/stand/composition/TsvRunningStateChangeHandler.h"
#include "app/measurement/stand/execution/AppController.h"
#include "app/measurement/stand/importexport/FileActionGuards.h"
#include "app/measurement/stand/importexport/ImportExportLogic.h"
#include "app/measurement/stand/importexport/OnCsvLoadedHandler.h"
#include "app/measurement/stand/manual/DraftWidget.h"
#include "app/measurement/stand/manual/IntervalBoxWrapper.h"
#include "app/measurement/stand/manual/ManualAppExecutionController.h"
#include "app/stand/config/CurrentApp.h"
#include "app/stand/editors/AggregatedProfileWidget.h"
#include "app/stand/config/UnsavedChangesChecker.h"
#include "common/communication/device/IDisconnectionListener.h"
#include "common/data/importexport/PdfCsvImportExport.h"
#include "common/data/importexport/PlotOnLoadHandler.h"
#include "common/shell/close/AskCleaner.h"
#include "common/shell/close/SavedChangesUtils.h"
#include "common/shell/close/SavedFlag.h"

#include <QPointer>

#include <memory>

namespace Common {
class IClearDataMessageBox;
class IMessageBoxQueue;
class IMessageBoxesUnsavedResults;
class INothingtoSaveMessageBox;
} // namespace Common

namespace Ryn {
class NestedSingleAppControls;
}

namespace Ryn::Stand {

class HLStandController;
class IMessageBoxes;
class ITabStandView;
class NewAppControls;

namespace CSV {
class IExporter;
class ILoader;
} // namespace CSV
namespace Pdf {
class IExporter;
}

// The stand view's logic: the run, its file actions, the program and manual
// controllers and the panels, built in this order and wired to the stand
// controller's signals; the page is handed in later (setTabView).
class TabViewContext : public ITabPreparator, public IAppIndexChangeHandler, public IDisconnectionListener
{
public:
    // References only: what they name must outlive the context. The three file objects come from
    // TabViewBundle, which declares them before its context for that reason.
    struct Deps
    {
        HLStandController& stand;
        Common::IMessageBoxQueue& queue;
        IMessageBoxes& standMessages;
        Common::INothingtoSaveMessageBox& nothingToSave;
        Common::IClearDataMessageBox& clearData;
        Common::IMessageBoxesUnsavedResults& unsavedResults;
        Pdf::IExporter& pdfExporter;
        CSV::IExporter& csvExporter;
        CSV::ILoader& csvLoader;
    };

    explicit TabViewContext(const Deps& deps);
    ~TabViewContext() override;
    // Members hold references to one another and lambdas capture this, so a copy would go on
    // working on the parts of the original.
    TabViewContext(const TabViewContext&) = delete;
    TabViewContext& operator=(const TabViewContext&) = delete;

    // Needs the page set.
    void prepare() override;
    void appIndexChanged(int index) override;
    void onDisconnected() override;

    // Once, before prepare().
    void setTabView(ITabStandView* view);

    TabStandViewController& tabController() { return m_tabController; }
    Common::Communication::IConnectionListner& connectionListener() { return m_connectionListener; }
    Common::IUnsavedChangesChecker& unsavedChangesChecker() { return m_unsavedChecker; }

    // For the tests and the benchmark: the parts a user sees through the page.
    RunDataAggregated& run() { return m_run; }
    const CurrentApp& currentApp() const { return m_currentApp; }
    AppController& programController() { return m_program; }
    ManualAppExecutionController& manualController() { return m_manual; }
    // Null once the panel has been destroyed, for example together with a page that took it over.
    DraftWidget* manualPanel() const { return m_manualPanel; }
    AggregatedProfileWidget* profilePanel() const { return m_profilePanel; }
    Common::PdfCsvImportExport& fileActions() { return m_front; }
    const Common::SavedFlag& savedFlag() const { return m_saved; }

private:
    void connectRoutes();

    HLStandController& m_stand;
    // The page may take over the panels and delete them, so they are tracked by QPointer rather
    // than owned through a smart pointer.
    QPointer<DraftWidget> m_manualPanel;
    QPointer<AggregatedProfileWidget> m_profilePanel;
    // Exists from construction, so that other parts can hold it before there is a page; prepare()
    // nests the page's real controls in it.
    NestedSingleAppControls* m_controls;
    // Null until prepare(). Declared ahead of the controllers, so it is destroyed after them.
    std::unique_ptr<NewAppControls> m_newControls;
    // Written by m_connectionListener and read by m_switcher, which loads saved values while it is
    // clear.
    ConnectionHandledFlag m_connectionHandled;
    // Loaded by m_connectionListener when a stand connects and shared with m_program.
    ProfileSavedSettings m_savedChoice;
    RunDataAggregated m_run;
    StandPlotBrokers m_plots;
    ImportExportLogic m_importExport;
    // Changed through m_savedState and read by m_unsavedChecker, which asks for it at the moment
    // of the check.
    Common::SavedFlag m_saved;
    Common::SavedChangesUtils m_savedState;
    UnsavedChangesChecker m_unsavedChecker;
    Common::PlotOnLoadHandler m_timeOnLoad;
    Common::PlotOnLoadHandler m_distanceOnLoad;
    LabelsUpdater m_labels;
    // Whose units the run shows: the stand's, or a loaded file's.
    RunUnitSystem m_runUnits;
    // Receives the stand's unit reports from m_dispatcher and passes new ones to m_runUnits and
    // the manual panel.
    TabStandViewUnitSystemChanger m_unitChanger;
    TabViewRetranslatable m_retranslator;
    ResultHandlers m_recalculators;
    // Clears directly and serves file loading; m_askCleaner wraps it together with the clear data
    // message box for requests that come from the user.
    Cleaner m_cleaner;
    Common::AskCleaner m_askCleaner;
    FileActionGuards m_guards;
    // The file actions as the page sees them, with the checks of m_guards placed in front of
    // m_importExport. Its dataLoaded and dataSaved signals drive the saved state, the plots and
    // m_onCsvLoaded.
    Common::PdfCsvImportExport m_front;
    TabStandViewController m_tabController;
    // Starts as App::Peak and becomes Manual in prepare(). Change it through m_switcher, or the
    // panels, page and controls will not follow.
    CurrentApp m_currentApp;
    ProgramWidgetSwitch m_panels;
    // Null until setTabView(); prepare() dereferences it without a check.
    ITabStandView* m_view = nullptr;
    AppController m_program;
    AppControllers m_controllers;
    TabViewConnectionListener m_connectionListener;
    ArrivedResultHandler m_results;
    TsvControllerSignalsDispatcher m_dispatcher;
    // Also read by m_tabController, which refuses to load a file while it reports a run.
    TsvRunningStateChangeHandler m_runningState;
    AppSwitcher m_switcher;
    // Has no box to work on until prepare() passes it the page's interval box.
    IntervalBoxWrapper m_intervalBox;
    ManualStartCleaner m_manualStartCleaner;
    ManualAppExecutionController m_manual;
    OnCsvLoadedHandler m_onCsvLoaded;
};

} // namespace Ryn::Stand
