#include "tests/app/shell/window/DefaultSizeWindow.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/measurement/gauge/tab/TabForceGaugeBundle.h"
#include "app/measurement/gauge/tab/TabForceGaugeImplemetation.h"
#include "app/measurement/stand/composition/TabViewBundle.h"
#include "app/measurement/stand/composition/TabViewContext.h"
#include "app/measurement/stand/view/CTabStandView.h"
#include "app/stand/editors/StepsScrollWidget.h"
#include "app/communication/firmwareui/OfflineFirmwareDeviceDialog.h"
#include "app/measurement/stand/view/ITabStandViewController.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/communication/settingschange/dialog/NetworkSettingsChangeDialog.h"
#include "common/data/dialogs/DateDialog.h"
#include "common/data/dialogs/ExtendedLineDialog.h"
#include "common/data/dialogs/TimeComboBoxDialog.h"
#include "common/data/reports/ReportEngine.h"
#include "common/data/reports/ReportPreviewDialog.h"
#include "common/modules/dialogs/DialogWhyUnreachable.h"
#include "common/search/dialogs/NoDeviceDialog.h"
#include "common/search/dialogs/TutorialDialog.h"
#include "common/search/tab/TabSearching.h"
#include "common/shell/messages/ScreenFit.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/window/AboutDialog.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/shell/translation/IAppRetranlator.h"
#include "common/shell/window/Ui_MainWindowForm.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>


using namespace Common::Communication;

namespace {

constexpr int kPeakProgram = 0;
constexpr int kCycleProgram = 1;
constexpr int kStepProgram = 2;
constexpr int kAdvancedProgram = 3;
constexpr int kManualProgram = 4;
constexpr int kStandViewPage = 1;
constexpr int kStandConfigPage = 2;
constexpr int kGaugeIntervalMs = 100;
// Just short of the fourth digit of the row numbers; each gauge check adds
// rows past it after the table has been laid out.
constexpr int kGaugeRowsAtStart = 990;
constexpr int kGaugeRowsAdded = 25;
// Every one of the stand's profiles named as wide as a profile name can be
// (15 characters), the widest letters first.
constexpr int kProfileCount = 12;
QByteArray profileName(int profile)
{
    return QByteArray(13, 'W') + QByteArray::number(10 + profile);
}
// An identity as long as a stand reports: the model and serial number of the
// status bar and the found-device table.
const QString kModel = QStringLiteral("MOTORISED FORCE TEST STAND MWT-5000 WWWWWWWWWW");
const QString kSerial = QStringLiteral("SN-2025/0417/00123-WWWW");
// Each page as it opens, and the two program pages with every program; each
// row after a program page checks the window did not keep that page's size.
struct PageCase
{
    const char* name;
    int page;
    int program;
};
const PageCase kPageCases[] = {
    {"search", 0, 0},
    {"standview", kStandViewPage, kManualProgram},
    {"standview_peak", kStandViewPage, kPeakProgram},
    {"standview_cycle", kStandViewPage, kCycleProgram},
    {"standview_step", kStandViewPage, kStepProgram},
    {"standview_advanced", kStandViewPage, kAdvancedProgram},
    {"standconfig", kStandConfigPage, kPeakProgram},
    {"standconfig_cycle", kStandConfigPage, kCycleProgram},
    {"standconfig_step", kStandConfigPage, kStepProgram},
    {"standconfig_advanced", kStandConfigPage, kAdvancedProgram},
    {"standconfig_back_to_peak", kStandConfigPage, kPeakProgram},
    {"gauge", 3, 0},
    {"terminal", 4, 0},
    {"settings", 5, 0},
};

QString describe(const QWidget* widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                           widget->objectName());
}

// Labels that neither wrap nor carry markup must show their whole text, or
// say it in their tool tip.
QStringList cutLabels(const QWidget& page)
{
    QStringList cut;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()
            || Qt::mightBeRichText(label->text()) || label->toolTip() == label->text())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (label->contentsRect().width() < needed)
            cut << QStringLiteral("%1 \"%2\": %3 of %4 px")
                       .arg(describe(label), label->text())
                       .arg(label->contentsRect().width())
                       .arg(needed);
    }
    return cut;
}

