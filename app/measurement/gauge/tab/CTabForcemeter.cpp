/*
 * Builds the force-gauge page and ties it to its controller: the user's actions are passed
 * straight on, and the run comes back through the controller's three models. Table rows wait in a
 * batching proxy until the scroll timer lets them through, the plot reads its own model at its own
 * refresh interval, and statistics arrive as ids whose values are fetched and written into labels.
 * The form must exist before anything is connected, since the later steps of the constructor use
 * its widgets.
 */
#include "app/measurement/gauge/tab/CTabForcemeter.h"

#include "app/measurement/gauge/AbstractSimpleDataModel.h"
#include "app/measurement/gauge/StatisticText.h"
#include "app/measurement/gauge/StatsModel.h"
#include "app/measurement/gauge/tab/ITabForcegaugeController.h"
#include "app/measurement/texts/TabForcemeterTrProvider.h"
#include "app/shell/ScrollArea.h"
#include "common/data/plots/BindedPlot.h"
#include "common/data/plots/ScatterPlot.h"
#include "common/data/tables/BatchedRowsProxyModel.h"
#include "common/data/tables/TableColumnsFitter.h"
#include "common/data/tables/TableViewBottomScrollHandler.h"
#include "common/shell/tabs/GuiIconAction.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char* const kTabIcon = ":/icons_lifting_2/FORCEMETER.svg";

// One action of the tool row: the key picks its text from the provider given to the page, and the
// member pointer lets a single loop connect every row.
struct ActionRow
{
    int key;
    const char* icon;
    void (CTabForcemeter::*slot)();
};

constexpr int kTableMinWidth = 200;
constexpr int kTableMaxWidth = 1000;
constexpr int kPlotStretch = 8;
constexpr int kTableStretch = 1;

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Values and titles are plain text, never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CTabForcemeter::CTabForcemeter(const ITranslationProvider& texts,
                               Ryn::ITabForcegaugeController& controller, QWidget* parent,
                               const Timings& timings)
    : AbstractGuiTab(Common::TranslatedText(&texts, TabForcemeterTrProvider::Title), parent)
    , m_controller(controller)
{
    // Sets the table, plot holder and label pointers that the rest of the constructor relies on.
    buildForm();
    createTabButton(QString::fromUtf8(kTabIcon));
    // Key 2 (report metadata) has no text of its own: the icon says it.
    const ActionRow rows[] = {
        {TabForcemeterTrProvider::Start, ":/icons_lifting_2/PLAY.svg", &CTabForcemeter::startClicked},
        {TabForcemeterTrProvider::Stop, ":/icons_lifting_2/STOP.svg", &CTabForcemeter::stopClicked},
        {2, ":/icons_lifting_2/TABLE.svg", &CTabForcemeter::contextSetup},
        {TabForcemeterTrProvider::GeneratePdf, ":/icons_lifting_2/PDF FILE.svg",
         &CTabForcemeter::generatePdf},
        {TabForcemeterTrProvider::SaveData, ":/icons_lifting_2/UPLOAD FILE.svg",
         &CTabForcemeter::exportData},
        {TabForcemeterTrProvider::LoadData, ":/icons_lifting_2/DOWNLOAD FILE.svg",
         &CTabForcemeter::importData},
        {TabForcemeterTrProvider::ClearData, ":/icons_lifting_2/BROOM CLEAN.svg",
         &CTabForcemeter::clearData},
    };
    // The actions are added in the order of the array, so moving a row there moves its button.
    for (const ActionRow& row : rows) {
        GuiIconAction* action = addIconActionFromPath(QString::fromUtf8(row.icon),
                                                      Common::TranslatedText(&texts, row.key));
        connect(action, &GuiIconAction::clicked, this, row.slot);
    }
    // Offered in the page's menu only; the tool row keeps its seven actions.
    m_readSdCard = menu()->addAction(QString());
    // The action is created without a text; retranslateForm(), called further down, gives it one
    // and renews it on later language changes.
    m_readSdCard->setObjectName(QStringLiteral("actionReadSdCard"));
    connect(m_readSdCard, &QAction::triggered, this, [this] { m_controller.readSdCard(); });

    // The time column widens as the run grows (and the row numbers with it).
    new Common::TableColumnsFitter(m_tableView);
    m_scrollHandler = new Common::TableViewBottomScrollHandler(m_tableView, this);
    m_plot = new Common::BindedPlot(true, this);
    Ryn::addInScrollArea(m_plot->plotWidget(), static_cast<QBoxLayout*>(m_plotHolder->layout()));
    m_plot->setRefreshInterval(static_cast<unsigned>(timings.plotRefreshMs));
    m_scrollTimer.setInterval(timings.scrollIntervalMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CTabForcemeter::onScrollTimer);
    // Runs from here on whether or not a measurement is under way; no slot of the page stops it.
    m_scrollTimer.start();
    // Live rows reach the table once a scroll period, as one block.
    m_tableRows = new Common::BatchedRowsProxyModel(this);
    m_tableRows->setSourceModel(m_controller.model());
    m_tableView->setModel(m_tableRows);
    // The plot bypasses the row batching and takes the controller's plot model directly; its pace
    // comes from the refresh interval set above.
    m_plot->setModel(m_controller.plotModel());
    connect(m_controller.statsModel(), &Ryn::Fg::AbstractSimpleDataModel::valueChanged, this,
            &CTabForcemeter::onStatsValueChanged);
    // The model speaks only on a change: an empty run shows its zeros from the start.
    showStatistics();
    retranslateForm();
    // Comes last, so that the controller receives a plot that already has its model and refresh
    // interval.
    m_controller.setPlot(*m_plot);
}

