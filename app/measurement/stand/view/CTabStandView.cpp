/*
 * Builds the stand tab (toolbar actions, a column of controls, two plots and the results table)
 * and passes the user's requests to the controller. A side button clicks its toolbar action, the
 * action's signal reaches a slot here, and the slot calls the controller, so both ways of asking
 * share one path. Answers come back through setManualMode() and setRunning(), which only change
 * what is shown or enabled. The manual and profile panels are inserted later, and each insertion
 * rebuilds the Tab order. A timer drives the table's scrolling.
 */
#include "app/measurement/stand/view/CTabStandView.h"

#include "app/measurement/stand/AppControls.h"
#include "app/measurement/stand/view/ITabStandViewController.h"
#include "app/measurement/texts/TabViewTrPovider.h"
#include "app/shell/ScrollArea.h"
#include "common/data/plots/BindedPlot.h"
#include "common/data/plots/ScatterPlot.h"
#include "common/data/tables/TableColumnsFitter.h"
#include "common/data/tables/TableViewBottomScrollHandler.h"
#include "common/data/tables/UnitBelowHeaderProxyModel.h"
#include "common/data/widgets/LayoutMinimumHeight.h"
#include "common/data/widgets/RecolouredIcon.h"
#include "common/data/widgets/TabStops.h"
#include "common/data/widgets/WheelOnlyWhenFocused.h"
#include "common/shell/style/StyleSheet.h"
#include "common/shell/tabs/GuiIconAction.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using Ryn::TabViewTrPovider;

namespace {

// Stretch factors, not an exact 5:3 split: QSplitter also weighs in the initial sizes of the two
// sides.
constexpr int kPlotsStretch = 5;
constexpr int kTableStretch = 3;
constexpr int kPlotMargin = 2;
const char* const kTabIcon = ":/icons_lifting_2/STAND.svg";
const char* const kStartIcon = ":/icons_lifting_2/PLAY.svg";
const char* const kStopIcon = ":/icons_lifting_2/pause.svg";
const char* const kEmergencyIcon = ":/icons_lifting_2/STOP.svg";
const char* const kResetIcon = ":/iconsArrow/undo-circle-outline-icon.svg";
const char* const kSetupIcon = ":/icons_lifting_2/TABLE.svg";
const char* const kPdfIcon = ":/icons_lifting_2/PDF FILE.svg";
const char* const kSaveIcon = ":/icons_lifting_2/UPLOAD FILE.svg";
const char* const kLoadIcon = ":/icons_lifting_2/DOWNLOAD FILE.svg";
const char* const kClearIcon = ":/icons_lifting_2/BROOM CLEAN.svg";

Common::TranslatedText textOf(const ITranslationProvider& texts, TabViewTrPovider::Key key)
{
    return Common::TranslatedText(&texts, key);
}

} // namespace

