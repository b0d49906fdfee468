/*
 * Checks the stand page alone, with a controller that only writes down what it is asked. A test
 * builds a Page, acts on the real widgets or on the tab's setters, and then compares widget state
 * or the recorded calls. Widgets are found by object name, and icon actions by their place in the
 * tab's list, so the names, the Action enum and that list must stay in step. Tests that need
 * geometry or scrolling show the window first and wait until it is exposed.
 */
#include "app/measurement/stand/AppControls.h"
#include "app/measurement/stand/view/CTabStandView.h"
#include "app/measurement/stand/view/ITabStandViewController.h"
#include "app/measurement/texts/TabViewTrPovider.h"
#include "common/shell/style/StyleSheet.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/support/TimeFactor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Each request adds its own name to one list, so a test sees which calls came, how many, and in
// what order. The program change also records its index.
class RecordingController : public Ryn::Stand::ITabStandViewController
{
public:
    void retranslate() override { calls << "retranslate"; }
    void requestStart() override { calls << "requestStart"; }
    void requestStop() override { calls << "requestStop"; }
    void requestEmergency() override { calls << "requestEmergency"; }
    void requestReset() override { calls << "requestReset"; }
    void appIndexChanged(int index) override { calls << QStringLiteral("appIndexChanged %1").arg(index); }
    void generatePdf() override { calls << "generatePdf"; }
    void contextSetup() override { calls << "contextSetup"; }
    void exportData() override { calls << "exportData"; }
    void importData() override { calls << "importData"; }
    void prepareTab() override { calls << "prepareTab"; }
    void onClearDataClicked() override { calls << "onClearDataClicked"; }

    QStringList calls;
};

// The tab is built from the texts and the controller, so both are declared before it; they are
// also destroyed after it.
struct Page
{
    explicit Page(int scrollMs = CTabStandView::kScrollIntervalMs) : tab(texts, controller, nullptr, scrollMs) {}

