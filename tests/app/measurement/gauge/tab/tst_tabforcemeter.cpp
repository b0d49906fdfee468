/*
 * Drives the force gauge tab through its page and checks what comes out in the labels, table,
 * plot, message boxes and saved files. Samples get in by three ways: signals emitted by a scripted
 * gauge, a CSV file picked in an answered file dialog, and a scripted SD card reader. Each test
 * after the setup builds its own gauge first and then a bench around it, so the gauge is destroyed
 * last. The tests share one temporary directory and the settings kept in it, which must be set up
 * before a page is built. Message boxes are answered from a value set before the click, and their
 * texts are collected for comparison.
 */
#include "tests/app/measurement/gauge/tab/GaugeTabBench.h"
#include "common/data/plots/AbstractPlotModel.h"
#include "common/data/plots/TimeScatterPlot.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/app/measurement/UnloadedFileCases.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/ProgressDialogCanceller.h"
#include "tests/support/InstalledLanguage.h"

#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <QAbstractProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

// The gauge as the tab sees it; the test plays the controller's reports.
class ScriptedGauge : public Ryn::IOForceGaugeControllerInterface
{
public:
    // Only notes the call and emits nothing, so a click on Start adds no rows; samples come solely
    // from record().
    void start() override { calls << "start"; }
    void stop() override { calls << "stop"; }
    bool isConnected() const override { return connected; }
    // An empty string means the gauge is free. Any other text blocks Start and is shown to the
    // user.
    QString busyReason() const override { return busy; }
    QStringList calls;
    bool connected = true;
    QString busy;
};

// Plays one complete run: started, one report per force, stopped. The tests compare rows and
// labels right after it returns, without an event loop, so the reports must be handled
// synchronously.
void record(ScriptedGauge& gauge, const QList<double>& forces, const QByteArray& unit = "N")
{
    // A new run start does not drop earlier rows: after {5, 7} and then {6} the statistics count
    // three samples.
    emit gauge.runStarted();
    for (double force : forces)
        emit gauge.measurement(10, force, unit);
    emit gauge.runStopped();
}

// Keeps the boxes in the order they appeared, so comparing the whole list checks their number and
// order as well as their words.
QStringList boxTexts(const RecordingMessageBoxHandler& boxes)
{
    QStringList texts;
    for (const auto& request : boxes.requests)
        texts << RecordingMessageBoxHandler::shownText(request);
    return texts;
}

} // namespace

// Qt Test runs the private slots one by one, with initTestCase first. A slot ending in _data fills
// the table of cases for the slot of the same name, so the two must be renamed together.
class TestTabForcemeter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void actions();
    void statisticsFromTheFirstShow_data();
    void statisticsFromTheFirstShow();
    void statisticsAfterEveryChange();
    void tableTakesRowsOnTheScrollTick();
    void labelsFollowTheUnit();
    void clearAsksOnlyForData_data();
    void clearAsksOnlyForData();
    void saveAndTheUnsavedQuestion();
    void loadMarksSavedAndTakesTheUnit();
    void cancelledOrRefusedLoadKeepsTheRun_data();
    void cancelledOrRefusedLoadKeepsTheRun();
    void sdCardFromTheMenuOnly();
    void manualSamplesAgainstTheirNumbers();
    void startKeepsOneSourcePerRun_data();
    void startKeepsOneSourcePerRun();
    void busyGaugeTellsWhyStartWaits();
    void polish();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();

private:
    // Lives as long as the test object, so files written by one test are still there for the next.
    // Distinct names such as saved.csv, lbf.csv and two.csv keep them apart.
    QTemporaryDir m_dir;
};

void TestTabForcemeter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must come before the first page, because saving a run also writes the last used directory
    // through QSettings.
    isolateSettings(m_dir.filePath("settings"));
}