// Buttons with a text are wholly in view, never half scrolled away, and
// show their text whole.
QStringList cutButtons(const QWidget& page)
{
    QStringList cut;
    for (const QPushButton* button : page.findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        if (button->visibleRegion() != QRegion(button->rect()) || button->width() < needed)
            cut << QStringLiteral("%1 \"%2\" not wholly in view").arg(describe(button), button->text());
    }
    return cut;
}

// The width a combo box shows its entry in.
int comboFieldWidth(const QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    return box.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
        .width();
}

// Combo boxes lie wholly in view, frame and arrow included, and show their
// chosen entry whole or say it whole in their tool tip.
QStringList cutComboBoxes(const QWidget& page)
{
    QStringList cut;
    for (const QComboBox* box : page.findChildren<QComboBox*>()) {
        if (!box->isVisible() || box->currentText().isEmpty())
            continue;
        // Cut at a side; a page that scrolls up and down may hide it below.
        const QRect shown = box->visibleRegion().boundingRect();
        if (!shown.isEmpty() && shown.width() < box->width())
            cut << QStringLiteral("%1 \"%2\": %3 of %4 px in view")
                       .arg(describe(box), box->currentText())
                       .arg(shown.width())
                       .arg(box->width());
        const int field = comboFieldWidth(*box);
        const int needed = box->fontMetrics().horizontalAdvance(box->currentText());
        if (field < needed && box->toolTip() != box->currentText())
            cut << QStringLiteral("%1 \"%2\": %3 of %4 px, tool tip \"%5\"")
                       .arg(describe(box), box->currentText())
                       .arg(field)
                       .arg(needed)
                       .arg(box->toolTip());
    }
    return cut;
}

// Whichever profile the user chooses reads whole in the open list.
QStringList cutProfileEntries(const QWidget& page)
{
    QStringList cut;
    for (QComboBox* box : page.findChildren<QComboBox*>(QStringLiteral("profileBox"))) {
        if (!box->isVisible() || box->count() == 0)
            continue;
        box->showPopup();
        const QAbstractItemView& list = *box->view();
        for (int i = 0; i < box->count(); ++i) {
            const QModelIndex entry = list.model()->index(i, 0);
            const int needed = list.sizeHintForIndex(entry).width();
            if (list.viewport()->width() < needed)
                cut << QStringLiteral("%1 entry \"%2\" in the list: %3 of %4 px")
                           .arg(describe(box), box->itemText(i))
                           .arg(list.viewport()->width())
                           .arg(needed);
        }
        box->hidePopup();
    }
    return cut;
}

// Lines too short for their text show its start and say it whole in their
// tool tip (the terminal's commands).
QStringList cutLineEdits(const QWidget& page)
{
    QStringList cut;
    for (const QLineEdit* line : page.findChildren<QLineEdit*>()) {
        if (!line->isVisible() || line->hasFocus() || line->text().isEmpty()
            || qobject_cast<const QAbstractSpinBox*>(line->parentWidget())
            || qobject_cast<const QComboBox*>(line->parentWidget()))
            continue;
        const int needed = line->fontMetrics().horizontalAdvance(line->text());
        if (needed > line->contentsRect().width()
            && (line->cursorPosition() != 0 || line->toolTip() != line->text()))
            cut << QStringLiteral("%1 \"%2\" shown from %3, tool tip \"%4\"")
                       .arg(describe(line), line->text())
                       .arg(line->cursorPosition())
                       .arg(line->toolTip());
    }
    return cut;
}

