/*
 * Drives the gauge tab from its own buttons down to a simulated gauge on a pty, and checks the
 * table, the saved CSV files and the commands on the wire. Each scenario builds its own Fixture
 * and connects it; samples pass from the gauge through the device in the communication thread to
 * the controller and on into the tab's run data. The fixture counts the controller's measurements
 * separately, so a test can demand that no sample was lost without knowing how many would come.
 * Waits spin the event loop, which the signals crossing threads depend on.
 */
#include "tests/app/measurement/gauge/tab/GaugeTabBench.h"
#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/forcegauge/NForceGauge.h"
#include "app/communication/gaugeview/FgControllerSdInterface.h"
#include "app/communication/gaugeview/ForceGaugeControllerInterface.h"
#include "app/measurement/gauge/tab/TabForceGaugeBundle.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/log/Logger.h"
#include "common/data/csv/CsvSettings.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/ScaledDeviceTimings.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace Ryn;
using namespace TestSupport;

namespace {

const int kReplyTimeoutMs = TestSupport::scaledMs(300);
// Pace at which the simulated gauge sends. Recorded times do not follow it: they step by the 25 ms
// of the FAST interval.
constexpr int kSamplePeriodMs = 10;

// The tab over the real gauge controller, whose device object runs in a
// communication thread on a pty served by the simulated gauge.
struct Fixture
{
    Fixture()
        : gauge(pty)
    {
        gauge.setUnit("N");
        gauge.setIntervalReply("FAST");
        gauge.setSamples({"1.5", "-2.25", "3", "12.125"}, kSamplePeriodMs);
        // Created through comm.run so that it belongs to the communication thread, where it is
        // also linked, dropped and destroyed.
        device = comm.run([&] { return new Communication::NForceGauge(commLog); });
        controller.setDevice(device);
        controller.setConnectionCheck(false);
        // With context as receiver the lambdas run in the fixture's own thread, so the plain flag
        // and counter need no lock. Measurements outside started and stopped are not counted,
        // which makes the counter the expected number of rows.
        QObject::connect(&controller, &HLForcemeterController::measurement, &context,
                         [this] { samplesWhileRunning += running ? 1 : 0; });
        QObject::connect(&controller, &HLForcemeterController::started, &context,
                         [this] { running = true; });
        QObject::connect(&controller, &HLForcemeterController::stopped, &context,
                         [this] { running = false; });
    }

    // The body runs before any member is destroyed, so the device goes while its thread, log and
    // pty still exist.
    ~Fixture() { comm.destroy(device); }

    // True once the controller reports Ready; false if the scaled 3 s run out first.
    bool connectLink()
    {
        const QString port = pty.slavePath();
        // The link is made in the same thread as the device it is attached to.
        auto* link = comm.run([&] {
            return new Common::Communication::CRS232(port, 9600, QString(), nullptr,
                                                     SimulatedSerialDevice::kTestSettlingTimeMs);
        });
        comm.run([&] { device->engineTarget()->attachInterface(link); });
        return QTest::qWaitFor([&] { return controller.state() == HLForcemeterController::Ready; },
                               TestSupport::scaledMs(3000));
    }

    // Just the bytes of the received lines, so that tests can compare them with plain literals.
    QList<QByteArray> wire() const
    {
        QList<QByteArray> lines;
        for (const auto& received : gauge.receivedLines())
            lines << received.data;
        return lines;
    }

    // The index is the position among the page's icon actions: 0 starts, 1 stops, 4 saves to a
    // file and 5 loads from one.
    GuiIconAction* action(int index) { return tab.page().iconActions().at(index); }