void TestTabForcemeter::form()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    CTabForcemeter& page = tab.page();
    QCOMPARE(page.objectName(), QStringLiteral("CTabForcemeter"));
    QCOMPARE(page.title(), QStringLiteral("Tab force gauge"));
    QCOMPARE(tab.label("labelTitleStats"), QStringLiteral("Statistics"));
    QCOMPARE(tab.label("labelTitleCount"), QStringLiteral("Count:"));
    QCOMPARE(tab.label("labelTitleMin"), QStringLiteral("Min:"));
    QCOMPARE(tab.label("labelTitleMax"), QStringLiteral("Max:"));
    QCOMPARE(tab.label("labelTitleSum"), QStringLiteral("Sum:"));
    QCOMPARE(tab.label("labelTitleAverage"), QStringLiteral("Average:"));
    auto* splitter = page.findChild<QSplitter*>("splitter");
    QVERIFY(splitter);
    // Spare width is split 8 to 1 between the two panes.
    QCOMPARE(splitter->widget(0)->sizePolicy().horizontalStretch(), 8);
    QCOMPARE(splitter->widget(1)->sizePolicy().horizontalStretch(), 1);
    // The name is passed as the failure message, so a missing child is reported by name.
    for (const char* name : {"tableView", "frameStats", "line", "plotLayout", "rightLayout",
                             "formLayout", "horizontalLayoutWidget", "verticalLayoutWidget"})
        QVERIFY2(page.findChild<QObject*>(name), name);
    // The table and the plot show the run.
    auto* rows = qobject_cast<QAbstractProxyModel*>(page.findChild<QTableView*>("tableView")->model());
    // The table looks at a proxy, not at the controller's model directly. The cast gives null if
    // the view is wired straight to the source, and the proxy is what lets rows wait for the
    // scroll tick.
    QVERIFY(rows);
    QCOMPARE(rows->sourceModel(), tab.controller().model());
    QCOMPARE(tab.header(0), QStringLiteral("Time"));
    QCOMPARE(tab.header(1), QStringLiteral("Force [N]"));
    QCOMPARE(tab.controller().plotModel()->label(0), QStringLiteral("Time"));
    QCOMPARE(tab.controller().plotModel()->label(1), QStringLiteral("Force [N]"));
}

void TestTabForcemeter::actions()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    CTabForcemeter& page = tab.page();
    const QList<GuiIconAction*>& actions = page.iconActions();
    // Other tests click these buttons by position: 0 starts, 1 stops, 4 saves, 5 loads and 6
    // clears. A new or moved action shifts those numbers everywhere in this class.
    QCOMPARE(actions.size(), 7);
    QStringList texts;
    for (GuiIconAction* action : actions)
        texts << action->action()->text();
    QCOMPARE(texts, (QStringList{"Start", "Stop", "", "Generate PDF raport", "Save data to file",
                                 "Load data from file", "Clear data"}));
    for (GuiIconAction* action : actions)
        QVERIFY(!action->button()->icon().isNull());
    actions.at(0)->button()->click();
    actions.at(1)->button()->click();
    QCOMPARE(gauge.calls, (QStringList{"start", "stop"}));
    // Start does not clear the run.
    record(gauge, {1, 2});
    // The two rows came from the gauge itself, so Start goes on with the same run and asks
    // nothing.
    actions.at(0)->button()->click();
    QCOMPARE(tab.data().rowCount(), 2);
}

void TestTabForcemeter::statisticsFromTheFirstShow_data()
{
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QStringList>("shown");

    // Min, max and average have no value in an empty run, yet they are shown as 0 and not left
    // blank.
    const QStringList zeros{"0", "0", "0", "0", "0"};
    QTest::newRow("empty run: five zeros") << QList<double>{} << false << zeros;
    // Order is count, min, max, sum, average: 5 + 7 = 12, and 12 / 2 = 6.
    QTest::newRow("run recorded before the page") << QList<double>{5, 7} << false
                                                  << QStringList{"2", "5", "7", "12", "6"};
    QTest::newRow("cleared run: five zeros") << QList<double>{5, 7} << true << zeros;
    // 5 / 3 = 1.666666..., which six significant digits round to 1.66667.
    QTest::newRow("average to six digits") << QList<double>{1, 2, 2} << false
                                           << QStringList{"3", "1", "2", "5", "1.66667"};
}

