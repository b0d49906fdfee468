#include "common/shell/tabs/GuiIconAction.h"
#include "tests/app/measurement/stand/composition/StandViewBench.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/MouseWheel.h"
#include "tests/support/TimeFactor.h"

#include <QColor>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using Ryn::Stand::HLStandController;

namespace {

// How long a step of the stand may take to show.
const int kWaitMs = TestSupport::scaledMs(5000);
enum ActionIndex { StartAction, StopAction, EmergencyAction, ResetAction, SetupAction, PdfAction,
                   SaveAction, LoadAction, ClearAction };

bool sent(StandViewBench& view, const QByteArray& line)
{
    for (const auto& received : view.device().receivedLines())
        if (received.data == line)
            return true;
    return false;
}

} // namespace

// The stand view over a simulated stand on a pseudo-terminal, driven through
// its buttons as a user drives it.
class TestStandViewEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void programRunPausedClearedAndEnded();
    void programRunAtTheLimitsLoadsBack();
    void manualRecordingWithIntervalAndEmergencyStop();
    void manualRecordingIsOneRun_data();
    void manualRecordingIsOneRun();
    void restartedStreamIsToldOnce();
    void manualStopThenFocusElsewhereSendsNothing_data();
    void manualStopThenFocusElsewhereSendsNothing();
    void loadDuringARunIsRefused_data();
    void loadDuringARunIsRefused();
    void disconnectionMidRunKeepsEveryRow();
    void connectionToARunningStandStopsItFirst();
    void noticeAfterTheFirstReadyStillRestoresTheProgram();
    void enabledAndShownStates_data();
    void enabledAndShownStates();
    void wheelTurnsOnlyTheBoxInHand_data();
    void wheelTurnsOnlyTheBoxInHand();
    void screenshots();

private:
    QTemporaryDir m_dir;
};

void TestStandViewEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestStandViewEndToEnd::init()
{
    QSettings settings;
    settings.clear();
    settings.setValue(QStringLiteral("Stand profiles/XY-300 SN10042"), QStringLiteral("Peak;0;10"));
}

