/*
 * Drives a complete stand page through its widgets, controller signals and a simulated device, and
 * checks that the program choice, saved settings, run data, labels and translated texts stay in
 * step. Each test builds its own StandViewBench, so no page state passes from one to the next.
 * What they do share is the settings store, emptied before each test, and one temporary directory
 * for settings and result files. Tests that need a saved choice write it before they build the
 * bench and connect.
 */
#include "app/measurement/TsvRunContext.h"
#include "app/measurement/stand/manual/DraftWidget.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/app/measurement/stand/composition/StandViewBench.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/TimeFactor.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using Ryn::Communication::Stand::StandResult;
using Ryn::Stand::HLStandController;

namespace {

// Position and distance are both a tenth of the force, so result(10.5, 100) carries 1.05 for each,
// at 100 ms.
StandResult result(double force, int time)
{
    StandResult r;
    r.force = Common::Communication::DoubleWithAccuracy{force, 1};
    r.position = {force / 10, 2};
    r.distance = {force / 10, 2};
    r.timeMs = time;
    return r;
}

QString header(StandViewBench& view, int column)
{
    return view.data().model().headerData(column, Qt::Horizontal).toString();
}

// isVisibleTo() asks whether the widget would show if the page were shown, so the answer doesn't
// depend on the window really being on screen. A null widget counts as not visible.
bool visibleIn(QWidget* widget, QWidget* page)
{
    return widget && widget->isVisibleTo(page);
}

// The key is the stand's model and serial number, the value is program;profile;interval.
// "Step;3;100" comes back as program index 2, profile index 3 and interval 100.
void storeChoice(const QString& key, const QString& value)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Stand profiles"));
    settings.setValue(key, value);
}

} // namespace

class TestTabViewContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void prepareSelectsManual();
    void programChoiceSwitchesPanelsAndModes_data();
    void programChoiceSwitchesPanelsAndModes();
    void connectionRestoresTheSavedChoice_data();
    void connectionRestoresTheSavedChoice();
    void intervalIsKeptAfterTheFirstConnection();
    void resultsReachTheRunBeforeThePanel();
    void unitReportsRelabelOnlyOnChange();
    void runLocksAndDisconnectionReleasesThem();
    void unsavedResultsAskedOnceOnClosing();
    void textsFollowALanguageSwitch();

private:
    QTemporaryDir m_dir;
};

void TestTabViewContext::initTestCase()
{
    // A failure here makes Qt Test skip all test functions, so none of them runs before
    // isolateSettings() has been called.
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestTabViewContext::init()
{
    // Qt Test calls init() before each data row too, so a choice stored by one row is gone when
    // the next one starts.
    QSettings().clear();
}

void TestTabViewContext::prepareSelectsManual()
{
    StandViewBench view;
    view.tab.show();
    QCOMPARE(view.context().currentApp().get(), App::Manual);
    QCOMPARE(view.appBox()->currentIndex(), 4);
    QVERIFY(visibleIn(view.context().manualPanel(), &view.tab));
    QVERIFY(!visibleIn(view.context().profilePanel(), &view.tab));
    QVERIFY(!view.profileBox()->isVisibleTo(&view.tab));
    QCOMPARE(view.button("startButton")->text(), QStringLiteral("Start Acquiring Data"));
    QCOMPARE(view.context().manualPanel()->minimumWidth(), 350);
    QCOMPARE(header(view, 0), QStringLiteral("Time"));
    QCOMPARE(header(view, 1), QStringLiteral("Force [N]"));
    // Nothing is stored and no stand is connected, so 250 is the interval the page starts with.
    QCOMPARE(view.intervalBox()->value(), 250);
}

void TestTabViewContext::programChoiceSwitchesPanelsAndModes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");  // program afterwards
    QTest::newRow("Step") << 2 << 2;
    QTest::newRow("Peak") << 0 << 0;
    QTest::newRow("Manual") << 4 << 4;
    // The test starts from program 3, so an index without an entry must end at 3 again, while the
    // rows above are real changes away from it.
    QTest::newRow("outside the box leaves the program") << 7 << 3;
    QTest::newRow("no entry leaves the program") << -1 << 3;
}