    // Start from the tab, let some samples come, Stop from the tab.
    bool recordRun(int rowsAtLeast)
    {
        action(0)->button()->click();
        // Wait for the start first: rows of an earlier run could meet the row count below before
        // this run has begun.
        if (!QTest::qWaitFor([&] { return running; }, TestSupport::scaledMs(3000)))
            return false;
        // Counts the whole table, so a run that continues it must ask for the old rows plus the
        // new ones.
        if (!QTest::qWaitFor([&] { return tab.data().rowCount() >= rowsAtLeast; }, TestSupport::scaledMs(3000)))
            return false;
        // Further samples may come before the stop takes effect; callers get at least the rows
        // they asked for, not exactly that many.
        action(1)->button()->click();
        return QTest::qWaitFor([&] { return !running; }, TestSupport::scaledMs(3000));
    }

    // The order of the members matters: they are built from the top and destroyed from the bottom.
    // The gauge needs the pty, the device needs the log and thread, and the tab refers to the
    // gauge interface, which refers to the controller.
    PtyPair pty;
    SimulatedForceGauge gauge;
    Common::Communication::Logger commLog;
    CommThread comm;
    Communication::NForceGauge* device = nullptr;
    HLForcemeterController controller{Communication::GaugeRequestTimings{
        kReplyTimeoutMs, 0, TestSupport::scaledMs(TestSupport::kIdentityWindowMs)}};
    ForceGaugeControllerInterface gaugeInterface{controller};
    GaugeTabBench tab{gaugeInterface};
    QObject context;
    bool running = false;
    int samplesWhileRunning = 0;
};

} // namespace

class TestGaugeTabEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsOverThePtyLink();
    void recordedAtTheLimitsLoadsBack();
    void disconnectionKeepsEverySample();
    void bundleOpensTheSdCardFromTheMenu();
    void startOnALoadedRun_data();
    void startOnALoadedRun();

private:
    // Shared by the tests for settings and CSV files, and removed with the test object.
    QTemporaryDir m_dir;
};

// Runs once before the tests, so settings are redirected before the first fixture changes its CSV
// separators. If it fails, QTest runs none of the tests.
void TestGaugeTabEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