// The controller is kept by address and not owned, so it must outlive the view. The form is set up
// before appBox is connected, so filling the box there does not call the controller.
CTabStandView::CTabStandView(const ITranslationProvider& texts,
                             Ryn::Stand::ITabStandViewController& controller, QWidget* parent,
                             int scrollIntervalMs)
    : AbstractGuiTab(textOf(texts, TabViewTrPovider::Title), parent)
    , m_ui(std::make_unique<Ryn::Stand::StandViewForm>())
    , m_timePlot(std::make_unique<Common::BindedPlot>(true))
    , m_distancePlot(std::make_unique<Common::BindedPlot>(false))
    , m_controller(&controller)
    , m_tableModel(new Common::UnitBelowHeaderProxyModel(this))
{
    setObjectName(QStringLiteral("CTabStandView"));
    m_ui->setupUi(this);
    createTabButton(QString::fromUtf8(kTabIcon));
    // Has to precede connectActions(), which connects the action pointers set here.
    addActions(texts);

    QHeaderView* header = m_ui->tableView->horizontalHeader();
    // Headers with a unit take two lines; a one-line header stays centred.
    header->setDefaultAlignment(Qt::AlignCenter);
    // Every column whole, the last (Distance) too: the view claims their width.
    new Common::TableColumnsFitter(m_ui->tableView);

    connect(m_ui->appBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTabStandView::appIndexChanged);
    // In manual mode a new interval goes to the stand at once, and another
    // program or profile changes what the stand runs: a wheel passing over
    // these boxes scrolls the column instead.
    new Common::WheelOnlyWhenFocused(m_ui->appControls->intervalBox());
    new Common::WheelOnlyWhenFocused(m_ui->appBox);
    new Common::WheelOnlyWhenFocused(m_ui->appControls->profileBox());
    connectActions();
    connectButtons();

    m_ui->splitter->setStretchFactor(0, kPlotsStretch);
    m_ui->splitter->setStretchFactor(1, kTableStretch);
    // onScrollTimer() uses the handler without a check, so it is created before the timer starts.
    m_scrollHandler = new Common::TableViewBottomScrollHandler(m_ui->tableView, this);
    applyStyles();

    // With an interval of 0 a QTimer fires on every pass of the event loop, so the caller should
    // give a real pause.
    m_scrollTimer.setInterval(scrollIntervalMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CTabStandView::onScrollTimer);
    m_scrollTimer.start();

    // Live results arrive every few milliseconds; the plots catch up once a
    // second instead of redrawing their whole curve for each batch.
    m_timePlot->setRefreshInterval(Common::BindedPlot::kRefreshIntervalMs);
    m_distancePlot->setRefreshInterval(Common::BindedPlot::kRefreshIntervalMs);
    // The plots share their column with the table: neither is squeezed below
    // the height its axes and their titles need, and their frames sit close.
    for (QScrollArea* area : {Ryn::addInScrollArea(m_timePlot->plotWidget(), m_ui->timeLayout),
                              Ryn::addInScrollArea(m_distancePlot->plotWidget(),
                                                   m_ui->distanceLayout)}) {
        // Two pixels on each side: every plot gives up 4 pixels of width and 4 of height. The area
        // must already have a layout, as the pointer is not checked.
        area->layout()->setContentsMargins(kPlotMargin, kPlotMargin, kPlotMargin, kPlotMargin);
        new Common::LayoutMinimumHeight(area);
    }
    // Comes last because the chain takes in the splitter's plots, which have just been built.
    orderTabStops();
}

// Defined here, where the types made with make_unique are complete; deleting them needs that.
CTabStandView::~CTabStandView() = default;

void CTabStandView::addActions(const ITranslationProvider& texts)
{
    // Capturing texts by reference is enough, as the lambda is used only during this call.
    const auto fromPath = [this, &texts](const char* icon, TabViewTrPovider::Key key) {
        return addIconActionFromPath(QString::fromUtf8(icon), textOf(texts, key));
    };
    m_startAction = fromPath(kStartIcon, TabViewTrPovider::Start);
    m_stopAction = fromPath(kStopIcon, TabViewTrPovider::Stop);
    m_emergencyAction = fromPath(kEmergencyIcon, TabViewTrPovider::EmergencyStop);
    // The text and the function that adds the F12 hint are handed over separately. The stop
    // action's tooltip is set in retranslateModeTexts() instead, since its wording depends on the
    // mode.
    m_emergencyAction->setToolTip(Common::TranslatedText(&texts, TabViewTrPovider::EmergencyStop,
                                                         &CTabStandView::withStopKey));
    m_resetAction = addIconAction(Common::darkBlueIcon(QString::fromUtf8(kResetIcon)),
                                  textOf(texts, TabViewTrPovider::Reset));
    m_setupAction = fromPath(kSetupIcon, TabViewTrPovider::MeasurementSettings);
    m_pdfAction = fromPath(kPdfIcon, TabViewTrPovider::GeneratePdf);
    m_saveAction = fromPath(kSaveIcon, TabViewTrPovider::SaveData);
    m_loadAction = fromPath(kLoadIcon, TabViewTrPovider::LoadData);
    m_clearAction = fromPath(kClearIcon, TabViewTrPovider::ClearData);
}

void CTabStandView::connectActions()
{
    connect(m_clearAction, &GuiIconAction::clicked, this, &CTabStandView::onClearDataClicked);
    connect(m_pdfAction, &GuiIconAction::clicked, this, &CTabStandView::generatePdf);
    connect(m_saveAction, &GuiIconAction::clicked, this, &CTabStandView::exportData);
    connect(m_loadAction, &GuiIconAction::clicked, this, &CTabStandView::importData);
    connect(m_startAction, &GuiIconAction::clicked, this, &CTabStandView::requestStart);
    connect(m_resetAction, &GuiIconAction::clicked, this, &CTabStandView::requestReset);
    connect(m_stopAction, &GuiIconAction::clicked, this, &CTabStandView::requestStop);
    connect(m_emergencyAction, &GuiIconAction::clicked, this, &CTabStandView::requestEmergency);
    connect(m_setupAction, &GuiIconAction::clicked, this, &CTabStandView::contextSetup);
}