void TestStandViewEndToEnd::programRunPausedClearedAndEnded()
{
    StandViewBench view;
    QVERIFY(view.connectWithProfiles(1, 150));
    QCOMPARE(view.device().sendingInterval(), 0u);

    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 10, kWaitMs);
    QCOMPARE(view.device().sendingInterval(), 10u);
    QVERIFY(view.boxes.requests.isEmpty());  // an empty run asks nothing

    // Stop pauses the stand; Start resumes without the clear question.
    view.button("stopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.device().isPaused() && view.button("startButton")->isEnabled(), kWaitMs);
    const int paused = view.data().count();
    const int pausedTime = view.data().time(paused - 1);
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(view.data().count(), paused);
    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() > paused + 5, kWaitMs);
    QVERIFY(view.boxes.requests.isEmpty());
    QVERIFY(view.data().time(paused) > pausedTime);

    // Clearing during the run: the recording goes on into the empty run.
    view.boxes.answer = true;
    view.tab.iconActions().at(ClearAction)->button()->click();
    QCOMPARE(view.boxTexts(), QStringList{"Are you sure you want to clear all the data?"});
    QVERIFY(view.data().count() < 3);
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 5, kWaitMs);

    // The test end: the peak row in red, the start controls free again.
    QTRY_VERIFY_WITH_TIMEOUT(view.button("startButton")->isEnabled(), TestSupport::scaledMs(10000));
    const int peak = view.context().run().runContext().peakIndex();
    QVERIFY(peak >= 0);
    const QModelIndex cell = view.data().model().index(peak, 1);
    QCOMPARE(view.data().model().data(cell, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(view.data().force(peak), 225.0);  // the stand's peak line
    QVERIFY(view.appBox()->isEnabled());
    QVERIFY(view.profileBox()->isEnabled());
    QVERIFY(!view.context().savedFlag().isSaved());
}

// A program run takes the stand's values as they come: near the limits of a
// double, distances back and below zero, a time at the limit of the run's
// clock. Saved and loaded through the page's own actions, every row, the
// peak row and the figures come back.
void TestStandViewEndToEnd::programRunAtTheLimitsLoadsBack()
{
    StandViewBench view;
    view.device().setStreamsRuns(false);
    QVERIFY(view.connectWithProfiles(1, 1));
    QSignalSpy running(&view.stand.controller, &HLStandController::runningStateChanged);
    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!running.isEmpty() && running.last().at(0).toBool(), kWaitMs);
    const QList<QByteArray> lines{
        "1.7976931348623157e308 N;1.7976931348623157e308 mm;1e308 mm;0 ms",
        "-1.7976931348623157e308 N;-1.7976931348623157e308 mm;-1.7976931348623157e308 mm;10 ms",
        "4.9406564584124654e-324 N;-4.9406564584124654e-324 mm;4.9406564584124654e-324 mm;20 ms",
        "-4.9406564584124654e-324 N;2.2250738585072014e-308 mm;-1e308 mm;2147483647 ms"};
    for (const QByteArray& line : lines)
        view.device().sendLine(line);
    view.device().sendLine("TEST END;1.7976931348623157e308 N;1e308 mm;1e308 mm;2147483647 ms");
    QTRY_VERIFY_WITH_TIMEOUT(!running.last().at(0).toBool(), kWaitMs);
    QCOMPARE(view.data().count(), lines.size() + 1);
    QCOMPARE(view.data().distance(1), -std::numeric_limits<double>::max());
    QCOMPARE(view.context().run().runContext().peakIndex(), lines.size());
    QCOMPARE(view.boxTexts(), QStringList());

    // time|force|position|distance of each row, every digit, and the cells.
    const auto rows = [&view] {
        QStringList texts;
        for (int row = 0; row < view.data().count(); ++row) {
            texts << QStringLiteral("%1|%2|%3|%4")
                         .arg(view.data().time(row))
                         .arg(view.data().force(row), 0, 'g', 17)
                         .arg(view.data().position(row), 0, 'g', 17)
                         .arg(view.data().distance(row), 0, 'g', 17);
        }
        return texts;
    };
    const QStringList recorded = rows();
    const QString file = m_dir.filePath("limits.csv");
    {
        FileDialogAnswerer answerer(file);
        view.tab.iconActions().at(SaveAction)->button()->click();
    }
    QVERIFY(view.context().savedFlag().isSaved());
    {
        FileDialogAnswerer answerer(file);
        view.tab.iconActions().at(LoadAction)->button()->click();
    }
    for (const auto& request : view.csvBoxes.requests)
        QFAIL(qPrintable(RecordingMessageBoxHandler::shownText(request)));
    QCOMPARE(rows(), recorded);
    QCOMPARE(view.context().run().runContext().peakIndex(), lines.size());
    const QModelIndex peak = view.data().model().index(lines.size(), 1);
    QCOMPARE(view.data().model().data(peak, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

void TestStandViewEndToEnd::manualRecordingWithIntervalAndEmergencyStop()
{
    QSettings().setValue(QStringLiteral("Stand profiles/XY-300 SN10042"),
                         QStringLiteral("Manual;0;20"));
    StandViewBench view;
    view.tab.show();
    QVERIFY(view.connect());
    QCOMPARE(view.context().currentApp().get(), App::Manual);
    // The shown panel has the stand transmit; nothing is recorded yet.
    QTRY_VERIFY_WITH_TIMEOUT(view.device().isStreaming(), kWaitMs);
    QTest::qWait(TestSupport::scaledMs(60));
    QCOMPARE(view.data().count(), 0);

    view.button("startButton")->click();
    QVERIFY(!view.button("startButton")->isEnabled());
    QVERIFY(!view.intervalBox()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 5, kWaitMs);
    QVERIFY(view.data().distance(view.data().count() - 1) > view.data().distance(0));
    QCOMPARE(view.data().model().index(0, 3).data().toString().isEmpty(), false);

    view.button("stopButton")->click();
    QVERIFY(view.button("startButton")->isEnabled());
    QVERIFY(view.intervalBox()->isEnabled());
    const int rows = view.data().count();
    QTest::qWait(TestSupport::scaledMs(80));
    QCOMPARE(view.data().count(), rows);
    QVERIFY(view.device().isStreaming());

    // A new interval reaches the stand; the box waits for its confirmation.
    view.intervalBox()->setValue(40);
    QTRY_COMPARE_WITH_TIMEOUT(view.device().sendingInterval(), 40u, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(view.intervalBox()->isEnabled(), kWaitMs);

    // The red button stops the stand in manual mode.
    view.device().clearReceived();
    view.button("redButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(sent(view, "Stop()"), kWaitMs);
    QVERIFY(!sent(view, "Reset()"));
}

void TestStandViewEndToEnd::manualRecordingIsOneRun_data()
{
    // Steps before the manual Start that is judged, the page on Peak with a
    // recorded manual run first: "peak" a Peak run to its end (the clear
    // question answered yes), "switch" Manual chosen after Peak, "again"
    // Manual chosen without a run between; whether that Start asks.
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("asks");
    QTest::newRow("the same recording stopped and started again") << "again" << false;
    QTest::newRow("a program chosen in between") << "switch" << true;
    QTest::newRow("a program run in between") << "peak" << true;
}

// One run is one recording: a manual Start over rows the recording did not
// make asks first, and its yes leaves only the new recording's rows.
void TestStandViewEndToEnd::manualRecordingIsOneRun()
{
    QFETCH(QString, between);
    QFETCH(bool, asks);
    StandViewBench view;
    view.device().setRunTags(true);
    QVERIFY(view.connectWithProfiles(1, 20));
    const auto record = [&view] {
        const int before = view.data().count();
        view.button("startButton")->click();
        return QTest::qWaitFor([&] { return view.data().count() >= before + 5; }, kWaitMs);
    };
    const auto chooseManual = [&view] {
        view.appBox()->setCurrentIndex(int(App::Manual));
        // Start wants a force from the stream first.
        auto* force = view.tab.findChild<QLineEdit*>("currentForc");
        return QTest::qWaitFor([&] {
            return view.stand.controller.transmissionState() == HLStandController::Listening
                && !force->text().isEmpty();
        }, kWaitMs);
    };
    QVERIFY(chooseManual());
    QVERIFY(record());
    view.button("stopButton")->click();
    view.boxes.answer = true;
    if (between != QLatin1String("again")) {
        view.appBox()->setCurrentIndex(int(App::Peak));
        QTRY_COMPARE_WITH_TIMEOUT(view.stand.controller.state(), HLStandController::Ready, kWaitMs);
    }
    if (between == QLatin1String("peak")) {
        QTRY_VERIFY_WITH_TIMEOUT(view.profileBox()->isEnabled(), kWaitMs);
        view.button("startButton")->click();
        QCOMPARE(view.boxTexts(), QStringList{"Are you sure you want to clear all the data?"});
        QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 20, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(view.button("startButton")->isEnabled(), kWaitMs);
    }
    if (between != QLatin1String("again"))
        QVERIFY(chooseManual());
    view.boxes.requests.clear();
    const int rowsBefore = view.data().count();

    QVERIFY(record());
    QCOMPARE(view.boxTexts(), asks ? QStringList{"Are you sure you want to clear all the data?"}
                                   : QStringList{});
    view.button("stopButton")->click();
    // A yes left only the new recording's rows (none of a run's tagged
    // forces among them); a recording that goes on kept its own.
    for (int row = 0; row < view.data().count(); ++row)
        QVERIFY2(view.data().force(row) < 10000.0, qPrintable(QString::number(row)));
    if (!asks)
        QVERIFY(view.data().count() >= rowsBefore + 5);
}

// The stand restarts its stream during a recording: its times fall below the
// recording's first and its distances below the highest. Each problem is one
// box, told once results are taken again, with how many were left out.
void TestStandViewEndToEnd::restartedStreamIsToldOnce()
{
    QSettings().setValue(QStringLiteral("Stand profiles/XY-300 SN10042"),
                         QStringLiteral("Manual;0;20"));
    StandViewBench view;
    view.tab.show();
    QVERIFY(view.connect());
    auto* force = view.tab.findChild<QLineEdit*>("currentForc");
    QTRY_VERIFY_WITH_TIMEOUT(!force->text().isEmpty(), kWaitMs);
    // A few lines go by before the recording: its first time is past the
    // restarted stream's first few.
    const int streamed = view.device().sentResults();
    QTRY_VERIFY_WITH_TIMEOUT(view.device().sentResults() >= streamed + 5, kWaitMs);
    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 5, kWaitMs);
    view.device().streamUnasked(20);
    // Each problem is told once the next one begins or a result is taken:
    // the restarted stream's lines pass the recording's first time, then
    // the last distance taken, and are taken. Lines of the earlier stream
    // still on their way are taken too, so rows alone do not show it.
    QTRY_COMPARE_WITH_TIMEOUT(view.queue.requests.size(), 2, kWaitMs);
    const int before = view.data().count();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= before + 3, kWaitMs);
    view.button("stopButton")->click();

    QCOMPARE(view.queue.requests.size(), 2);
    const QRegularExpression leftOut(QStringLiteral("\\n\\nResults left out: (\\d+)$"));
    const QString both = view.queue.requests.at(0).text;
    QVERIFY2(both.startsWith(QStringLiteral("Arrived result has time value smaller than initial "
                                            "captured.\nTime got: 100 ms")), qPrintable(both));
    QVERIFY(both.contains(QStringLiteral("distance value smaller")));
    QVERIFY(leftOut.match(both).captured(1).toInt() >= 4);
    const QString distance = view.queue.requests.at(1).text;
    QVERIFY2(distance.startsWith(QStringLiteral("Arrived result has distance value smaller")),
             qPrintable(distance));
    QVERIFY(leftOut.match(distance).captured(1).toInt() >= 4);
}

void TestStandViewEndToEnd::manualStopThenFocusElsewhereSendsNothing_data()
{
    QTest::addColumn<QString>("stop");
    QTest::newRow("red button") << "red";
    QTest::newRow("tool row stop") << "tool";
    QTest::newRow("menu force stop") << "menu";
}

void TestStandViewEndToEnd::manualStopThenFocusElsewhereSendsNothing()
{
    QFETCH(QString, stop);
    QSettings().setValue(QStringLiteral("Stand profiles/XY-300 SN10042"),
                         QStringLiteral("Manual;0;20"));
    StandViewBench view;
    view.tab.show();
    view.tab.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view.tab));
    QVERIFY(view.connect());
    QTRY_VERIFY_WITH_TIMEOUT(view.device().isStreaming(), kWaitMs);
    auto* target = view.tab.findChild<QDoubleSpinBox*>("demandedPosSpinBox");
    auto* current = view.tab.findChild<QLineEdit*>("currentPos");
    QTRY_VERIFY_WITH_TIMEOUT(!current->text().isEmpty(), kWaitMs);

    // A target typed and confirmed goes out once.
    view.device().clearReceived();
    QTest::mouseClick(target, Qt::LeftButton);
    target->selectAll();
    QTest::keyClicks(target, "150");
    QTest::keyClick(target, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!view.device().positionArguments().isEmpty(), kWaitMs);

    if (stop == QLatin1String("red"))
        QTest::mouseClick(view.button("redButton"), Qt::LeftButton);
    else if (stop == QLatin1String("tool"))
        QTest::mouseClick(view.tab.iconActions().at(EmergencyAction)->button(), Qt::LeftButton);
    else
        view.stand.controller.forceStop();
    QTRY_VERIFY_WITH_TIMEOUT(sent(view, "Stop()"), kWaitMs);

    // Focus moves on to the table: nothing more reaches the stand.
    QTest::mouseClick(view.tab.findChild<QTableView*>()->viewport(), Qt::LeftButton);
    QVERIFY(!target->hasFocus());
    QTest::qWait(TestSupport::scaledMs(300));
    QByteArrayList lines;
    for (const auto& received : view.device().receivedLines())
        if (!received.data.startsWith("GetEcho"))  // the keep-alive
            lines << received.data;
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith("SetPosition("), lines.at(0).constData());
    QCOMPARE(lines.at(1), QByteArray("Stop()"));
    // The target shows where the stand is.
    QCOMPARE(target->value(), current->text().toDouble());
}