void TestTabViewContext::programChoiceSwitchesPanelsAndModes()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    StandViewBench view;
    view.tab.show();
    view.appBox()->setCurrentIndex(3);  // Advanced first
    // The tab controller is called directly because the combo box can't hold an index such as 7.
    // The box itself still stands at 3, so for Step the check that it shows 2 proves that the
    // program is written back to it.
    view.bundle.tabController().appIndexChanged(index);

    const bool manual = expected == 4;
    QCOMPARE(int(view.context().currentApp().get()), expected);
    QCOMPARE(view.appBox()->currentIndex(), expected);
    QCOMPARE(visibleIn(view.context().manualPanel(), &view.tab), manual);
    QCOMPARE(visibleIn(view.context().profilePanel(), &view.tab), !manual);
    QCOMPARE(view.profileBox()->isVisibleTo(&view.tab), !manual);
    QCOMPARE(view.button("redButton")->text(),
             manual ? QStringLiteral("Stop Test Stand") : QStringLiteral("Reset/Load profile"));
    QCOMPARE(view.tab.iconActions().at(3)->button()->isVisibleTo(view.tab.toolRow()), !manual);
}

void TestTabViewContext::connectionRestoresTheSavedChoice_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("interval");
    QTest::newRow("stand stored with Step, 3, 100") << "SN10042" << 2 << 3 << 100;
    QTest::newRow("unknown stand keeps the choice loaded last") << "SN99999" << 4 << 0 << 250;
}

void TestTabViewContext::connectionRestoresTheSavedChoice()
{
    QFETCH(QString, serial);
    QFETCH(int, app);
    QFETCH(int, profile);
    QFETCH(int, interval);
    storeChoice("XY-300 SN10042", "Step;3;100");
    StandViewBench view;
    view.device().setProfileCount(5);
    // The device numbers profiles from 1 while the box counts from 0, so the saved index 3 is the
    // fourth of these five.
    for (int i = 1; i <= 5; ++i)
        view.device().storeProfile('S', i, QByteArray("step") + QByteArray::number(i) + ",M,1,2");
    view.tab.show();
    QVERIFY(view.connect(serial));

    // Program and interval are compared without waiting: they must be in place by the time
    // connect() returns.
    QCOMPARE(int(view.context().currentApp().get()), app);
    QCOMPARE(view.appBox()->currentIndex(), app);
    QCOMPARE(view.intervalBox()->value(), interval);
    QCOMPARE(visibleIn(view.context().profilePanel(), &view.tab), app != 4);
    // The profile list may fill later, hence the wait for all five entries together with the
    // index. In the Manual row the profile column isn't compared.
    if (app != 4)
        QTRY_VERIFY_WITH_TIMEOUT(view.profileBox()->count() == 5
                                     && view.profileBox()->currentIndex() == profile,
                                 TestSupport::scaledMs(5000));
}

void TestTabViewContext::intervalIsKeptAfterTheFirstConnection()
{
    storeChoice("XY-300 SN10042", "Peak;0;120");
    StandViewBench view;
    // Before any connection a program choice brings back the saved interval.
    view.intervalBox()->setValue(500);
    view.appBox()->setCurrentIndex(1);
    // The stored 120 belongs to a stand that isn't connected yet, so the interval returns to 250
    // and not to 120.
    QCOMPARE(view.intervalBox()->value(), 250);

    QVERIFY(view.connect());
    QCOMPARE(view.intervalBox()->value(), 120);
    view.intervalBox()->setValue(500);
    // Two program changes in a row, the second to Manual: once a stand has connected, neither may
    // replace the 500 typed by the user.
    view.appBox()->setCurrentIndex(2);
    view.appBox()->setCurrentIndex(4);
    QCOMPARE(view.intervalBox()->value(), 500);
}