// Clicking the action's button, not calling the slot, keeps the toolbar and the side buttons on
// one path: Start here ends in requestStart() just as the toolbar's does.
void CTabStandView::connectButtons()
{
    connect(m_ui->startButton, &QPushButton::clicked, this,
            [this] { m_startAction->button()->click(); });
    connect(m_ui->stopButton, &QPushButton::clicked, this,
            [this] { m_stopAction->button()->click(); });
    // One of the two acts: the program controller resets, the manual one
    // stops the stand; each ignores the other request.
    connect(m_ui->redButton, &QPushButton::clicked, this, [this] {
        // Both clicks are sent in either mode. A hidden Qt button still emits on click(), so the
        // visibility set in setManualMode() does not choose between them.
        m_resetAction->button()->click();
        m_emergencyAction->button()->click();
    });
}

void CTabStandView::applyStyles()
{
    m_ui->startButton->setStyleSheet(QString::fromUtf8(Common::styleSheet(Common::ButtonGreen)));
    m_ui->stopButton->setStyleSheet(QString::fromUtf8(Common::styleSheet(Common::ButtonYellow)));
    m_ui->redButton->setStyleSheet(QString::fromUtf8(Common::styleSheet(Common::ButtonRed)));
    // A click on the red button leaves the focus where it was: a value still
    // being typed in the manual panel stays in view, shown as not sent.
    m_ui->redButton->setFocusPolicy(Qt::TabFocus);
    // An empty results table shows no focus of its own.
    m_ui->tableView->setStyleSheet(QString::fromUtf8(Common::styleSheet(Common::FocusFrame)));
}

// Must run again after each widget put into mainLayout, as a new one would otherwise be visited
// last. The order is the program box, the layout's widgets from first to last, Start, Stop, the
// red button, the plots, then the table.
void CTabStandView::orderTabStops()
{
    // The plots are built after the table and the panels come later still:
    // left as built, Tab would visit them out of the screen's order.
    QList<QWidget*> parts{m_ui->appBox};
    // Spacers and nested layouts have no widget of their own and are passed over.
    for (int i = 0; i < m_ui->mainLayout->count(); ++i) {
        if (QWidget* widget = m_ui->mainLayout->itemAt(i)->widget())
            parts << widget;
    }
    parts << m_ui->startButton << m_ui->stopButton << m_ui->redButton
          << m_ui->splitter->widget(0) << m_ui->tableView;
    Common::chainTabStops(parts);
}

// The form's texts come first, so those the controller sets afterwards are not overwritten. Button
// texts that depend on the mode are not renewed here, since the mode is known only as an argument
// of retranslateModeTexts().
void CTabStandView::retranslate()
{
    m_ui->retranslateUi();
    m_controller->retranslate();
}

void CTabStandView::insertManualWidget(QWidget* widget)
{
    // The profile widget goes to the same position: if both are in the layout, the one inserted
    // later comes first.
    m_ui->mainLayout->insertWidget(Ryn::Stand::StandViewForm::kPanelPosition, widget);
    orderTabStops();
}

void CTabStandView::setTimePlotModel(Common::AbstractPlotModel* model)
{
    m_timePlot->setModel(model);
}

void CTabStandView::setDistancePlotModel(Common::AbstractPlotModel* model)
{
    m_distancePlot->setModel(model);
}

// The reference is valid only as long as this view, which owns the plot.
Common::IPlotFull& CTabStandView::timePlot()
{
    return *m_timePlot;
}

Common::IPlotFull& CTabStandView::distancePlot()
{
    return *m_distancePlot;
}

void CTabStandView::setTableModel(QAbstractItemModel* model)
{
    // The view shows the units under the column names, which keeps the table
    // narrow enough for the column beside the program controls.
    m_tableModel->setSourceModel(model);
    // Given null, the view loses the proxy too and has no model at all, instead of showing an
    // empty proxy.
    m_ui->tableView->setModel(model ? m_tableModel : nullptr);
}

Ryn::IAppControls& CTabStandView::appControls()
{
    return *m_ui->appControls;
}