void TestStandViewEndToEnd::loadDuringARunIsRefused_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("program run") << false;
    QTest::newRow("manual recording") << true;
}

void TestStandViewEndToEnd::loadDuringARunIsRefused()
{
    QFETCH(bool, manual);
    const QString file = m_dir.filePath("saved.csv");
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write("#Time [ms];Force [N];Position [mm];Distance [mm];\n0;1;2;3;\n");
    saved.close();
    StandViewBench view;
    if (manual) {
        QSettings().setValue(QStringLiteral("Stand profiles/XY-300 SN10042"),
                             QStringLiteral("Manual;0;20"));
        view.tab.show();
        QVERIFY(view.connect());
        QTRY_VERIFY_WITH_TIMEOUT(view.device().isStreaming(), kWaitMs);
        // A result with a force, so that the gauge counts as present.
        auto* force = view.tab.findChild<QLineEdit*>("currentForc");
        QTRY_VERIFY_WITH_TIMEOUT(!force->text().isEmpty() && force->text() != "?", kWaitMs);
    } else {
        QVERIFY(view.connectWithProfiles(1, 100000));
    }
    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 3, kWaitMs);

    // Refused with a message: no question, no file dialog, the run goes on.
    view.boxes.answer = true;
    {
        FileDialogAnswerer answerer(file);
        view.tab.iconActions().at(LoadAction)->button()->click();
        QTest::qWait(TestSupport::scaledMs(50));
        QVERIFY(!answerer.seen().opened);
    }
    QCOMPARE(view.boxTexts(),
             QStringList{"Stop the test or the data acquisition before loading data from a file!"});
    const int rows = view.data().count();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() > rows, kWaitMs);

    // Stopped, the same click loads the file, and nothing live joins it.
    view.button("stopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.button("startButton")->isEnabled(), kWaitMs);
    {
        FileDialogAnswerer answerer(file);
        view.tab.iconActions().at(LoadAction)->button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(view.data().count(), 1, kWaitMs);
    }
    QTest::qWait(TestSupport::scaledMs(100));
    QCOMPARE(view.data().count(), 1);
    QCOMPARE(view.data().force(0), 1.0);
}