// The cells of a stretched column that the view elides, unless hovering one
// shows its whole text in a tool tip.
QStringList elidedWithoutToolTip(QTableView& table, int column)
{
    QStringList cut;
    QWidget* viewport = table.viewport();
    const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                        &table)
                             + 1);
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        const QModelIndex index = table.model()->index(row, column);
        const QRect cell = table.visualRect(index);
        if (!cell.intersects(viewport->rect()))
            continue;
        const QString text = index.data().toString();
        if (table.fontMetrics().horizontalAdvance(text) + margins <= cell.width())
            continue;
        QHelpEvent hover(QEvent::ToolTip, cell.center(), viewport->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(viewport, &hover);
        if (QToolTip::text() != text)
            cut << QStringLiteral("%1 row %2 column %3 \"%4\" without its tool tip")
                       .arg(describe(&table))
                       .arg(row)
                       .arg(column)
                       .arg(text);
        QToolTip::hideText();
    }
    return cut;
}

// Every column in view and as wide as its header and its cells, but for a
// stretched one, which may elide with the whole text in its tool tip.
QStringList cutColumns(const QWidget& page)
{
    QStringList cut;
    for (QTableView* table : page.findChildren<QTableView*>()) {
        if (!table->isVisible() || !table->model())
            continue;
        if (table->horizontalScrollBar()->maximum() > 0)
            cut << describe(table) + QStringLiteral(": columns beyond the view");
        const QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            if (header->sectionResizeMode(column) == QHeaderView::Stretch) {
                cut << elidedWithoutToolTip(*table, column);
                continue;
            }
            const int needed = qMax(static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column),
                                    header->sectionSizeHint(column));
            if (header->sectionSize(column) < needed)
                cut << QStringLiteral("%1 column %2 \"%3\": %4 of %5 px")
                           .arg(describe(table))
                           .arg(column)
                           .arg(table->model()->headerData(column, Qt::Horizontal).toString())
                           .arg(header->sectionSize(column))
                           .arg(needed);
        }
    }
    return cut;
}

// The titles of both axes fit along their axis.
QStringList cutAxisTitles(const QWidget& page)
{
    QStringList cut;
    for (const QwtPlot* plot : page.findChildren<QwtPlot*>()) {
        if (!plot->isVisible())
            continue;
        for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
            const QwtScaleWidget* scale = plot->axisWidget(axis);
            const QString title = scale->title().text();
            // The title is drawn between the scale's border distances and
            // wraps when it is longer.
            const int along = (axis == QwtPlot::xBottom ? scale->width() : scale->height())
                              - scale->startBorderDist() - scale->endBorderDist();
            const int needed =
                QFontMetrics(scale->title().usedFont(scale->font())).horizontalAdvance(title);
            if (!title.isEmpty() && needed > along)
                cut << QStringLiteral("axis title \"%1\": %2 of %3 px").arg(title).arg(along).arg(needed);
        }
    }
    return cut;
}

// The bottom labels of an unrotated axis stand apart, none over the next.
QStringList overlappingTickLabels(const QWidget& page)
{
    QStringList overlapping;
    for (const QwtPlot* plot : page.findChildren<QwtPlot*>()) {
        const QwtScaleDraw* draw = plot->axisScaleDraw(QwtPlot::xBottom);
        if (!plot->isVisible() || draw->labelRotation() != 0.0)
            continue;
        const QFont font = plot->axisWidget(QwtPlot::xBottom)->font();
        const QFontMetrics metrics(font);
        const QList<double> ticks = plot->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
        double previousRight = -1e9;
        for (double tick : ticks) {
            const QString text = draw->label(tick).text();
            const double half = metrics.horizontalAdvance(text) / 2.0;
            const double centre = draw->scaleMap().transform(tick);
            if (centre - half < previousRight)
                overlapping << QStringLiteral("%1 at %2").arg(text).arg(centre);
            previousRight = centre + half;
        }
    }
    return overlapping;
}

// Every text of the page that shows cut or overlapped.
QStringList cutTexts(QWidget& page)
{
    return cutColumns(page) + cutLabels(page) + cutButtons(page) + cutComboBoxes(page)
           + cutProfileEntries(page) + cutLineEdits(page) + cutAxisTitles(page)
           + overlappingTickLabels(page);
}

// Screens a user opens the program on: 1024 x 768, and 1920 x 1080 at a
// scale of 1.5 (1280 x 720 in the program's pixels). A dialog that fits the
// narrower width and the lower height of the two fits both.
const QRect kSmallScreen(0, 0, 1024, 768);
const QRect kScaledScreen(0, 0, 1280, 720);
const QRect kBothScreens = kSmallScreen.intersected(kScaledScreen);