// Needs a widget, null is not accepted. A former one is not removed here: call takeProfileWidget()
// first, or it stays in the layout while m_profileWidget no longer points to it.
void CTabStandView::setProfileWidget(QWidget* widget)
{
    m_profileWidget = widget;
    widget->setMaximumWidth(kProfileWidgetMaxWidth);
    // Takes the spare height of the column, while the width stays near the widget's own hint and
    // under the maximum above.
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_ui->mainLayout->insertWidget(Ryn::Stand::StandViewForm::kPanelPosition, widget);
    orderTabStops();
}

// Only the layout lets go of the widget. Its parent is unchanged, so it is still deleted with the
// tab unless the caller gives it another parent or deletes it. A second call returns null.
QWidget* CTabStandView::takeProfileWidget()
{
    QWidget* widget = m_profileWidget;
    if (widget)
        m_ui->mainLayout->removeWidget(widget);
    m_profileWidget = nullptr;
    return widget;
}

bool CTabStandView::isTabVisible() const
{
    return isVisible();
}

// Keeps one of the two red actions in the toolbar, matching the text of the red side button: reset
// for programs, emergency stop for manual mode.
void CTabStandView::setManualMode(bool manual)
{
    retranslateModeTexts(manual);
    m_resetAction->setVisible(!manual);
    m_emergencyAction->setVisible(manual);
}

// tr() is evaluated at the call, so this has to be called again after a change of language as well
// as of mode.
void CTabStandView::retranslateModeTexts(bool manual)
{
    const QString start = manual ? tr("Start Acquiring Data") : tr("Start test");
    const QString stop = manual ? tr("Stop Acquiring Data") : tr("Stop test");
    m_ui->startButton->setText(start);
    m_startAction->button()->setToolTip(start);
    m_ui->stopButton->setText(stop);
    m_ui->stopButton->setToolTip(withStopKey(stop));
    m_stopAction->button()->setToolTip(withStopKey(stop));
    const QString red = manual ? tr("Stop Test Stand") : tr("Reset/Load profile");
    m_ui->redButton->setText(red);
    // With programs this button resets, so it gets no F12 hint, and the empty string clears the
    // one left from manual mode.
    m_ui->redButton->setToolTip(manual ? withStopKey(red) : QString());
}

// Gives two lines, for example "Stop test" and below it the sentence about F12.
QString CTabStandView::withStopKey(const QString& text)
{
    return text + QLatin1Char('\n') + tr("F12 stops the stand from any window, also while a dialog is open.");
}

// Stop and the red button are left alone, so they can still be pressed during a run. The program
// box is locked so that the program cannot change under it.
void CTabStandView::setRunning(bool running)
{
    m_ui->startButton->setEnabled(!running);
    m_startAction->setEnabled(!running);
    m_ui->appBox->setEnabled(!running);
}

// -1 when no entry is selected.
int CTabStandView::appIndex() const
{
    return m_ui->appBox->currentIndex();
}

// A changed index also reaches the controller through appIndexChanged(), just like a choice by the
// user; setting the current index again emits nothing.
void CTabStandView::setAppIndex(int index)
{
    m_ui->appBox->setCurrentIndex(index);
}

// Nothing is disabled yet, because a start can be turned down, as ManualAppExecutionController
// does without a force value. The controls change only through setRunning().
void CTabStandView::requestStart()
{
    m_controller->requestStart();
}

void CTabStandView::requestStop()
{
    m_controller->requestStop();
}

void CTabStandView::requestReset()
{
    m_controller->requestReset();
}

void CTabStandView::requestEmergency()
{
    m_controller->requestEmergency();
}

void CTabStandView::exportData()
{
    m_controller->exportData();
}

void CTabStandView::importData()
{
    m_controller->importData();
}

void CTabStandView::generatePdf()
{
    m_controller->generatePdf();
}

// Runs for the user's choice and for setAppIndex() alike, and gets -1 if the selection is cleared.
void CTabStandView::appIndexChanged(int index)
{
    m_controller->appIndexChanged(index);
}

void CTabStandView::contextSetup()
{
    m_controller->contextSetup();
}

// Tied to the timer and not to arriving rows: 100 rows between two ticks cost one call, not 100.
void CTabStandView::onScrollTimer()
{
    m_scrollHandler->scrollToBottomIfFollowing();
}

void CTabStandView::onClearDataClicked()
{
    m_controller->onClearDataClicked();
}

#include "moc_CTabStandView.cpp"
