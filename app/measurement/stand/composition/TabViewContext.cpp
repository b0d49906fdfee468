/*
 * Builds the stand view's logic, wires it to the stand controller's signals and connects it to the
 * page. Construction needs no page: the panels and controls are created first, setTabView() hands
 * in the page, and prepare() fills it and selects the manual program. After that, program picks
 * arrive through appIndexChanged(), results and unit reports through the dispatcher, and
 * connections through the connection listener.
 */
#include "app/measurement/stand/composition/TabViewContext.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/measurement/stand/NestedSingleAppControls.h"
#include "app/measurement/stand/NewAppControls.h"
#include "app/measurement/stand/IAppControls.h"
#include "app/measurement/stand/manual/DraftWidget.h"
#include "app/measurement/stand/view/ITabStandView.h"
#include "app/stand/editors/AggregatedProfileWidget.h"

#include <QSpinBox>

namespace Ryn::Stand {

namespace {
constexpr int kManualPanelMinWidth = 350;
} // namespace

// Members are built in the order the class declares them, and several receive references to
// members declared later: m_tabController gets m_controllers and m_runningState, and
// m_connectionListener gets m_switcher. This works because those constructors only store the
// references. A constructor that receives a later member must not call into it.
TabViewContext::TabViewContext(const Deps& deps)
    : m_stand(deps.stand)
    , m_manualPanel(new DraftWidget)
    , m_profilePanel(new AggregatedProfileWidget(deps.stand.standInfoGetter(), false))
    , m_controls(new NestedSingleAppControls)
    , m_importExport(
          m_run, [this] { return m_plots.timePlot().pixmap(); },
          [this] { return m_plots.distancePlot().pixmap(); }, deps.pdfExporter, deps.csvExporter,
          deps.csvLoader, m_recalculators, m_runUnits, m_cleaner)
    , m_savedState(m_saved)
    , m_unsavedChecker([this] { return m_run.runData().isEmpty(); },
                       [this] { return m_saved.isSaved(); }, deps.unsavedResults)
    , m_timeOnLoad(m_plots.timePlot())
    , m_distanceOnLoad(m_plots.distancePlot())
    , m_labels(m_run.unitSystem(), m_plots.timePlot(), m_plots.distancePlot(), m_run.runData())
    , m_runUnits(m_run.unitSystem(), m_labels)
    , m_unitChanger(m_run.unitSystem(), m_runUnits, *m_manualPanel)
    , m_retranslator(m_currentApp, m_labels, *m_controls, m_run.runContext())
    , m_recalculators(m_run.interval())
    , m_cleaner(m_run.runData(), m_run.runContext(), m_plots.distancePlot(), m_plots.timePlot(),
                m_recalculators, m_runUnits)
    , m_askCleaner(m_run.runData(), m_cleaner, deps.clearData)
    , m_guards(m_run.runData(), deps.nothingToSave, m_askCleaner)
    , m_front(m_guards.exportCheck(), m_guards.exportAction(), m_guards.loadCheck(),
              m_importExport.csvLoader(), m_importExport.csvSaver(), m_importExport.pdfGenerator())
    , m_tabController({m_run.runContext(), m_front, m_askCleaner, m_controllers, m_front, m_front,
                       *this, *this, m_retranslator, m_runningState, deps.standMessages})
    , m_currentApp(App::Peak)
    , m_panels(*m_manualPanel, *m_profilePanel)
    , m_program({m_currentApp, *m_profilePanel, deps.stand, m_savedChoice, m_askCleaner,
                 m_cleaner},
                m_controls)
    , m_controllers(m_program, m_manual, m_currentApp)
    , m_connectionListener(m_program, m_savedChoice, m_switcher, m_connectionHandled,
                           *m_profilePanel, *m_manualPanel)
    , m_results(m_recalculators, m_run.runData(), m_run.runContext(), deps.queue)
    , m_dispatcher(m_unitChanger, *m_manualPanel, m_run.interval(), m_results)
    , m_runningState(m_plots.distancePlot(), m_plots.timePlot(), m_recalculators, m_results)
    , m_switcher(m_currentApp, m_program, *m_controls, m_panels, m_recalculators,
                 m_connectionHandled)
    , m_manualStartCleaner(m_recalculators, m_askCleaner)
    , m_manual({deps.stand, deps.standMessages, m_intervalBox, *m_manualPanel,
                m_manualStartCleaner})
    , m_onCsvLoaded(m_program)
{
    // Both panels are created without a parent. Qt keeps an explicitly hidden widget hidden when
    // its parent is shown, so neither appears until select() shows one.
    m_profilePanel->hide();
    m_manualPanel->hide();
    m_manualPanel->setStandInfoGetter(&deps.stand.standInfoGetter());
    m_manualPanel->setMinimumWidth(kManualPanelMinWidth);
    // The units and the run context are put in place before the labels are updated, since the
    // labels are built on the run's unit system.
    m_run.unitSystem().setUnitSystem(unsigned(UnitSystem::Metric));
    m_run.runContext().load();
    m_labels.update();
    // Connected last, so the setup above reaches none of these slots; a change in the run data up
    // to here does not touch the saved state.
    connectRoutes();
}

// A QPointer becomes null when its widget is destroyed. If the page took a panel and was deleted
// first, the delete here acts on null and does nothing.
TabViewContext::~TabViewContext()
{
    // The panels go before the controllers that hold them, whether the page
    // took them or not.
    delete m_manualPanel.data();
    delete m_profilePanel.data();
}

// Qt drops a connection when either end is destroyed, so the stand controller, which is not owned
// here, may outlive this object. Running state changes from the stand and from the manual
// controller meet in one handler, and the saved state listens to loads, saves and data changes
// alike.
void TabViewContext::connectRoutes()
{
    QObject::connect(m_profilePanel, &AggregatedProfileWidget::widgetShowed, &m_program,
            &AppController::onWidgetShow);
    QObject::connect(m_profilePanel, &AggregatedProfileWidget::widgetHid, &m_program,
            &AppController::onWidgetHide);
    QObject::connect(&m_stand, &HLStandController::unitSystemChanged, &m_dispatcher,
            &TsvControllerSignalsDispatcher::onUnitSystemChange);
    QObject::connect(&m_stand, &HLStandController::peakResultReceived, &m_dispatcher,
            &TsvControllerSignalsDispatcher::peakStandDataArrived);
    QObject::connect(&m_stand, &HLStandController::resultReceived, &m_dispatcher,
            &TsvControllerSignalsDispatcher::standDataArrived);
    QObject::connect(&m_stand, &HLStandController::intervalSet, &m_dispatcher,
            &TsvControllerSignalsDispatcher::onIntervalSet);
    QObject::connect(&m_stand, &HLStandController::runningStateChanged, &m_runningState,
            &TsvRunningStateChangeHandler::changeRunningState);
    QObject::connect(&m_manual, &ManualAppExecutionController::stateChanged, &m_runningState,
            &TsvRunningStateChangeHandler::changeRunningState);
    // The second receiver of resultReceived. Direct connections run in the order they were made,
    // so the dispatcher stores the result and updates the manual panel before the manual
    // controller sees it.
    QObject::connect(&m_stand, &HLStandController::resultReceived, &m_manual,
            &ManualAppExecutionController::inputResult);
    QObject::connect(m_manualPanel, &DraftWidget::parametersChanged, &m_manual,
            &ManualAppExecutionController::onPosSpeedChanged);
    QObject::connect(&m_front, &Common::PdfCsvImportExport::dataLoaded, &m_savedState,
            &Common::SavedChangesUtils::onDataLoaded);
    QObject::connect(&m_front, &Common::PdfCsvImportExport::dataSaved, &m_savedState,
            &Common::SavedChangesUtils::onDataSaved);
    QObject::connect(&m_run.runData(), &StandRunData::changed, &m_savedState,
            &Common::SavedChangesUtils::onDataChanged);
    QObject::connect(&m_front, &Common::PdfCsvImportExport::dataLoaded, &m_timeOnLoad,
            &Common::PlotOnLoadHandler::onDataLoaded);
    QObject::connect(&m_front, &Common::PdfCsvImportExport::dataLoaded, &m_distanceOnLoad,
            &Common::PlotOnLoadHandler::onDataLoaded);
    QObject::connect(&m_front, &Common::PdfCsvImportExport::dataLoaded, &m_onCsvLoaded,
            &OnCsvLoadedHandler::onDataLoaded);
}

// Gives the page to each part that keeps its own pointer to it. A null view also clears the plots
// of both brokers, so they keep no pointer into a page that has gone.
void TabViewContext::setTabView(ITabStandView* view)
{
    m_view = view;
    m_retranslator.setTabView(view);
    m_runningState.setTabView(view);
    m_switcher.setTabView(view);
    m_plots.distancePlot().setPlot(view ? &view->distancePlot() : nullptr);
    m_plots.timePlot().setPlot(view ? &view->timePlot() : nullptr);
}

// Models and panels go into the page first, then the controls are bound, and only then is a
// program selected.
void TabViewContext::prepare()
{
    m_view->setDistancePlotModel(&m_run.runData().distancePlotModel());
    m_view->setTimePlotModel(&m_run.runData().timePlotModel());
    m_view->setProfileWidget(m_profilePanel);
    m_view->insertManualWidget(m_manualPanel);
    m_view->setTableModel(&m_run.runData().model());
    // These wrap the page's own controls, so they cannot exist before the page does. They are
    // nested before select(), which calls setProfileVisible() on m_controls.
    m_newControls = std::make_unique<NewAppControls>(m_view->appControls());
    m_intervalBox.setBox(m_view->appControls().intervalBox());
    m_controls->setNested(m_newControls.get());
    // Replaces the initial App::Peak. If no stand has connected yet, the flag is still clear and
    // this also calls loadDefaultVals().
    m_switcher.select(App::Manual);
    // Comes after select(), because the mode texts depend on whether the current program is
    // Manual.
    m_retranslator.retranslate();
}

// Called for a user's pick and also from inside select(), when setAppIndex() changes the box. An
// index without a program is ignored, so the current one stays.
void TabViewContext::appIndexChanged(int index)
{
    const App app = appFromIndex(index);
    if (app == App::Unknown)
        return;
    m_switcher.select(app);
}

// Does not touch m_connectionHandled: the next onConnected() clears it itself. The chosen program
// and the run data are not changed directly here either.
void TabViewContext::onDisconnected()
{
    m_manual.resetRunning();
    m_manualPanel->forgetStand();
    m_program.onDisconnected();
}

} // namespace Ryn::Stand