    // Gives null when no child has both this type and this object name.
    template <class T> T* child(const char* name) { return tab.findChild<T*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QComboBox* appBox() { return child<QComboBox>("appBox"); }
    GuiIconAction* action(int i) { return tab.iconActions().at(i); }

    Ryn::TabViewTrPovider texts{nullptr};
    RecordingController controller;
    CTabStandView tab;
};

// The values are indexes into the tab's icon actions, so their order must be that of the list
// checked in iconActionsInOrder.
enum Action { Start, Stop, Emergency, Reset, Setup, Pdf, Save, Load, Clear };

QStringList items(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class TestCTabStandView : public QObject
{
    Q_OBJECT

private slots:
    void formNamesTextsAndStyles();
    void iconActionsInOrder();
    void modeTextsAndShownActions_data();
    void modeTextsAndShownActions();
    void everyControlReachesTheController_data();
    void everyControlReachesTheController();
    void runningLocksOnlyTheStartControls();
    void panelsGoIntoTheMainColumn();
    void plotsStandOverTheTableBesideTheButtons();
    void tableFollowsItsLastRowUntilScrolledUp();
    void polish();
};

void TestCTabStandView::formNamesTextsAndStyles()
{
    Page page;
    QCOMPARE(page.child<QLabel>("label")->text(), QStringLiteral("Application:"));
    QCOMPARE(items(page.appBox()), (QStringList{"Peak", "Cycle", "Step", "Advanced", "Manual"}));
    // Index 4 is the last of the five programs, "Manual", which a new page starts with.
    QCOMPARE(page.tab.appIndex(), 4);
    QCOMPARE(page.button("startButton")->text(), QStringLiteral("Start"));
    QCOMPARE(page.button("stopButton")->text(), QStringLiteral("Stop"));
    QCOMPARE(page.button("redButton")->text(), QStringLiteral("Reset"));
    QCOMPARE(page.button("startButton")->font().pointSize(), 12);
    // 75 is bold on the weight scale of Qt 5.
    QCOMPARE(page.button("redButton")->font().weight(), 75);
    const QList<QPair<const char*, Common::StyleSheet>> styles{
        {"startButton", Common::ButtonGreen}, {"stopButton", Common::ButtonYellow},
        {"redButton", Common::ButtonRed}};
    for (const auto& style : styles) {
        // Without this check, two empty style sheets would compare as equal.
        QVERIFY(!Common::styleSheet(style.second).isEmpty());
        QCOMPARE(page.button(style.first)->styleSheet(),
                 QString::fromUtf8(Common::styleSheet(style.second)));
    }
    QVERIFY(page.child<AppControls>("appControls"));
    auto* table = page.child<QTableView>("tableView");
    QCOMPARE(table->minimumWidth(), 250);
    QCOMPARE(table->maximumWidth(), 1000);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    // The layout's name doubles as the failure message, to tell which one is absent.
    for (const char* layout : {"mainLayout", "verticalLayout", "verticalLayout_3", "timeLayout",
                               "distanceLayout", "horizontalLayout_3"})
        QVERIFY2(page.tab.findChild<QLayout*>(QString::fromLatin1(layout)), layout);
    QCOMPARE(page.tab.title(), QStringLiteral("Tab Stand Stats"));
    QVERIFY(page.tab.tabButton());
    // An icon made from a file name is not null even when the file does not exist, so the resource
    // is checked by itself.
    QVERIFY(QFile::exists(QStringLiteral(":/icons_lifting_2/STAND.svg")));
    QVERIFY(!page.tab.tabButton()->icon().isNull());
}

void TestCTabStandView::iconActionsInOrder()
{
    Page page;
    const QStringList texts{"Start", "Stop", "Emergency Stop", "Reset", "Measurement settings",
                            "Generate PDF raport", "Save data to file", "Load data from file",
                            "Clear data"};
    const QStringList icons{":/icons_lifting_2/PLAY.svg", ":/icons_lifting_2/pause.svg",
                            ":/icons_lifting_2/STOP.svg", ":/iconsArrow/undo-circle-outline-icon.svg",
                            ":/icons_lifting_2/TABLE.svg", ":/icons_lifting_2/PDF FILE.svg",
                            ":/icons_lifting_2/UPLOAD FILE.svg", ":/icons_lifting_2/DOWNLOAD FILE.svg",
                            ":/icons_lifting_2/BROOM CLEAN.svg"};
    QCOMPARE(page.tab.iconActions().size(), 9);
    for (int i = 0; i < 9; ++i) {
        // The texts before any mode has been set; setManualMode replaces those of start and stop.
        QCOMPARE(page.action(i)->action()->text(), texts.at(i));
        QVERIFY2(QFile::exists(icons.at(i)), qPrintable(icons.at(i)));
        QVERIFY(!page.action(i)->button()->icon().isNull());
    }
}

void TestCTabStandView::modeTextsAndShownActions_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QStringList>("texts");  // start, stop, red
    QTest::newRow("manual") << true
                            << QStringList{"Start Acquiring Data", "Stop Acquiring Data", "Stop Test Stand"};
    QTest::newRow("program") << false
                             << QStringList{"Start test", "Stop test", "Reset/Load profile"};
}

void TestCTabStandView::modeTextsAndShownActions()
{
    QFETCH(bool, manual);
    QFETCH(QStringList, texts);
    Page page;
    page.tab.show();
    page.tab.toolRow()->show();
    // Setting the other mode first makes the second call a real change, whichever mode the page
    // starts in.
    page.tab.setManualMode(!manual);
    page.tab.setManualMode(manual);

    QCOMPARE(page.button("startButton")->text(), texts.at(0));
    QCOMPARE(page.action(Start)->button()->toolTip(), texts.at(0));
    QCOMPARE(page.button("stopButton")->text(), texts.at(1));
    // The stop's tool tip also names the stop key.
    QVERIFY2(page.action(Stop)->button()->toolTip().startsWith(texts.at(1) + QLatin1Char('\n')),
             qPrintable(page.action(Stop)->button()->toolTip()));
    QCOMPARE(page.button("redButton")->text(), texts.at(2));
    // Emergency and reset trade places: manual mode shows the first, program mode the second.
    // isVisibleTo asks only whether the button would show within the tool row, whatever the state
    // of the windows around it.
    QCOMPARE(page.action(Emergency)->button()->isVisibleTo(page.tab.toolRow()), manual);
    QCOMPARE(page.action(Reset)->button()->isVisibleTo(page.tab.toolRow()), !manual);
    // The remaining seven actions have to show in both modes.
    for (int i : {Start, Stop, Setup, Pdf, Save, Load, Clear})
        QVERIFY(page.action(i)->button()->isVisibleTo(page.tab.toolRow()));
}

void TestCTabStandView::everyControlReachesTheController_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("start button") << "startButton" << QStringList{"requestStart"};
    QTest::newRow("stop button") << "stopButton" << QStringList{"requestStop"};
    // Either mode: the active controller ignores the request that is not its own.
    QTest::newRow("red button") << "redButton" << QStringList{"requestReset", "requestEmergency"};
    // In the order of the Action enum, since the loop below uses the position as the action's
    // index.
    const QStringList actions{"requestStart", "requestStop", "requestEmergency", "requestReset",
                              "contextSetup", "generatePdf", "exportData", "importData",
                              "onClearDataClicked"};
    // The index travels as text in the same column as the button names; the test tells them apart
    // by parsing it.
    for (int i = 0; i < actions.size(); ++i)
        QTest::addRow("action %d", i) << QString::number(i) << QStringList{actions.at(i)};
    QTest::newRow("program box") << "appBox" << QStringList{"appIndexChanged 2"};
}