// One tab goes through three runs, two in N that join and one in lbf that replaces them, and the
// last is then saved and loaded. The steps build on each other, so their order cannot be changed
// freely.
void TestGaugeTabEndToEnd::runsOverThePtyLink()
{
    Fixture f;
    // The page is built on first use; calling it here makes it exist while the gauge connects.
    f.tab.page();
    QVERIFY(f.connectLink());
    // Drops the exchange of connecting, so that the first two lines on the wire are those of
    // Start.
    f.gauge.clearReceived();

    QVERIFY(f.recordRun(5));
    QCOMPARE(f.wire().mid(0, 2), (QList<QByteArray>{"St?", "Se1"}));
    QVERIFY(f.wire().contains("Se0"));
    const int firstRun = f.tab.data().rowCount();
    // Every sample of the run, on the gauge's interval (FAST: 25 ms).
    QCOMPARE(firstRun, f.samplesWhileRunning);
    for (int row = 0; row < firstRun; ++row)
        QCOMPARE(f.tab.data().time(row), quint32(row * 25));
    QCOMPARE(f.tab.data().force(0), 1.5);
    QCOMPARE(f.tab.data().force(1), -2.25);
    QCOMPARE(f.tab.header(1), QStringLiteral("Force [N]"));
    QCOMPARE(f.tab.statistics().first(), QString::number(firstRun));

    // Nothing comes in after Stop.
    QTest::qWait(TestSupport::scaledMs(5 * kSamplePeriodMs));
    QCOMPARE(f.tab.data().rowCount(), firstRun);

    // A second Start in the same unit continues the table.
    QVERIFY(f.recordRun(firstRun + 3));
    // The new run goes on one interval after the last row: with 5 rows at 0 to 100 ms, the next is
    // at 125 ms.
    QCOMPARE(f.tab.data().time(firstRun), quint32(firstRun * 25));
    // The counter was not reset between the runs, so it covers both, as the table does.
    QCOMPARE(f.tab.data().rowCount(), f.samplesWhileRunning);
    QVERIFY(f.tab.boxes.requests.isEmpty());

    // The gauge now announces lbf: the N rows are not continued in lbf; the
    // user lets them go for a run in lbf.
    f.gauge.setUnit("lbf");
    // The table starts over with this run, so the count must too.
    f.samplesWhileRunning = 0;
    f.tab.boxes.answer = true;
    QVERIFY(f.recordRun(3));
    QCOMPARE(f.tab.boxes.requests.size(), 1);
    QCOMPARE(f.tab.header(1), QStringLiteral("Force [lbf]"));
    QCOMPARE(f.tab.data().rowCount(), f.samplesWhileRunning);
    for (int row = 0; row < f.tab.data().rowCount(); ++row)
        QCOMPARE(f.tab.data().time(row), quint32(row * 25));
    f.tab.boxes.requests.clear();

    // The recorded run loads back equal in every separator and decimal mode.
    int modes = 0;
    for (const QString& column : {QString(), QStringLiteral(","), QStringLiteral(";"),
                                  QStringLiteral("\t"), QStringLiteral("|")}) {
        for (const int decimal :
             {int(Common::CSV::System), int(Common::CSV::Dot), int(Common::CSV::Comma)}) {
            Common::CsvSettings& settings =
                static_cast<Common::CsvSettings&>(f.tab.csv.csvSettings());
            settings.setColumnSeparator({column.isEmpty(), column});
            settings.setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
            // Asks the settings instead of the loop values, because the system choices resolve to
            // whatever the machine uses.
            if (settings.columnSeparator() == "," && !settings.isDotDecimal())
                continue;  // decimal commas in comma columns: the framework refuses to save
            // Gives each combination its own file and counts the ones really tried.
            const QString file = m_dir.filePath(QStringLiteral("run%1.csv").arg(modes++));
            {
                // The answerer must exist before the click, which opens the file dialog; the block
                // removes it right after.
                FileDialogAnswerer answerer(file);
                f.action(4)->button()->click();
            }
            QVERIFY(f.tab.implementation.savedFlag().isSaved());
            // A second bench starts with an empty table, so its rows can only come from the file.
            // Its constructor sets semicolon and dot, hence the mode under test is set again
            // below.
            GaugeTabBench loaded(f.gaugeInterface);
            static_cast<Common::CsvSettings&>(loaded.csv.csvSettings())
                .setColumnSeparator({column.isEmpty(), column});
            static_cast<Common::CsvSettings&>(loaded.csv.csvSettings())
                .setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
            {
                FileDialogAnswerer answerer(file);
                loaded.page().iconActions().at(5)->button()->click();
            }
            QCOMPARE(loaded.data().rowCount(), f.tab.data().rowCount());
            for (int row = 0; row < loaded.data().rowCount(); ++row) {
                QCOMPARE(loaded.data().time(row), f.tab.data().time(row));
                QCOMPARE(loaded.data().force(row), f.tab.data().force(row));
            }
            QCOMPARE(loaded.header(1), QStringLiteral("Force [lbf]"));
            QCOMPARE(loaded.statistics(), f.tab.statistics());
            QVERIFY(loaded.boxes.requests.isEmpty());
        }
    }
    // There are 5 * 3 = 15 combinations, and those with comma columns and decimal commas are
    // skipped. The bound keeps the loop from passing with most of them left out.
    QVERIFY(modes >= 12);
}