// Ways the user opens each dialog; each runs it modally until it is closed.
using DialogOpener = std::function<void(QWidget& window, ProgramRoots& roots)>;
struct DialogCase
{
    const char* name;
    DialogOpener open;
};

const DialogCase kDialogCases[] = {
    {"tutorial", [](QWidget& window, ProgramRoots&) { Common::TutorialDialog(&window).exec(); }},
    {"no_device", [](QWidget& window, ProgramRoots&) { Common::NoDeviceDialog(&window).exec(); }},
    {"about",
     [](QWidget& window, ProgramRoots&) {
         MainWindowTrProvider texts;
         Common::AboutDialog(Common::TranslatedText(&texts, 2), &window).exec();
     }},
    {"about_qt", [](QWidget& window, ProgramRoots&) { QMessageBox::aboutQt(&window); }},
    {"report_preview",
     [](QWidget& window, ProgramRoots&) {
         Common::Reports::ReportEngine engine;
         Common::Reports::ReportPreviewDialog(engine, &window).exec();
     }},
    {"search_settings",
     [](QWidget&, ProgramRoots& roots) {
         roots.common->searchTab()->iconAction(Common::TabSearching::SettingsAction)->button()->click();
     }},
    {"run_context", [](QWidget&, ProgramRoots& roots) {
         roots.program->standViewBundle().tabController().contextSetup();
     }},
    {"save_file", [](QWidget&, ProgramRoots& roots) {
         roots.program->standViewBundle().tabController().exportData();
     }},
    {"offline_firmware",
     [](QWidget& window, ProgramRoots&) { OfflineFirmwareDeviceDialog(&window).exec(); }},
    {"why_unreachable",
     [](QWidget& window, ProgramRoots&) { Common::DialogWhyUnreachable(&window).exec(); }},
    {"network_settings",
     [](QWidget& window, ProgramRoots&) { Common::NetworkSettingsChangeDialog(&window).exec(); }},
    {"date", [](QWidget& window, ProgramRoots&) { Common::KivoModel::DateDialog(&window).exec(); }},
    {"time", [](QWidget& window, ProgramRoots&) { Common::KivoModel::TimeComboBoxDialog(false, &window).exec(); }},
    {"text", [](QWidget& window, ProgramRoots&) { Common::KivoModel::ExtendedLineDialog(&window).exec(); }},
};

// A dialog lies wholly on the screen, large enough for what its layout needs
// on every page it has, its buttons in view.
QStringList offScreen(QWidget& dialog, const QRect& screen)
{
    QStringList problems;
    const QRect placed(dialog.pos(), dialog.size());
    if (!screen.contains(placed))
        problems << QStringLiteral("%1 at %2,%3 %4 x %5 off the screen")
                        .arg(describe(&dialog))
                        .arg(placed.x())
                        .arg(placed.y())
                        .arg(placed.width())
                        .arg(placed.height());
    QList<QStackedWidget*> stacks = dialog.findChildren<QStackedWidget*>();
    for (QStackedWidget* pages : stacks) {
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QCoreApplication::sendPostedEvents();
            const QSize needed = dialog.minimumSizeHint();
            if (needed.width() > dialog.width() || needed.height() > dialog.height())
                problems << QStringLiteral("%1 page %2 needs %3 x %4")
                                .arg(describe(&dialog), pages->widget(page)->objectName())
                                .arg(needed.width())
                                .arg(needed.height());
            problems << cutButtons(dialog);
        }
    }
    if (stacks.isEmpty())
        problems << cutButtons(dialog);
    return problems;
}

} // namespace

// Every page in both languages as the user first meets it, Polish first after
// a Polish start: the window at its default size with a found stand, a long gauge run, a stand run and a filled
// communication log. One screenshot per page and language is kept in the
// build's "screenshots" folder for a reviewer.
class TestPagesAtDefaultSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageShowsItsTextsWhole_data();
    void pageShowsItsTextsWhole();
    void dialogFitsTheScreen_data();
    void dialogFitsTheScreen();