void TestCTabStandView::everyControlReachesTheController()
{
    QFETCH(QString, control);
    QFETCH(QStringList, calls);
    Page page;
    if (control == "appBox") {
        // The box starts at 4, so choosing 2 is a change and must be reported exactly once.
        page.appBox()->setCurrentIndex(2);
        QCOMPARE(page.controller.calls, calls);
        return;
    }
    for (bool manual : {true, false}) {
        page.tab.setManualMode(manual);  // a hidden action still answers its button
        // Cleared after the mode switch, so that only the calls made by the click are compared.
        page.controller.calls.clear();
        bool isAction = false;
        // The parse fails for a name such as "startButton", which leaves isAction false and
        // selects the branch for named buttons.
        const int index = control.toInt(&isAction);
        if (isAction)
            page.action(index)->button()->click();
        else
            page.button(qPrintable(control))->click();
        QCOMPARE(page.controller.calls, calls);
    }
}

void TestCTabStandView::runningLocksOnlyTheStartControls()
{
    Page page;
    // The second true shows that the lock takes hold again after a release.
    for (bool running : {true, false, true}) {
        page.tab.setRunning(running);
        QCOMPARE(page.button("startButton")->isEnabled(), !running);
        QCOMPARE(page.action(Start)->button()->isEnabled(), !running);
        // Both the action and its button are checked, as either could start a run.
        QCOMPARE(page.action(Start)->action()->isEnabled(), !running);
        QCOMPARE(page.appBox()->isEnabled(), !running);
        // Stopping and resetting must stay possible while the stand runs.
        for (const char* name : {"stopButton", "redButton"})
            QVERIFY(page.button(name)->isEnabled());
        for (int i : {Stop, Emergency, Reset, Setup, Pdf, Save, Load, Clear})
            QVERIFY(page.action(i)->button()->isEnabled());
        auto& controls = page.tab.appControls();
        // The interval can still be changed during a run.
        QVERIFY(controls.intervalBox()->isEnabled());
    }
}

void TestCTabStandView::panelsGoIntoTheMainColumn()
{
    Page page;
    auto* main = page.tab.findChild<QVBoxLayout*>("mainLayout");
    // With no profile panel set, the tab hands back null.
    QVERIFY(!page.tab.takeProfileWidget());
    auto* manualPanel = new QWidget;
    page.tab.insertManualWidget(manualPanel);
    QCOMPARE(main->indexOf(manualPanel), 2);
    auto* profilePanel = new QWidget;
    page.tab.setProfileWidget(profilePanel);
    // The profile panel takes position 2 and pushes the manual one to 3, so it stands first
    // although it was added later.
    QCOMPARE(main->indexOf(profilePanel), 2);
    QCOMPARE(main->indexOf(manualPanel), 3);
    QCOMPARE(profilePanel->maximumWidth(), 300);
    // Adding a widget to a layout gives it the parent of that layout, so the page now owns the
    // panel.
    QCOMPARE(profilePanel->parentWidget(), main->parentWidget());

    // Taking the panel out removes it from the layout and leaves the caller to delete it, as done
    // below. The manual panel stays with the page.
    QCOMPARE(page.tab.takeProfileWidget(), profilePanel);
    QCOMPARE(main->indexOf(profilePanel), -1);
    // A second take finds nothing, so the tab has not kept the old pointer.
    QVERIFY(!page.tab.takeProfileWidget());
    delete profilePanel;
}