// The page as the program builds it: nothing refreshes the statistics
// before the first change, so the page shows them itself.
void TestTabForcemeter::statisticsFromTheFirstShow()
{
    QFETCH(QList<double>, before);
    QFETCH(bool, clear);
    QFETCH(QStringList, shown);

    // The samples are recorded before the page is first asked for, so no later change signal can
    // fill in the labels for them.
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    if (!before.isEmpty())
        record(gauge, before);
    tab.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab.page()));
    // The clear happens after the show, so this case checks the way back from real numbers to
    // zeros.
    if (clear) {
        tab.boxes.answer = true;
        tab.page().iconActions().at(6)->button()->click();
        QCOMPARE(tab.data().rowCount(), 0);
    }
    QCOMPARE(tab.statistics(), shown);
}

void TestTabForcemeter::statisticsAfterEveryChange()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    tab.page();
    QCOMPARE(tab.statistics(), (QStringList{"0", "0", "0", "0", "0"}));
    record(gauge, {5, 7});
    QCOMPARE(tab.statistics(), (QStringList{"2", "5", "7", "12", "6"}));
    record(gauge, {6});
    // The second run joins the first: 5 + 7 + 6 = 18, and 18 / 3 = 6.
    QCOMPARE(tab.statistics(), (QStringList{"3", "5", "7", "18", "6"}));
    // A picture of the page in a run, for a person to look at.
    const QString shots = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    // Skipped unless the variable names a directory. The extra samples do no harm to the check
    // below, because the clear removes them with the rest.
    if (!shots.isEmpty()) {
        // The angle goes from 0 to 19.9 radians, a little over three waves between -10 and 10.
        for (int i = 0; i < 200; ++i)
            record(gauge, {10 * std::sin(i / 10.0)});
        tab.page().resize(1100, 600);
        tab.page().show();
        // Lets the event loop run so that timer-driven updates and painting can happen before the
        // picture is taken.
        QTest::qWait(1200);
        QVERIFY(tab.page().grab().save(shots + QStringLiteral("/gauge_tab_run.png")));
    }
    tab.boxes.answer = true;
    tab.controller().clearData();
    QCOMPARE(tab.statistics(), (QStringList{"0", "0", "0", "0", "0"}));
}

// Live rows reach the table as one block a scroll period, and the table
// follows the last one unless the user scrolled away.
void TestTabForcemeter::tableTakesRowsOnTheScrollTick()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    CTabForcemeter::Timings timings;
    // One hour, so the page's own timer cannot fire during the test. Each tick is then an explicit
    // call to onScrollTimer().
    timings.scrollIntervalMs = 3600 * 1000;
    CTabForcemeter& page = tab.page(timings);
    page.resize(900, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* view = page.findChild<QTableView*>("tableView");
    // Counts insert signals, not rows: 500 samples must arrive as one block with a single signal.
    QSignalSpy inserted(view->model(), &QAbstractItemModel::rowsInserted);
    QList<double> forces;
    for (int i = 0; i < 500; ++i)
        forces << i;
    record(gauge, forces);
    // The samples are recorded, but the view's model stays empty until the tick.
    QCOMPARE(view->model()->rowCount(), 0);
    page.onScrollTimer();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(view->model()->rowCount(), 500);
    QCOMPARE(view->model()->index(499, 1).data().toString(), QStringLiteral("499"));
    // Looks up the row two pixels above the lower edge. The last row is 499, so more than 480
    // means the view followed the end; a view left at the top would fail, and so would the -1
    // given where there is no row.
    QVERIFY(view->rowAt(view->viewport()->height() - 2) > 480);

    // Scrolled away: the rows come, the view stays.
    view->scrollToTop();
    record(gauge, {1, 2});
    page.onScrollTimer();
    QCOMPARE(view->model()->rowCount(), 502);
    // Row 0 is still the top one although rows 500 and 501 were added below.
    QCOMPARE(view->rowAt(0), 0);

    // A clear reaches the table at once.
    record(gauge, {3});
    tab.boxes.answer = true;
    tab.controller().clearData();
    // No tick is made between the clear and this check. The sample 3 was still waiting for one, so
    // the clear has to drop waiting rows too.
    QCOMPARE(view->model()->rowCount(), 0);
    record(gauge, {4});
    page.onScrollTimer();
    // The first row is 4, which shows that the waiting 3 did not come back with the next block.
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("4"));
}