private:
    void fillPages();
    void connectStand();
    void showPage(QLocale::Language language, int page, int program);

    // The stand answers from a thread of its own, as a device does however
    // long the window takes to lay out and paint a page: on the window's
    // thread a loaded machine held its replies past the reply time.
    TestSupport::CommThread m_standThread;
    TestSupport::PtyPair* m_pty = nullptr;
    TestSupport::SimulatedStand* m_stand = nullptr;
    ProgramRoots* m_roots = nullptr;
    MainWindowTrProvider* m_windowTexts = nullptr;
    Ryn::MainWindow* m_window = nullptr;
};

void TestPagesAtDefaultSize::initTestCase()
{
    DefaultSizeWindow::useDesktopFont();
    // As the entry function does: stand values cross to the communication thread.
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
    m_roots = new ProgramRoots;
    // A Polish start, as on Polish settings: the editors a page has not shown
    // yet are built and laid out in Polish before the user first meets them.
    QVERIFY(m_roots->common->appRetranslator().setLanguage(QLocale::Polish));
    m_windowTexts = new MainWindowTrProvider;
    m_window = DefaultSizeWindow::make(*m_roots, *m_windowTexts);
    fillPages();
    QVERIFY(DefaultSizeWindow::showAtDefaultSize(m_window));
    QVERIFY(QDir().mkpath(DefaultSizeWindow::screenshotFolder()));
    connectStand();
}

void TestPagesAtDefaultSize::cleanupTestCase()
{
    delete m_window;
    delete m_windowTexts;
    delete m_roots;
    m_standThread.destroy(m_stand);
    m_standThread.destroy(m_pty);
}

void TestPagesAtDefaultSize::fillPages()
{
    Ryn::ProgramContext& program = *m_roots->program;

    m_standThread.run([this] {
        m_pty = new TestSupport::PtyPair;
        m_stand = new TestSupport::SimulatedStand(*m_pty);
        m_stand->setInfoLines({kModel.toLatin1(), kSerial.toLatin1(), "2025-04-17", "3.14.159",
                               "B1", "C2"});
        m_stand->setProfileCount(kProfileCount);
        for (int profile = 1; profile <= kProfileCount; ++profile) {
            const QByteArray name = profileName(profile);
            m_stand->storeProfile('P', profile, name + ",M,0,100,20,50,D,N");
            m_stand->storeProfile('C', profile, name + ",M,0,100,100,20,50,D,N,N,0,0,C,0,5");
            m_stand->storeProfile('S', profile, name + ",M,0,1,1,N,N");
            m_stand->storeStep('S', profile, 1, "0,100,10,D,2");
            m_stand->storeProfile('A', profile, name + ",M,0,1,1,N,N");
            m_stand->storeStep('A', profile, 1, "100,D,U,5");
        }
    });
    DeviceConnectionInfo stand;
    stand.connection = ConnectionInfo(SerialConnectionInfo(m_pty->slavePath()));
    stand.device.model = kModel;
    stand.device.serialNumber = kSerial;
    stand.device.productionDate = QStringLiteral("2025-04-17");
    stand.device.firmware = QStringLiteral("3.14.159");
    stand.deviceTypeId = 0;
    m_roots->common->searchContext().resultStorage().addItem(stand);

    Ryn::TabForceGaugeImplemetation& gauge = program.forceGaugeBundle().implementation();
    gauge.setUnit(QStringLiteral("lbf"));
    for (int row = 0; row < kGaugeRowsAtStart; ++row)
        gauge.run().runData().appendForce(kGaugeIntervalMs, -1234.567 + row * 0.731);

    Ryn::Stand::StandRunData& run = program.standViewBundle().context().run().runData();
    for (int row = 0; row < 400; ++row)
        run.append(row * 250, {-4321.25 + row, 2}, {487.125 - row * 0.5, 3}, {1234.5 + row, 3});

    const QDateTime when = QDateTime::currentDateTime();
    Common::Communication::ILogger& log = m_roots->common->logger();
    for (int i = 0; i < 30; ++i) {
        log.sent(QStringLiteral("COM3 115200 8N1"), when, "SetSendingConfig(250, fptm)\r\n");
        log.received(QStringLiteral("COM3 115200 8N1"), when,
                     "F=-1234.56 P=487.125 D=1234.500 T=123456 and a long reply line\r\n");
    }
}