// The widgets made in buildForm() are children of the page, so Qt deletes them with it, and the
// timer is a member.
CTabForcemeter::~CTabForcemeter() = default;

// Creates the widgets and layouts only. Titles stay empty until retranslateForm() and values until
// showStatistics(), so both must follow before the page is shown.
void CTabForcemeter::buildForm()
{
    setObjectName(QStringLiteral("CTabForcemeter"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    layout->addWidget(splitter);

    // A widget created with the splitter as its parent becomes a pane in order of creation: the
    // plot side is index 0 and the table side index 1. The stretch factors at the end count on
    // this order.
    m_plotHolder = new QWidget(splitter);
    m_plotHolder->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    auto* plotLayout = new QHBoxLayout(m_plotHolder);
    plotLayout->setObjectName(QStringLiteral("plotLayout"));
    plotLayout->setContentsMargins(0, 0, 0, 0);

    auto* right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("verticalLayoutWidget"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName(QStringLiteral("rightLayout"));
    rightLayout->setContentsMargins(0, 0, 0, 0);

    m_tableView = new QTableView(right);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setMinimumWidth(kTableMinWidth);
    m_tableView->setMaximumWidth(kTableMaxWidth);
    m_tableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // One stop for Tab; the arrows move from row to row.
    m_tableView->setTabKeyNavigation(false);
    rightLayout->addWidget(m_tableView);

    auto* frame = new QFrame(right);
    frame->setObjectName(QStringLiteral("frameStats"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* form = new QFormLayout(frame);
    form->setObjectName(QStringLiteral("formLayout"));
    m_labelTitleStats = namedLabel("labelTitleStats", frame);
    m_labelTitleStats->setAlignment(Qt::AlignCenter);
    form->addRow(m_labelTitleStats);
    auto* line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    form->addRow(line);
    // The label pointers are taken by reference, so each call fills two members of the page. A
    // value label added here must also be returned by statsLabel(), or it stays empty.
    const auto addRow = [form, frame](const char* title, const char* value, QLabel*& titleLabel,
                                      QLabel*& valueLabel) {
        titleLabel = namedLabel(title, frame);
        valueLabel = namedLabel(value, frame);
        // A value's width never moves the splitter (and so the plot) while
        // numbers change at the sample rate.
        valueLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        form->addRow(titleLabel, valueLabel);
    };
    addRow("labelTitleCount", "labelCount", m_labelTitleCount, m_labelCount);
    addRow("labelTitleMin", "labelMin", m_labelTitleMin, m_labelMin);
    addRow("labelTitleMax", "labelMax", m_labelTitleMax, m_labelMax);
    addRow("labelTitleSum", "labelSum", m_labelTitleSum, m_labelSum);
    addRow("labelTitleAverage", "labelAverage", m_labelTitleAverage, m_labelAverage);
    rightLayout->addWidget(frame);

    // Favours the plot 8 to 1 when the splitter shares out width; the table's own minimum and
    // maximum width still apply.
    splitter->setStretchFactor(0, kPlotStretch);
    splitter->setStretchFactor(1, kTableStretch);
}

// Covers the texts translated in the page's own context. The page title and the tool row's texts
// come from the provider as TranslatedText and are not set here.
void CTabForcemeter::retranslateForm()
{
    m_labelTitleStats->setText(tr("Statistics"));
    m_labelTitleCount->setText(tr("Count:"));
    m_labelTitleMin->setText(tr("Min:"));
    m_labelTitleMax->setText(tr("Max:"));
    m_labelTitleSum->setText(tr("Sum:"));
    m_labelTitleAverage->setText(tr("Average:"));
    m_readSdCard->setText(tr("Read SD card"));
}

// The statistics are rewritten by hand because a new language changes no value, so the model would
// send no signal for them.
void CTabForcemeter::retranslate()
{
    retranslateForm();
    m_controller.retranslate();
    // The numbers take the new language's decimal point.
    showStatistics();
}

void CTabForcemeter::clearData()
{
    m_controller.clearData();
}

void CTabForcemeter::exportData()
{
    m_controller.exportData();
}

void CTabForcemeter::importData()
{
    m_controller.importData();
}

void CTabForcemeter::generatePdf()
{
    m_controller.generatePdf();
}

void CTabForcemeter::contextSetup()
{
    m_controller.contextSetup();
}

void CTabForcemeter::startClicked()
{
    m_controller.start();
}

void CTabForcemeter::stopClicked()
{
    m_controller.stop();
}

// The waiting rows must enter the table before it scrolls; the other way round the view would stop
// at the last row of the previous batch.
void CTabForcemeter::onScrollTimer()
{
    m_tableRows->showPendingRows();
    m_scrollHandler->scrollToBottomIfFollowing();
}

// Gives null for an id without a label, which onStatsValueChanged() treats as nothing to show.
QLabel* CTabForcemeter::statsLabel(int valId) const
{
    using Ryn::Fg::StatsModel;
    switch (valId) {
    case StatsModel::Minimum:
        return m_labelMin;
    case StatsModel::Maximum:
        return m_labelMax;
    case StatsModel::Sum:
        return m_labelSum;
    case StatsModel::Average:
        return m_labelAverage;
    case StatsModel::Count:
        return m_labelCount;
    default:
        return nullptr;
    }
}

// Needs the StatsModel ids from Minimum to Count to be consecutive. A statistic numbered after
// Count would be left out here and stay blank until its first change.
void CTabForcemeter::showStatistics()
{
    for (int id = Ryn::Fg::StatsModel::Minimum; id <= Ryn::Fg::StatsModel::Count; ++id)
        onStatsValueChanged(id);
}

// Gets only the id and fetches the value from the model, so the model's signal and
// showStatistics() can share it.
void CTabForcemeter::onStatsValueChanged(int valId)
{
    if (QLabel* label = statsLabel(valId)) {
        label->setText(Ryn::Fg::statisticText(m_controller.statsModel()->value(valId)));
        // Never cut a number: the label widens with its longest text and does
        // not narrow again, so the splitter moves only when a digit is added.
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        // With its horizontal policy ignored, the label has only this minimum to protect its text.
        // After a text 60 pixels wide, one of 52 leaves the minimum at 60 and one of 67 raises it
        // to 67.
        if (textWidth > label->minimumWidth())
            label->setMinimumWidth(textWidth);
    }
}

#include "moc_CTabForcemeter.cpp"