void TestTabForcemeter::labelsFollowTheUnit()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    tab.page();
    // Created after the page, so that header signals from building it are not counted.
    QSignalSpy headers(tab.controller().model(), &QAbstractItemModel::headerDataChanged);
    record(gauge, {1, 2, 3}, "N");
    // The same unit again relabels nothing.
    QCOMPARE(headers.count(), 0);
    // A unit that differs from the current one must reach three places: the table header, the
    // plot's label and the unit the tab reports.
    record(gauge, {4}, "lbf");
    QCOMPARE(tab.header(1), QStringLiteral("Force [lbf]"));
    QCOMPARE(tab.controller().plotModel()->label(1), QStringLiteral("Force [lbf]"));
    QCOMPARE(tab.implementation.unit(), QStringLiteral("lbf"));
    QVERIFY(headers.count() > 0);
}

void TestTabForcemeter::clearAsksOnlyForData_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("rowsAfter");

    // Yes is set as the answer, but with no rows there must be no question to use it.
    QTest::newRow("empty: nothing asked") << 0 << true << 0 << 0;
    QTest::newRow("data, yes") << 2 << true << 1 << 0;
    QTest::newRow("data, no") << 2 << false << 1 << 2;
}

void TestTabForcemeter::clearAsksOnlyForData()
{
    QFETCH(int, rows);
    QFETCH(bool, answer);
    QFETCH(int, questions);
    QFETCH(int, rowsAfter);

    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    tab.page();
    // Each pass is a run of its own with one sample, and a clear still asks only once for all of
    // them.
    for (int i = 0; i < rows; ++i)
        record(gauge, {1.0});
    tab.boxes.answer = answer;
    // Starts listening after the recording, so only changes caused by the clear are counted.
    QSignalSpy changed(&tab.data(), &Ryn::Fg::RunData::changed);
    tab.page().iconActions().at(6)->button()->click();
    QCOMPARE(tab.boxes.requests.size(), questions);
    if (questions)
        QCOMPARE(boxTexts(tab.boxes).first(),
                 QStringLiteral("Are you sure you want to clear all the data?"));
    QCOMPARE(tab.data().rowCount(), rowsAfter);
    // One signal when 2 rows become 0; none when the user declines (2 stays 2) or the run was
    // already empty (0 stays 0).
    QCOMPARE(changed.count(), rows != rowsAfter ? 1 : 0);
}