// The found stand connected, as the user connects it on the search page.
void TestPagesAtDefaultSize::connectStand()
{
    SearchContext& search = m_roots->common->searchContext();
    QVERIFY(search.connectTo(ConnectionInfo(SerialConnectionInfo(m_pty->slavePath())), 0));
    QTRY_COMPARE_WITH_TIMEOUT(m_roots->program->deviceContext().standController().state(),
                              Ryn::Stand::HLStandController::Ready, TestSupport::scaledMs(8000));
}

void TestPagesAtDefaultSize::showPage(QLocale::Language language, int page, int program)
{
    Common::IAppRetranlator& languages = m_roots->common->appRetranslator();
    if (languages.language() != language) {
        QVERIFY(languages.setLanguage(language));
        // The change reaches every widget through a posted event.
        QCoreApplication::sendPostedEvents();
    }
    // The stand view starts in manual mode, the configuration with Peak.
    m_roots->program->standViewTab()->setAppIndex(page == kStandViewPage ? program
                                                                          : kManualProgram);
    m_roots->program->standConfigTab()->setAppIndex(page == kStandConfigPage ? program : 0, false);
    m_window->changePage(page, true);
    Common::AbstractGuiTab* shown = m_window->currentPage();
    QVERIFY(shown);
    if (shown == m_roots->program->forceGaugeTab()) {
        Ryn::TabForceGaugeImplemetation& gauge =
            m_roots->program->forceGaugeBundle().implementation();
        for (int row = 0; row < kGaugeRowsAdded; ++row)
            gauge.run().runData().appendForce(kGaugeIntervalMs, 1234.5678 + row);
        auto* table = shown->findChild<QTableView*>(QStringLiteral("tableView"));
        QVERIFY(table);
        // The table takes new rows once a scroll period.
        QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), gauge.run().runData().rowCount(),
                                  TestSupport::scaledMs(3000));
    }
    if ((page == kStandViewPage || page == kStandConfigPage) && program != kManualProgram) {
        // The stand's profile names fill the profile box once read.
        auto* profiles = shown->findChild<QComboBox*>(QStringLiteral("profileBox"));
        QVERIFY(profiles);
        const Ryn::Stand::HLStandController& stand =
            m_roots->program->deviceContext().standController();
        QTRY_VERIFY_WITH_TIMEOUT(profiles->count() == kProfileCount
                                     && profiles->isEnabled()
                                     && stand.state() == Ryn::Stand::HLStandController::Ready,
                                 TestSupport::scaledMs(8000));
        QCOMPARE(profiles->currentIndex(), 0);
        // Every profile read and shown, none refused.
        QVERIFY2(m_roots->boxes.isEmpty(), qPrintable(m_roots->boxes.join(QLatin1Char('\n'))));
    }
    if (shown == m_roots->common->terminalTab()) {
        auto* log = shown->findChild<QTableView*>(QStringLiteral("logTableView"));
        QVERIFY(log);
        QTRY_VERIFY_WITH_TIMEOUT(log->model()->rowCount() > 0, TestSupport::scaledMs(3000));
    }
}

void TestPagesAtDefaultSize::pageShowsItsTextsWhole_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("program");
    for (QLocale::Language language : {QLocale::Polish, QLocale::English}) {
        for (const PageCase& row : kPageCases) {
            const QString tag = QString::fromLatin1(row.name)
                                + (language == QLocale::Polish ? QStringLiteral("_pl")
                                                               : QStringLiteral("_en"));
            QTest::newRow(qPrintable(tag)) << language << row.page << row.program;
        }
    }
}