void TestStandViewEndToEnd::disconnectionMidRunKeepsEveryRow()
{
    StandViewBench view;
    QVERIFY(view.connectWithProfiles(1, 100000));
    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 10, kWaitMs);

    view.disconnect();
    const int rows = view.data().count();
    QTest::qWait(TestSupport::scaledMs(50));
    QVERIFY(view.data().count() >= rows);
    for (int row = 0; row < rows; ++row)
        QCOMPARE(view.data().force(row), (row + 1) * 1.5);
    QVERIFY(view.button("startButton")->isEnabled());
    QVERIFY(view.appBox()->isEnabled());
    QVERIFY(view.intervalBox()->isEnabled());
    QVERIFY(view.profileBox()->isEnabled());
}

// The program was killed while its test ran: the stand still moves when the
// program connects again, and is stopped before it is shown as ready.
void TestStandViewEndToEnd::connectionToARunningStandStopsItFirst()
{
    StandViewBench view;
    view.device().storeProfile('P', 1, "p1,M,1,2,3,4,D,N");
    view.device().setRunLength(100000);
    view.device().runUnasked('P', 1, 20);
    QVERIFY(view.device().isStreaming());
    bool movingAtReady = true;
    QByteArrayList wireAtReady;
    QObject::connect(&view.stand.controller, &HLStandController::ready, &view.tab, [&] {
        movingAtReady = view.device().isStreaming();
        for (const auto& received : view.device().receivedLines())
            wireAtReady << received.data;
    });
    view.tab.show();
    QVERIFY(view.connect());
    QVERIFY(!movingAtReady);
    QVERIFY(!wireAtReady.isEmpty());
    QCOMPARE(wireAtReady.first(), QByteArray("Stop()"));

    // It stays at rest, and the user hears nothing of the stop.
    const int sentLines = view.device().sentResults();
    QTest::qWait(TestSupport::scaledMs(100));
    QCOMPARE(view.device().sentResults(), sentLines);
    QVERIFY(!view.device().isStreaming());
    QVERIFY(view.boxes.requests.isEmpty());
    // Nothing of the stopped test entered the table.
    QCOMPARE(view.data().count(), 0);
}