void TestTabForcemeter::saveAndTheUnsavedQuestion()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    tab.page();
    // check() returns true when the close must be stopped, that is, when there are unsaved results
    // and the user does not agree to go on.
    Common::IUnsavedChangesChecker& checker = tab.implementation.unsavedChecker();
    const QString file = m_dir.filePath("saved.csv");

    // Empty: nothing to save, no file dialog, nothing to ask at close.
    {
        // The answerer must exist before the click that may open the dialog, and the inner block
        // ends it before the next one is created.
        FileDialogAnswerer answerer(file);
        tab.page().iconActions().at(4)->button()->click();
        QCOMPARE(answerer.count(), 0);
    }
    QCOMPARE(boxTexts(tab.boxes), QStringList{"No data to save!"});
    QVERIFY(!QFile::exists(file));
    QCOMPARE(checker.check(), false);

    record(gauge, {1.5, 2});
    // Forgets the earlier box, so the comparison below sees only the question asked by check().
    tab.boxes.requests.clear();
    tab.boxes.answer = false;
    // Recorded and not saved: the close is stopped when the user declines.
    QCOMPARE(checker.check(), true);
    QCOMPARE(boxTexts(tab.boxes),
             QStringList{"You have unsaved results.\nAre you sure you want to proceed?"});
    tab.boxes.answer = true;
    QCOMPARE(checker.check(), false);

    // The save starts where the last result went (a report, a card file).
    const QString lastResults = QDir(m_dir.path()).absoluteFilePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(lastResults));
    // Plants a directory other than the file's own, so the dialog can only start there if it reads
    // this setting.
    QSettings().setValue(QStringLiteral("SavedFilePaths/Results"), lastResults);
    {
        FileDialogAnswerer answerer(file);
        tab.page().iconActions().at(4)->button()->click();
        QCOMPARE(answerer.seen().directory, lastResults);
    }
    QVERIFY(fileBytes(file).contains("#Time [ms];Force [N];"));
    // The setting has moved from the planted directory to the one that holds the saved file.
    QCOMPARE(QSettings().value(QStringLiteral("SavedFilePaths/Results")).toString(), m_dir.path());
    tab.boxes.requests.clear();
    QCOMPARE(checker.check(), false);
    // Once saved, the checker lets the close go on without asking at all.
    QVERIFY(tab.boxes.requests.isEmpty());
    // A new sample makes the run unsaved again.
    record(gauge, {3});
    QVERIFY(!tab.implementation.savedFlag().isSaved());
}

void TestTabForcemeter::loadMarksSavedAndTakesTheUnit()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    tab.page();
    const QString file = m_dir.filePath("lbf.csv");
    // The first time is 100 and not 0, so the test can tell whether times are shifted to the start
    // of the run.
    QVERIFY(writeBytes(file, "#Time [ms];Force [lbf];\n100;1;\n350;2;\n"));
    // One recorded row is enough to make the load ask first. When the user declines, the file
    // dialog must not even open.
    record(gauge, {9});
    tab.boxes.answer = false;
    {
        // The user keeps the run: nothing is loaded.
        FileDialogAnswerer answerer(file);
        tab.page().iconActions().at(5)->button()->click();
        QCOMPARE(answerer.count(), 0);
    }
    QCOMPARE(tab.data().rowCount(), 1);
    tab.boxes.answer = true;
    {
        FileDialogAnswerer answerer(file);
        tab.page().iconActions().at(5)->button()->click();
    }
    QCOMPARE(tab.data().rowCount(), 2);
    // Times count from the first sample: 350 - 100 = 250.
    QCOMPARE(tab.data().time(1), 250u);
    QCOMPARE(tab.header(1), QStringLiteral("Force [lbf]"));
    QCOMPARE(tab.statistics(), (QStringList{"2", "1", "2", "3", "1.5"}));
    // The rows are already in a file, so a loaded run counts as saved.
    QVERIFY(tab.implementation.savedFlag().isSaved());
}

void TestTabForcemeter::cancelledOrRefusedLoadKeepsTheRun_data()
{
    addUnloadedFileRows();
}