void TestTabViewContext::resultsReachTheRunBeforeThePanel()
{
    StandViewBench view;
    auto* force = view.context().manualPanel()->findChild<QLineEdit*>("currentForc");
    QVERIFY(force);
    // Notes what the panel shows at the moment the run data changes, which makes the order of the
    // two updates visible.
    QStringList panelWhenRunChanged;
    QObject::connect(&view.data(), &Ryn::Stand::StandRunData::changed,
                     [&] { panelWhenRunChanged << force->text(); });
    view.context().run().interval().setInterval(100);
    emit view.stand.controller.runningStateChanged(true);

    emit view.stand.controller.resultReceived(result(10.5, 100));
    QCOMPARE(view.data().count(), 1);
    // One empty entry means that the data changed exactly once and that the panel hadn't yet
    // received the 10.5 by then.
    QCOMPARE(panelWhenRunChanged, QStringList{QString()});
    QCOMPARE(force->text(), QStringLiteral("10.5"));

    emit view.stand.controller.peakResultReceived(result(42, 100));
    QCOMPARE(force->text(), QStringLiteral("10.5"));  // a peak is not the crosshead's state
    // The peak is tied to the last row of the run data.
    QCOMPARE(view.context().run().runContext().peakIndex(), view.data().count() - 1);
}

void TestTabViewContext::unitReportsRelabelOnlyOnChange()
{
    StandViewBench view;
    auto* panel = view.context().manualPanel();
    // A marker text: if the header were written again, even with the same unit, the marker would
    // be lost.
    view.data().setHeaderLabel(1, QStringLiteral("untouched"));
    emit view.stand.controller.unitSystemChanged(UnitSystem::Metric);
    QCOMPARE(header(view, 1), QStringLiteral("untouched"));

    emit view.stand.controller.unitSystemChanged(UnitSystem::Imperial);
    QCOMPARE(header(view, 1), QStringLiteral("Force [lbf]"));
    QCOMPARE(panel->unitSystem(), unsigned(UnitSystem::Imperial));
    view.data().setHeaderLabel(1, QStringLiteral("untouched"));
    emit view.stand.controller.unitSystemChanged(UnitSystem::Imperial);
    QCOMPARE(header(view, 1), QStringLiteral("untouched"));

    // A loaded metric file keeps its labels; the panel follows the stand.
    const QString file = m_dir.filePath("metric.csv");
    // The file is in newtons while the stand reports Imperial, so a header in [N] after loading
    // can only come from the file.
    QVERIFY(writeBytes(file, "#Time [ms];Force [N];Position [mm];Distance [mm];\n0;1;2;3;\n"));
    {
        FileDialogAnswerer answerer(file);
        QVERIFY(view.context().fileActions().load());
    }
    QCOMPARE(header(view, 1), QStringLiteral("Force [N]"));
    // Both reports are real changes, Imperial to Metric and back, so the header isn't kept merely
    // because a repeated unit is ignored. The second would otherwise have written [lbf].
    emit view.stand.controller.unitSystemChanged(UnitSystem::Metric);
    QCOMPARE(panel->unitSystem(), unsigned(UnitSystem::Metric));
    emit view.stand.controller.unitSystemChanged(UnitSystem::Imperial);
    QCOMPARE(header(view, 1), QStringLiteral("Force [N]"));
    QCOMPARE(panel->unitSystem(), unsigned(UnitSystem::Imperial));
}

void TestTabViewContext::runLocksAndDisconnectionReleasesThem()
{
    storeChoice("XY-300 SN10042", "Peak;0;20");
    StandViewBench view;
    QVERIFY(view.connectWithProfiles(1, 100000));

    view.button("startButton")->click();
    // Waits for several rows so that the locks are checked while the run is really under way.
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() > 2, TestSupport::scaledMs(5000));
    QVERIFY(!view.button("startButton")->isEnabled());
    QVERIFY(!view.tab.iconActions().at(0)->button()->isEnabled());
    QVERIFY(!view.appBox()->isEnabled());
    QVERIFY(!view.profileBox()->isEnabled());
    QVERIFY(!view.intervalBox()->isEnabled());
    QVERIFY(view.button("stopButton")->isEnabled());

    // Counted before disconnecting. More rows may still arrive until the link is down, so the
    // later check is for at least this many.
    const int rows = view.data().count();
    view.disconnect();
    QVERIFY(view.button("startButton")->isEnabled());
    QVERIFY(view.tab.iconActions().at(0)->button()->isEnabled());
    QVERIFY(view.appBox()->isEnabled());
    QVERIFY(view.profileBox()->isEnabled());
    QVERIFY(view.intervalBox()->isEnabled());
    QVERIFY(view.data().count() >= rows);  // every row received stays
}