// In the program the connection notice follows the stand's identity read, so
// the stand is ready, and the shown manual panel starting its transmission,
// before the saved program is chosen: that transmission must still stop.
void TestStandViewEndToEnd::noticeAfterTheFirstReadyStillRestoresTheProgram()
{
    StandViewBench view;
    view.device().setProfileCount(2);
    view.device().storeProfile('P', 1, "p1,M,1,2,3,4,D,N");
    view.device().storeProfile('P', 2, "p2,M,1,2,3,4,D,N");
    view.tab.show();
    QCOMPARE(view.context().currentApp().get(), App::Manual);
    const auto notice = QObject::connect(
        &view.stand.controller, &HLStandController::ready, &view.stand.controller,
        [&view] { view.bundle.connectionListener().onConnected(StandViewBench::standInfo()); },
        Qt::QueuedConnection);
    QVERIFY(view.stand.connect());
    QTRY_COMPARE_WITH_TIMEOUT(view.context().currentApp().get(), App::Peak, kWaitMs);
    QObject::disconnect(notice);

    QTRY_VERIFY_WITH_TIMEOUT(view.profileBox()->count() == 2 && view.profileBox()->isEnabled(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(view.stand.controller.state(), HLStandController::Ready, kWaitMs);
    QVERIFY(!view.device().isStreaming());
    QCOMPARE(view.intervalBox()->value(), 10);
}

void TestStandViewEndToEnd::enabledAndShownStates_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("running");
    for (int app : {0, 4})
        for (bool running : {false, true})
            QTest::addRow("%s %s", app == 4 ? "manual" : "program", running ? "running" : "idle")
                << app << running;
}

void TestStandViewEndToEnd::enabledAndShownStates()
{
    QFETCH(int, app);
    QFETCH(bool, running);
    StandViewBench view;
    view.tab.show();
    view.appBox()->setCurrentIndex(app);
    emit view.stand.controller.runningStateChanged(running);

    const bool manual = app == 4;
    QCOMPARE(view.button("startButton")->isEnabled(), !running);
    QCOMPARE(view.tab.iconActions().at(StartAction)->button()->isEnabled(), !running);
    QCOMPARE(view.appBox()->isEnabled(), !running);
    QCOMPARE(view.intervalBox()->isEnabled(), !running);
    for (const char* name : {"stopButton", "redButton"})
        QVERIFY(view.button(name)->isEnabled());
    for (int i : {StopAction, EmergencyAction, ResetAction, SetupAction, PdfAction, SaveAction,
                  LoadAction, ClearAction})
        QVERIFY(view.tab.iconActions().at(i)->button()->isEnabled());
    QWidget* row = view.tab.toolRow();
    QCOMPARE(view.tab.iconActions().at(EmergencyAction)->button()->isVisibleTo(row), manual);
    QCOMPARE(view.tab.iconActions().at(ResetAction)->button()->isVisibleTo(row), !manual);
    QCOMPARE(view.profileBox()->isVisibleTo(&view.tab), !manual);
    QCOMPARE(view.context().manualPanel()->isVisibleTo(&view.tab), manual);
}

void TestStandViewEndToEnd::screenshots()
{
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("set MORVANE_SCREENSHOT_DIR to write the screenshots");
    StandViewBench view;
    // As the window shows a page: its tool row above it.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view.tab.toolRow());
    layout->addWidget(&view.tab);
    view.tab.tabButton()->hide();
    window.resize(1300, 800);
    window.show();
    QVERIFY(view.connectWithProfiles(2, 60));
    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 30, kWaitMs);
    QTest::qWait(1200);  // a plot redraw and a scroll tick
    QVERIFY(window.grab().save(QDir(folder).filePath("stand-view-program-run.png")));
    QTRY_VERIFY_WITH_TIMEOUT(view.button("startButton")->isEnabled(), TestSupport::scaledMs(10000));

    view.appBox()->setCurrentIndex(4);
    QTRY_VERIFY_WITH_TIMEOUT(view.device().isStreaming(), kWaitMs);
    QTest::qWait(300);
    QVERIFY(window.grab().save(QDir(folder).filePath("stand-view-manual.png")));
    view.tab.toolRow()->setParent(&view.tab);
    view.tab.setParent(nullptr);
}