// Yes to the clear question, then no file: the run, its unit, its statistics
// and its unsaved state stay as they were.
void TestTabForcemeter::cancelledOrRefusedLoadKeepsTheRun()
{
    QFETCH(QString, file);
    QFETCH(bool, cancelProgress);
    QFETCH(QString, message);

    const QString path = m_dir.filePath(QStringLiteral("kept-") + file);
    // The file has another unit and the force 2.5 in its rows, so anything leaking from it would
    // show up against the run's N and its forces 9 and 7.
    QVERIFY(makeUnloadedFile(file, path, "#Time [ms];Force [lbf];",
                             [](int i) { return QByteArray::number(i) + ";2.5;\n"; }));
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge, instantProgress());
    tab.page();
    record(gauge, {9, 7});
    // Taken before the load, to compare with the labels afterwards.
    const QStringList statistics = tab.statistics();
    tab.boxes.answer = true;
    // An empty case name hands over a null path: the dialog opens but gives no file.
    FileDialogAnswerer answerer(file.isEmpty() ? QString() : path);
    ProgressDialogCanceller user;

    tab.page().iconActions().at(5)->button()->click();
    // Shows that the clear question was answered with yes and the load went on to the dialog, so
    // the rows were not kept merely by stopping early.
    QVERIFY(answerer.seen().opened);
    QCOMPARE(user.cancelled(), cancelProgress);
    QCOMPARE(tab.data().rowCount(), 2);
    QCOMPARE(tab.data().force(1), 7.0);
    QCOMPARE(tab.header(1), QStringLiteral("Force [N]"));
    QCOMPARE(tab.statistics(), statistics);
    QVERIFY(!tab.implementation.savedFlag().isSaved());
    const QStringList shown = boxTexts(tab.boxes);
    // The clear question first, then what went wrong.
    QCOMPARE(shown.size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty()) {
        // Only the start of the message is fixed by the case. The path is checked apart, because
        // it lies in the temporary directory and changes from run to run.
        QVERIFY2(shown.last().startsWith(message), qPrintable(shown.last()));
        QVERIFY2(shown.last().contains(path), qPrintable(shown.last()));
    }
}

void TestTabForcemeter::sdCardFromTheMenuOnly()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    // The length is given because a plain C string would end at the first zero byte. The header
    // must later show lbf without the trailing zeros.
    tab.sdReader.file.unit = QByteArray("lbf\0\0", 5);
    // Times start at 1000, and the table must show them from zero: 1250 - 1000 gives 00:00:250.
    tab.sdReader.file.samples = {{1000, 1.0}, {1250, 2.0}, {1500, 3.0}};
    CTabForcemeter& page = tab.page();
    QAction* read = page.readSdCardAction();
    QCOMPARE(read->text(), QStringLiteral("Read SD card"));
    QVERIFY(page.menu()->actions().contains(read));
    // The action belongs to the menu alone, so it must not appear among the icon buttons.
    for (GuiIconAction* action : page.iconActions())
        QVERIFY(action->action() != read);
    read->trigger();
    QCOMPARE(tab.sdReader.reads, 1);
    QCOMPARE(tab.data().rowCount(), 3);
    QStringList times;
    for (int row = 0; row < 3; ++row)
        times << tab.data().model()->index(row, 0).data().toString();
    QCOMPARE(times, (QStringList{"00:00:000", "00:00:250", "00:00:500"}));
    QCOMPARE(tab.header(1), QStringLiteral("Force [lbf]"));

    // A run on screen is replaced only when the user agrees.
    tab.boxes.answer = false;
    read->trigger();
    QCOMPARE(tab.data().rowCount(), 3);
    // One box in total: the first read found an empty run and asked nothing, the second asked and
    // was declined.
    QCOMPARE(tab.boxes.requests.size(), 1);
}

// Samples of a file without times (the gauge's manual mode) are drawn
// against their numbers, under a title that says so.
void TestTabForcemeter::manualSamplesAgainstTheirNumbers()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    // All times are zero, so drawn against time the three points would fall on one vertical line.
    tab.sdReader.file.samples = {{0, 1.0}, {0, 2.0}, {0, 3.0}};
    CTabForcemeter& page = tab.page();
    auto* plot = page.findChild<Common::Widgets::TimeScatterPlot*>();
    QVERIFY(plot);
    QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Time [mm:ss.zzz]"));

    page.readSdCardAction()->trigger();
    QCOMPARE(tab.data().rowCount(), 3);
    QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Sample number"));
    const QwtScaleDraw* scale = plot->axisScaleDraw(QwtPlot::xBottom);
    QCOMPARE(scale->label(2.0).text(), QStringLiteral("2"));
    // There is no sample between 2 and 3, so a tick at 2.5 gets no label.
    QVERIFY(scale->label(2.5).text().isEmpty());
    // Only the plot's axis changes its title; the table's column keeps the name Time.
    QCOMPARE(tab.header(0), QStringLiteral("Time"));
    const QString shots = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        page.resize(1100, 600);
        page.show();
        QTest::qWait(1200);
        QVERIFY(page.grab().save(shots + QStringLiteral("/gauge_tab_manual.png")));
    }

    // A cleared run records times again.
    tab.boxes.answer = true;
    tab.controller().clearData();
    QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Time [mm:ss.zzz]"));
    // 61005 ms is 1 minute, 1 second and 5 ms. The labels must return to times together with the
    // title.
    QCOMPARE(plot->axisScaleDraw(QwtPlot::xBottom)->label(61005.0).text(), QStringLiteral("01:01.005"));
}