// Forces near the limits of a double, recorded live, saved and loaded through
// the page's own actions: every row comes back to the bit, and the figures
// beside the table are the same finite ones.
void TestGaugeTabEndToEnd::recordedAtTheLimitsLoadsBack()
{
    Fixture f;
    // Two of the largest double in a row overflow a plain sum; the others include the smallest
    // subnormal in both signs and the smallest normal value.
    f.gauge.setSamples({"1.7976931348623157e308", "1.7976931348623157e308", "-4.9406564584124654e-324",
                        "-1e308", "4.9406564584124654e-324", "2.2250738585072014e-308"},
                       kSamplePeriodMs);
    f.tab.page();
    QVERIFY(f.connectLink());
    // More rows than the six listed samples, so that none of them is left out of the run.
    QVERIFY(f.recordRun(8));
    QCOMPARE(f.tab.data().force(0), std::numeric_limits<double>::max());
    const QStringList live = f.tab.statistics();
    // An overflowed sum or average would show as inf, and one that mixed opposite infinities as
    // nan.
    for (const QString& shown : live)
        QVERIFY2(!shown.contains("inf") && !shown.contains("nan"), qPrintable(live.join(", ")));
    QCOMPARE(live.at(1), QStringLiteral("-1e+308"));
    QCOMPARE(live.at(2), QStringLiteral("1.79769e+308"));

    const QString file = m_dir.filePath("limits.csv");
    {
        FileDialogAnswerer answerer(file);
        f.action(4)->button()->click();
    }
    QVERIFY(f.tab.implementation.savedFlag().isSaved());
    // Both benches keep the semicolon and dot of their constructor, so no settings need to be
    // carried over.
    GaugeTabBench loaded(f.gaugeInterface);
    {
        FileDialogAnswerer answerer(file);
        loaded.page().iconActions().at(5)->button()->click();
    }
    // Fails with the text of the message itself, which tells more than a wrong number of boxes.
    for (const auto& request : loaded.boxes.requests)
        QFAIL(qPrintable(RecordingMessageBoxHandler::shownText(request)));
    QCOMPARE(loaded.data().rowCount(), f.tab.data().rowCount());
    for (int row = 0; row < loaded.data().rowCount(); ++row) {
        QCOMPARE(loaded.data().time(row), f.tab.data().time(row));
        QCOMPARE(loaded.data().force(row), f.tab.data().force(row));
    }
    QCOMPARE(loaded.statistics(), live);
}

// Losing the link in mid-run has to end the run as Stop does, with the rows kept and still marked
// unsaved.
void TestGaugeTabEndToEnd::disconnectionKeepsEverySample()
{
    Fixture f;
    f.tab.page();
    QVERIFY(f.connectLink());
    f.action(0)->button()->click();
    QVERIFY(QTest::qWaitFor([&] { return f.tab.data().rowCount() >= 4; }, TestSupport::scaledMs(3000)));
    // Dropped in the device's own thread, while samples are still coming in.
    f.comm.run([&] { f.device->engineTarget()->dropLink(); });
    QVERIFY(QTest::qWaitFor([&] { return !f.running; }, TestSupport::scaledMs(3000)));
    // Taken only after the stop, since rows may have been added beyond the four waited for.
    const int rows = f.tab.data().rowCount();
    QCOMPARE(rows, f.samplesWhileRunning);
    // Five sample periods, long enough for a late sample to show up as an extra row.
    QTest::qWait(TestSupport::scaledMs(5 * kSamplePeriodMs));
    QCOMPARE(f.tab.data().rowCount(), rows);
    QVERIFY(!f.tab.implementation.savedFlag().isSaved());
}