void TestStandViewEndToEnd::wheelTurnsOnlyTheBoxInHand_data()
{
    QTest::addColumn<bool>("application");  // else the profile
    QTest::newRow("application") << true;
    QTest::newRow("profile") << false;
}

// Scrolling the page over the program or the profile changes neither, nor
// what the stand is told; the box the user is in still turns.
void TestStandViewEndToEnd::wheelTurnsOnlyTheBoxInHand()
{
    QFETCH(bool, application);
    StandViewBench view;
    QVERIFY(view.connectWithProfiles(3, 0));
    QApplication::setActiveWindow(&view.tab);
    QVERIFY(QTest::qWaitForWindowActive(&view.tab));
    QTest::mouseClick(view.tab.findChild<QTableView*>()->viewport(), Qt::LeftButton);
    QComboBox* box = application ? view.appBox() : view.profileBox();
    const int index = box->currentIndex();
    const int notches = index == box->count() - 1 ? 1 : -1;  // towards another entry
    const int wireFrom = view.device().receivedLines().size();

    TestSupport::turnWheel(box, notches);
    QCOMPARE(box->currentIndex(), index);
    QVERIFY(!box->hasFocus());
    // Once the stand has a command asked after the wheel, it has all asked before.
    view.stand.controller.findHomePosition();
    QTRY_VERIFY_WITH_TIMEOUT(sent(view, "FindHomePos()"), kWaitMs);
    QList<QByteArray> wire;
    for (const auto& received : view.device().receivedLines().mid(wireFrom))
        if (!received.data.startsWith("GetEcho"))  // the keep-alive, whenever the line was quiet
            wire << received.data;
    QCOMPARE(wire, QList<QByteArray>{"FindHomePos()"});
    QCOMPARE(view.boxTexts(), QStringList());

    box->setFocus(Qt::TabFocusReason);
    TestSupport::turnWheel(box, notches);
    QCOMPARE(box->currentIndex(), index - notches);
}

QTEST_MAIN(TestStandViewEndToEnd)
#include "tst_standviewendtoend.moc"