void TestTabForcemeter::startKeepsOneSourcePerRun_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("rowsFrom");  // "", "gauge", "csv", "sd"
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("rowsAfter");

    const QString clear = QStringLiteral("Are you sure you want to clear all the data?");
    QTest::newRow("no gauge") << false << "" << true << "No force gauge is connected!" << false << 0;
    // The answer is yes, yet both rows stay: the missing gauge is noticed before the clear
    // question, so a Start that cannot work does not cost the user the loaded data.
    QTest::newRow("no gauge, rows kept") << false << "csv" << true << "No force gauge is connected!"
                                         << false << 2;
    QTest::newRow("empty run") << true << "" << true << "" << true << 0;
    // Rows from the gauge may be continued, so there is no question and both stay.
    QTest::newRow("the gauge's run continues") << true << "gauge" << true << "" << true << 2;
    QTest::newRow("loaded file, cleared") << true << "csv" << true << clear << true << 0;
    // Declining the clear also cancels the start, so samples from the gauge are not mixed with
    // those of the file.
    QTest::newRow("loaded file, kept") << true << "csv" << false << clear << false << 2;
    QTest::newRow("SD card file, cleared") << true << "sd" << true << clear << true << 0;
    QTest::newRow("SD card file, kept") << true << "sd" << false << clear << false << 2;
}