void TestTabViewContext::unsavedResultsAskedOnceOnClosing()
{
    StandViewBench view;
    Common::IUnsavedChangesChecker& checker = view.bundle.unsavedChangesChecker();
    QVERIFY(!checker.check());  // empty: nothing to lose
    QVERIFY(view.boxes.requests.isEmpty());

    view.data().append(0, {1, 0}, {2, 0}, {3, 0});
    view.boxes.answer = false;
    // check() returns true when the results are to be kept and closing must stop: the answer "no"
    // gives true, "yes" gives false.
    QVERIFY(checker.check());
    QCOMPARE(view.boxTexts(),
             QStringList{"You have unsaved results.\nAre you sure you want to proceed?"});
    view.boxes.answer = true;
    QVERIFY(!checker.check());

    // The answer is still "yes", so check() would return false even if it asked. Only the emptied
    // request list shows that saved results raise no question.
    view.boxes.requests.clear();
    const QString file = m_dir.filePath("saved.csv");
    {
        FileDialogAnswerer answerer(file);
        QVERIFY(view.context().fileActions().save());
    }
    QVERIFY(!checker.check());
    QVERIFY(view.boxes.requests.isEmpty());
}

// The profile entries and the report's default texts are the program's
// words: a language switch renames them both ways; a value the user wrote
// stays as written.
void TestTabViewContext::textsFollowALanguageSwitch()
{
    storeChoice("XY-300 SN10042", "Peak;0;250");
    QTranslator app;
    QTranslator common;
    // Both catalogues are loaded now but installed only after the page is built and connected, so
    // the page starts with its English texts.
    QVERIFY(app.load(QStringLiteral(":/i18n/polish.qm")));
    QVERIFY(common.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    StandViewBench view;
    Ryn::Stand::TsvRunContext& report = view.context().run().runContext();
    QVERIFY(view.connectWithProfiles(2, 10));
    QCOMPARE(view.profileBox()->itemText(1), QStringLiteral("Profile 2: p2"));
    // Only the introduction of the copy is changed. Title, author and footer go back as defaults
    // and must still follow the language.
    auto written = report.context();
    written.introduction = QStringLiteral("Próba 7");
    report.setContext(written);

    QCoreApplication::installTranslator(&app);
    QCoreApplication::installTranslator(&common);
    // The language change reaches widgets through the event loop, so the first comparison waits
    // and the ones after it rely on that wait. Only the program's word changes; the profile's own
    // name p2 stays.
    QTRY_COMPARE(view.profileBox()->itemText(1), QStringLiteral("Profil 2: p2"));
    QCOMPARE(view.profileBox()->itemText(0), QStringLiteral("Profil 1: p1"));
    QCOMPARE(report.context().title, QStringLiteral("Tytuł"));
    QCOMPARE(report.context().author, QStringLiteral("Autor"));

    QCoreApplication::removeTranslator(&common);
    QCoreApplication::removeTranslator(&app);
    QTRY_COMPARE(view.profileBox()->itemText(1), QStringLiteral("Profile 2: p2"));
    QCOMPARE(report.context().title, QStringLiteral("Title"));
    QCOMPARE(report.context().footer, QStringLiteral("Footer"));
    QCOMPARE(report.context().introduction, QStringLiteral("Próba 7"));
}

QTEST_MAIN(TestTabViewContext)
#include "tst_tabviewcontext.moc"