void TestPagesAtDefaultSize::pageShowsItsTextsWhole()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, page);
    QFETCH(int, program);
    showPage(language, page, program);
    if (QTest::currentTestFailed())
        return;
    QWidget& shown = *m_window->currentPage();
    // A layout request climbs the page one level an event loop pass, and a
    // new form or a filled list sends several: a loaded machine takes longer
    // for them than any fixed wait.
    QCoreApplication::sendPostedEvents();
    QStringList cut = cutTexts(shown);
    QDeadlineTimer settling(TestSupport::scaledMs(3000));
    while (!cut.isEmpty() && !settling.hasExpired()) {
        QTest::qWait(20);
        cut = cutTexts(shown);
    }
    m_window->grab().save(DefaultSizeWindow::screenshotFolder() + QLatin1Char('/')
                          + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));

    // Every page, each in the stack all along, leaves the window at its
    // default size.
    QCOMPARE(m_window->size(), DefaultSizeWindow::kSize);
    // Also once every posted layout request has landed.
    const QSize needed = m_window->minimumSizeHint();
    QVERIFY2(needed.width() <= DefaultSizeWindow::kSize.width()
                 && needed.height() <= DefaultSizeWindow::kSize.height(),
             qPrintable(QStringLiteral("the window needs %1 x %2")
                            .arg(needed.width())
                            .arg(needed.height())));

    if (page == kStandViewPage && (program == kStepProgram || program == kAdvancedProgram)) {
        // The step list shows every step in the column, which scrolls as a
        // whole, not a box a step high that scrolls on its own.
        QScrollArea* steps = nullptr;
        for (Ryn::Stand::StepsScrollWidget* list : shown.findChildren<Ryn::Stand::StepsScrollWidget*>()) {
            if (list->isVisible())
                steps = list->findChild<QScrollArea*>();
        }
        QVERIFY(steps);
        QVERIFY2(steps->viewport()->height() >= steps->widget()->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("the steps show %1 of %2 px")
                                .arg(steps->viewport()->height())
                                .arg(steps->widget()->minimumSizeHint().height())));
    }

    if (page == kStandConfigPage) {
        // One name a program on both stand pages: their program boxes and
        // the configuration's breadcrumb.
        auto* configBox = shown.findChild<QComboBox*>(QStringLiteral("appBox"));
        auto* viewBox = m_roots->program->standViewTab()->findChild<QComboBox*>(QStringLiteral("appBox"));
        auto* breadcrumb = shown.findChild<QLabel*>(QStringLiteral("appLabel"));
        QVERIFY(configBox && viewBox && breadcrumb);
        QCOMPARE(breadcrumb->text(), configBox->currentText() + QStringLiteral(" >"));
        QCOMPARE(viewBox->itemText(program), configBox->currentText());
    }

    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestPagesAtDefaultSize::dialogFitsTheScreen_data()
{
    QTest::addColumn<int>("dialog");
    for (int i = 0; i < int(std::size(kDialogCases)); ++i)
        QTest::newRow(kDialogCases[i].name) << i;
}

// Each dialog as the user opens it, in Polish (the longer texts), on a
// small screen and on a scaled one.
void TestPagesAtDefaultSize::dialogFitsTheScreen()
{
    QFETCH(int, dialog);
    const QRect screen = kBothScreens;
    Common::IAppRetranlator& languages = m_roots->common->appRetranslator();
    QVERIFY(languages.setLanguage(QLocale::Polish));
    QCoreApplication::sendPostedEvents();
    Common::ScreenFit fit([screen](const QWidget&) { return screen; });

    QStringList problems;
    bool opened = false;
    whenModal([&](QWidget* shown) {
        opened = true;
        QCoreApplication::sendPostedEvents();
        problems = offScreen(*shown, screen);
        shown->grab().save(DefaultSizeWindow::screenshotFolder() + QLatin1Char('/')
                           + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        // As Escape would: a dialog may refuse a plain close.
        if (auto* modal = qobject_cast<QDialog*>(shown))
            modal->reject();
        else
            shown->close();
    }, TestSupport::scaledMs(5000));
    kDialogCases[dialog].open(*m_window, *m_roots);
    QVERIFY(opened);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPagesAtDefaultSize)
#include "tst_pagesatdefaultsize.moc"