void TestTabForcemeter::startKeepsOneSourcePerRun()
{
    QFETCH(bool, connected);
    QFETCH(QString, rowsFrom);
    QFETCH(bool, answer);
    QFETCH(QString, box);
    QFETCH(bool, started);

    ScriptedGauge gauge;
    // Set before the bench is built, so the tab finds the gauge in this state from the beginning.
    gauge.connected = connected;
    GaugeTabBench tab(gauge);
    tab.page();
    if (rowsFrom == "gauge") {
        record(gauge, {1, 2});
    } else if (rowsFrom == "csv") {
        const QString file = m_dir.filePath("two.csv");
        QVERIFY(writeBytes(file, "#Time [ms];Force [lbf];\n0;1;\n250;2;\n"));
        FileDialogAnswerer answerer(file);
        tab.page().iconActions().at(5)->button()->click();
    } else if (rowsFrom == "sd") {
        // The two times differ, so this is a timed run and not the manual kind drawn against
        // sample numbers.
        tab.sdReader.file.samples = {{0, 1.0}, {100, 2.0}};
        tab.page().readSdCardAction()->trigger();
    }
    // Leaves only the boxes that Start itself brings up for the comparison.
    tab.boxes.requests.clear();
    tab.boxes.answer = answer;

    tab.page().iconActions().at(0)->button()->click();
    QCOMPARE(boxTexts(tab.boxes), box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(gauge.calls, started ? QStringList{"start"} : QStringList());
    // QTEST takes the expected value from the named column, which is why rowsAfter is not fetched
    // above.
    QTEST(tab.data().rowCount(), "rowsAfter");
}

// The gauge still sends a cancelled SD file: Start says so and sends nothing.
void TestTabForcemeter::busyGaugeTellsWhyStartWaits()
{
    ScriptedGauge gauge;
    gauge.busy = QStringLiteral("The gauge is still sending the rest of a cancelled SD card file "
                                "(120 of 1000000 lines).");
    GaugeTabBench tab(gauge);
    tab.page().iconActions().at(0)->button()->click();
    QCOMPARE(boxTexts(tab.boxes), QStringList{"The measurement cannot start now.\n" + gauge.busy});
    QVERIFY(gauge.calls.isEmpty());
    // The same tab is used again without rebuilding it, so the reason has to be asked for at each
    // click and not remembered.
    gauge.busy.clear();
    tab.page().iconActions().at(0)->button()->click();
    // A single entry shows that the refused click left no start behind to be sent later.
    QCOMPARE(gauge.calls, QStringList{"start"});
}

void TestTabForcemeter::polish()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    CTabForcemeter& page = tab.page();
    QTranslator polish;
    QTranslator common;
    QVERIFY(polish.load(QStringLiteral(":/i18n/polish.qm")));
    QVERIFY(common.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QCoreApplication::installTranslator(&polish);
    QCoreApplication::installTranslator(&common);
    page.retranslate();
    // The texts are copied while Polish is active and compared only after the translators are
    // gone, because the second retranslate() turns the labels back to English.
    const QString readText = page.readSdCardAction()->text();
    // The report's default texts are the program's words, too.
    const QString title = tab.implementation.run().runContext().context().title;
    const QString statistics = tab.label("labelTitleStats");
    const QString average = tab.label("labelTitleAverage");
    const QString force = tab.header(1);
    QCoreApplication::removeTranslator(&common);
    QCoreApplication::removeTranslator(&polish);
    page.retranslate();
    QCOMPARE(readText, QStringLiteral("Odczytaj kartę SD"));
    QCOMPARE(statistics, QStringLiteral("Statystyki"));
    QCOMPARE(average, QStringLiteral("Średnia:"));
    // Checks that the unit stays at the end and that the word before it is no longer the English
    // one, without fixing the exact translation.
    QVERIFY2(force.endsWith(QStringLiteral(" [N]")) && force != QStringLiteral("Force [N]"),
             qPrintable(force));
    // The way back matters too: removing the translators and retranslating must restore the
    // English text.
    QCOMPARE(page.readSdCardAction()->text(), QStringLiteral("Read SD card"));
    QCOMPARE(title, QStringLiteral("Tytuł"));
    QCOMPARE(tab.implementation.run().runContext().context().title, QStringLiteral("Title"));
}

void TestTabForcemeter::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("statistics"); // count, min, max, sum, average
    QTest::addColumn<QString>("cell");           // the force 2.3
    QTest::addColumn<QString>("axisLabel");      // 2.5 on the force axis

    // 1 + 2 + 2.3 = 5.3, and 5.3 / 3 rounds to 1.76667. The Polish case has the same digits with a
    // decimal comma.
    QTest::newRow("English") << "en" << QStringList{"3", "1", "2.3", "5.3", "1.76667"} << "2.3" << "2.5";
    QTest::newRow("Polish") << "pl" << QStringList{"3", "1", "2,3", "5,3", "1,76667"} << "2,3" << "2,5";
}

// The language changes on a page that shows a run: its numbers follow.
void TestTabForcemeter::numbersFollowTheLanguage()
{
    QFETCH(QString, language);
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    CTabForcemeter& page = tab.page();
    // Recorded before the language is installed, so the shown numbers must be formatted anew and
    // not just formatted right the first time.
    record(gauge, {1, 2, 2.3});

    // A named object, so that it lives to the end of the test; an unnamed one would be destroyed
    // at the end of this statement.
    const InstalledLanguage installed(language);
    QVERIFY(installed.loaded());
    page.retranslate();
    QTEST(tab.statistics(), "statistics");
    QTEST(tab.controller().model()->index(2, 1).data().toString(), "cell");
    auto* plot = page.findChild<Common::Widgets::TimeScatterPlot*>();
    QVERIFY(plot);
    // The axis formats its numbers apart from the labels and the table, so its decimal sign is
    // checked as well.
    QTEST(plot->axisScaleDraw(QwtPlot::yLeft)->label(2.5).text(), "axisLabel");
}

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTabForcemeter)
#include "tst_tabforcemeter.moc"