// The program column on the left; on its right the time plot over the
// distance plot over the table, the table in a splitter the user drags. The
// table shows each unit under its column's name; the model keeps its labels.
void TestCTabStandView::plotsStandOverTheTableBesideTheButtons()
{
    Page page;
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({"Time", "Distance [mm]"});
    page.tab.setTableModel(&model);
    page.tab.resize(804, 534);
    page.tab.show();
    // Positions are only meaningful once the layouts have run for a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&page.tab));

    // The widgets have different parents, so their places are mapped to the tab before being
    // compared.
    const auto place = [&page](QWidget* widget) {
        return QRect(widget->mapTo(&page.tab, QPoint(0, 0)), widget->size());
    };
    // The plot is the first item in its layout.
    const auto plotArea = [&page](const char* layout) {
        return page.child<QVBoxLayout>(layout)->itemAt(0)->widget();
    };
    auto* table = page.child<QTableView>("tableView");
    const QRect time = place(plotArea("timeLayout"));
    const QRect distance = place(plotArea("distanceLayout"));
    QVERIFY(place(page.button("redButton")).right() < time.left());
    QVERIFY(time.bottom() < distance.top());
    QVERIFY(distance.bottom() < place(table).top());
    QCOMPARE(place(table).left(), time.left());
    auto* splitter = page.child<QSplitter>("splitter");
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    // The table is the splitter's lower part; the upper one holds the plots.
    QCOMPARE(splitter->widget(1), table);
    QVERIFY(splitter->widget(0)->isAncestorOf(plotArea("distanceLayout")));

    // The view's own model breaks the line before the unit: "Distance [mm]" becomes two lines. The
    // source model must keep the one-line label.
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Distance\n[mm]"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Distance [mm]"));
}

void TestCTabStandView::tableFollowsItsLastRowUntilScrolledUp()
{
    // A scroll interval of 10 ms instead of the default keeps the waits below short.
    Page page(10);
    QStandardItemModel model(0, 1);
    page.tab.setTableModel(&model);
    page.tab.resize(800, 400);
    page.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.tab));
    // Goes on numbering from the present row count, so repeated calls give distinct texts.
    const auto addRows = [&model](int count) {
        for (int i = 0; i < count; ++i)
            model.appendRow(new QStandardItem(QString::number(model.rowCount())));
    };
    QScrollBar* bar = page.child<QTableView>("tableView")->verticalScrollBar();

    addRows(200);
    // Requires a positive maximum first: with no overflow, value and maximum would both be 0 and
    // the check would pass at once.
    QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
    bar->setValue(bar->maximum() / 2);  // the user looks at earlier rows
    const int kept = bar->value();
    addRows(50);
    // Staying put gives nothing to poll for, so the test waits out several scroll intervals, 60 ms
    // against 10 before scaling.
    QTest::qWait(TestSupport::scaledMs(60));
    QCOMPARE(bar->value(), kept);
    bar->setValue(bar->maximum());  // back at the bottom: following again
    addRows(50);
    // The value must also exceed the kept one, which proves that the bar moved on.
    QTRY_VERIFY(bar->value() == bar->maximum() && bar->value() > kept);
}

void TestCTabStandView::polish()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/polish.qm")));
    // Built before the translator is installed, so its texts start in English and must change on
    // the live page. The translator is declared earlier and so outlives the page.
    Page page;
    QCoreApplication::installTranslator(&polish);
    // The language change reaches the widgets through events, hence the retry.
    QTRY_COMPARE(page.child<QLabel>("label")->text(), QStringLiteral("Aplikacja:"));
    QVERIFY(page.controller.calls.contains("retranslate"));
    QCOMPARE(items(page.appBox()), (QStringList{"Peak", "Cykle", "Kroki", "Zaawansowany", "Ręczny"}));
    QCOMPARE(page.tab.title(), QStringLiteral("Statyw"));
    // The mode texts are set by setManualMode, so both modes are gone through under the
    // translator.
    page.tab.setManualMode(true);
    QCOMPARE(page.button("startButton")->text(), QStringLiteral("Rozpocznij zbieranie danych"));
    QCOMPARE(page.button("redButton")->text(), QStringLiteral("Zatrzymaj statyw"));
    page.tab.setManualMode(false);
    QCOMPARE(page.button("stopButton")->text(), QStringLiteral("Zatrzymaj test"));
    QCOMPARE(page.button("redButton")->text(), QStringLiteral("Resetuj/Wczytaj profil"));
    // Without the translator the page must fall back to its source texts, again by itself.
    QCoreApplication::removeTranslator(&polish);
    QTRY_COMPARE(page.child<QLabel>("label")->text(), QStringLiteral("Application:"));
}

QTEST_MAIN(TestCTabStandView)
#include "tst_ctabstandview.moc"