void TestGaugeTabEndToEnd::bundleOpensTheSdCardFromTheMenu()
{
    Fixture f;
    // Gives the simulated card a report to list.
    f.gauge.addFile("M001.TXT", SimulatedForceGauge::reportFile({"1.5", "2"}));
    QVERIFY(f.connectLink());
    f.gauge.clearReceived();
    Fg::FgControllerSdInterface sd(f.controller);
    Common::FileUtilFactory files(f.tab.messages);
    // Builds the tab logic through the bundle, with card access over the fixture's controller, in
    // place of the bench's scripted reader.
    Fg::TabForceGaugeBundle bundle({f.tab.csv,
                                    {f.tab.decoder, f.tab.messages, f.tab.messages, f.tab.messages,
                                     f.tab.gaugeMessages},
                                    f.gaugeInterface,
                                    files,
                                    sd});
    CTabForcemeter page(f.tab.texts, bundle.controller());

    // Close the card dialog once it shows, its list read under way.
    bool shown = false;
    // The trigger below returns only when the card dialog has closed, so the closing must come
    // from a timer that fires in the dialog's event loop.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog && dialog->isVisible()
                && dialog->objectName() == QLatin1String("Ryn__Fg__Sd__DialogSdCard")) {
                shown = true;
                dialog->close();
            }
        }
    });
    closer.start();
    page.readSdCardAction()->trigger();
    closer.stop();
    QVERIFY(shown);
    // The list read went out before the close gave it up; the gauge reads it
    // in this thread, maybe only now.
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("SV?"), TestSupport::scaledMs(3000));
    // Closing the dialog without choosing a file leaves the run empty.
    QVERIFY(bundle.implementation().run().runData().isEmpty());
}

void TestGaugeTabEndToEnd::startOnALoadedRun_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("the user clears the file's rows") << true;
    QTest::newRow("the user keeps them") << false;
}

// A run holds one source and one unit: Start on rows loaded from a file
// records only after the user lets them go, and then only the gauge's rows.
void TestGaugeTabEndToEnd::startOnALoadedRun()
{
    QFETCH(bool, answer);
    Fixture f;
    f.tab.page();
    QVERIFY(f.connectLink());
    f.gauge.clearReceived();
    const QString file = m_dir.filePath("loaded.csv");
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // Semicolons and decimal dots match the bench's settings. The unit is lbf while the gauge
    // reports N, so the column header later tells whose rows are shown.
    csv.write("#Time [ms];Force [lbf];\n0;7.5;\n100;8.5;\n200;9.5;\n");
    // Closing flushes the rows to disk before the tab reads the file.
    csv.close();
    {
        FileDialogAnswerer answerer(file);
        f.action(5)->button()->click();
    }
    QCOMPARE(f.tab.data().rowCount(), 3);
    // Loading into an empty table asks nothing, so a question recorded later comes from Start.
    QVERIFY(f.tab.boxes.requests.isEmpty());
    f.tab.boxes.answer = answer;

    if (answer) {
        QVERIFY(f.recordRun(3));
        // Equal counts mean that none of the three file rows stayed in front of the recorded ones.
        QCOMPARE(f.tab.data().rowCount(), f.samplesWhileRunning);
        // The file's 7.5, 8.5 and 9.5 are not among these, so a leftover row would be noticed.
        const QList<double> gaugeForces{1.5, -2.25, 3, 12.125};
        for (int row = 0; row < f.tab.data().rowCount(); ++row) {
            QVERIFY(gaugeForces.contains(f.tab.data().force(row)));
            QCOMPARE(f.tab.data().time(row), quint32(row * 25));
        }
        QCOMPARE(f.tab.header(1), QStringLiteral("Force [N]"));
    } else {
        // A plain click instead of recordRun, which would wait for a start that must not happen.
        f.action(0)->button()->click();
        // Leaves time for a wrongly sent Se1 to reach the gauge before the wire is checked.
        QTest::qWait(TestSupport::scaledMs(100));
        QVERIFY(!f.wire().contains("Se1"));
        QCOMPARE(f.tab.data().rowCount(), 3);
        QCOMPARE(f.tab.data().force(2), 9.5);
        QCOMPARE(f.tab.header(1), QStringLiteral("Force [lbf]"));
    }
    // Start asks exactly once, whichever answer it gets.
    QCOMPARE(f.tab.boxes.requests.size(), 1);
    QCOMPARE(RecordingMessageBoxHandler::shownText(f.tab.boxes.requests.first()),
             QStringLiteral("Are you sure you want to clear all the data?"));
}

// The page is made of widgets, so the tests need a full application object.
QTEST_MAIN(TestGaugeTabEndToEnd)
#include "tst_gaugetabendtoend.moc"
