#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/measurement/stand/manual/DraftWidget.h"
#include "app/measurement/stand/manual/IntervalBoxWrapper.h"
#include "app/measurement/stand/manual/ManualAppExecutionController.h"
#include "app/shell/messages/MessageBoxManager.h"
#include "common/communication/engine/CommandEngine.h"
#include "tests/app/measurement/stand/ScriptedCleaner.h"
#include "tests/support/RecordingMessageBoxHandler.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ConnectedStandController.h"
#include "tests/app/measurement/stand/StandViewTestSettings.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using Ryn::Stand::HLStandController;
using Ryn::Stand::ManualAppExecutionController;

namespace {

// Manual mode over the real stand controller and a simulated stand on a
// pty, wired as the stand view wires it.
struct Fixture
{
    Fixture()
    {
        intervalBox.setRange(4, 10000);
        intervalBox.setValue(50);
        wrapper.setBox(&intervalBox);
        QObject::connect(&bench.controller, &HLStandController::resultReceived, &controller,
                         &ManualAppExecutionController::inputResult);
        QObject::connect(&bench.controller, &HLStandController::resultReceived, &panel,
                         &DraftWidget::inputResult);
        QObject::connect(&panel, &DraftWidget::parametersChanged, &controller,
                         &ManualAppExecutionController::onPosSpeedChanged);
    }

    bool connectAndShow()
    {
        if (!bench.connect())
            return false;
        bench.stand->clearReceived();
        panel.show();
        return listening();
    }

    bool listening()
    {
        return QTest::qWaitFor(
            [&] {
                return bench.controller.state() == HLStandController::ManualMode
                    && bench.controller.transmissionState() == HLStandController::Listening;
            },
            TestSupport::scaledMs(3000));
    }

    QList<QByteArray> wire(const QByteArray& prefix) const
    {
        QList<QByteArray> lines;
        for (const auto& line : bench.stand->receivedLines())
            if (line.data.startsWith(prefix))
                lines << line.data;
        return lines;
    }

    TestSupport::ConnectedStandController bench{patientStandTimings()};
    RecordingMessageBoxHandler boxes;
    Ryn::MessageBoxManager messages{boxes};
    QSpinBox intervalBox;
    Ryn::Stand::IntervalBoxWrapper wrapper;
    DraftWidget panel;
    ScriptedCleaner cleaner;
    ManualAppExecutionController controller{{bench.controller, messages, wrapper, panel, cleaner}};
};

} // namespace

class TestManualAppExecutionController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QSettings().clear(); }

    void showingStartsTransmissionAndHidingStopsIt();
    void readyWhileShownStartsTransmission();
    void aFailedStartIsToldOnceAndNotRepeated();
    void startWhileAFailedStreamEndsRecordsNothing();
    void recordingKeepsTransmissionWhileHidden();
    void startNeedsManualModeAndAValidForce();
    void startAsksTheCleanerFirst();
    void intervalChangeReachesTheStand();
    void intervalChangeWhileHiddenSendsNothing();
    void panelTargetReachesTheStand();
    void speedAloneNeverDrivesToAVoidTarget_data();
    void speedAloneNeverDrivesToAVoidTarget();
    void emergencyForceStopsAndResetDoesNothing();
    void stopHaltsAStandThatMayMove_data();
    void stopHaltsAStandThatMayMove();
    void programRunKeepsTheIntervalLocked();

private:
    QTemporaryDir m_settingsDir;
};

void TestManualAppExecutionController::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    useSettingsIn(m_settingsDir.path());
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
}

void TestManualAppExecutionController::showingStartsTransmissionAndHidingStopsIt()
{
    Fixture f;
    QVERIFY(f.connectAndShow());
    QCOMPARE(f.wire("SetSendingConfig"), QList<QByteArray>{"SetSendingConfig(fptm,50)"});
    QTRY_VERIFY(f.bench.stand->isStreaming());
    // The first result moves the target to the crosshead.
    QTRY_COMPARE(f.panel.findChild<QDoubleSpinBox*>("demandedPosSpinBox")->value(), 0.25);

    // Shown again while transmitting: nothing new is asked.
    f.controller.onWidgetShow();
    QCOMPARE(f.wire("StartSending").size(), 1);

    f.panel.hide();
    QTRY_COMPARE(f.bench.controller.state(), HLStandController::Ready);
    QVERIFY(!f.bench.stand->isStreaming());
    QCOMPARE(f.wire("StopSending").size(), 1);
}

void TestManualAppExecutionController::readyWhileShownStartsTransmission()
{
    Fixture f;
    f.panel.show();
    QVERIFY(f.bench.connect());  // the stand's first ready
    QVERIFY(f.listening());

    // Hidden: a ready starts nothing.
    f.panel.hide();
    QTRY_COMPARE(f.bench.controller.state(), HLStandController::Ready);
    f.bench.stand->clearReceived();
    QSignalSpy ready(&f.bench.controller, &HLStandController::ready);
    f.bench.controller.loadAppInfo(App::Peak);
    QVERIFY(ready.wait(TestSupport::scaledMs(3000)));
    QTest::qWait(TestSupport::scaledMs(100));
    QVERIFY(f.wire("StartSending").isEmpty());
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);
}

// A stand that answers nothing: the page's start fails, the user is told
// once, and the ready() that follows does not start it again for ever; the
// page asks again when it is shown again.
void TestManualAppExecutionController::aFailedStartIsToldOnceAndNotRepeated()
{
    Fixture f;
    QVERIFY(f.connectAndShow());
    f.panel.hide();
    QTRY_COMPARE(f.bench.controller.state(), HLStandController::Ready);
    f.bench.stand->setAnswering(false);
    f.bench.stand->clearReceived();
    QSignalSpy errors(&f.bench.controller, &HLStandController::error);
    QSignalSpy ready(&f.bench.controller, &HLStandController::ready);
    f.panel.show();
    QVERIFY(ready.wait(TestSupport::scaledMs(10000)));
    QCOMPARE(errors.size(), 1);
    const int writes = f.wire("SetSendingConfig").size();
    QVERIFY(writes > 0);
    // Two more reply times: a start asked again would have gone out.
    QTest::qWait(TestSupport::scaledMs(2000));
    QCOMPARE(f.wire("SetSendingConfig").size(), writes);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);

    f.bench.stand->setAnswering(true);
    f.panel.hide();
    f.panel.show();
    QVERIFY(f.listening());
}

// The stand streams yet loses every StartSending() answer: the start fails
// and the stream is stopped. Start pressed meanwhile records nothing, and
// Start is free once the stand is Ready.
void TestManualAppExecutionController::startWhileAFailedStreamEndsRecordsNothing()
{
    Fixture f;
    QVERIFY(f.connectAndShow());
    QTRY_VERIFY(!f.panel.findChild<QLineEdit*>("currentForc")->text().isEmpty());
    f.controller.requestStart();
    f.controller.requestStop();  // the question before a first start is asked
    f.panel.hide();
    QTRY_COMPARE(f.bench.controller.state(), HLStandController::Ready);
    for (int i = 0; i <= Common::Communication::CommandEngine::kDefaultResends; ++i)
        f.bench.stand->loseNextNamed("StartSending");
    f.bench.stand->delayNextNamed("StopSending", TestSupport::scaledMs(500));
    QSignalSpy ended(&f.bench.controller, &HLStandController::operationEnded);
    QSignalSpy state(&f.controller, &ManualAppExecutionController::stateChanged);
    f.panel.show();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), TestSupport::scaledMs(10000));
    QCOMPARE(ended.first().first().value<HLStandController::Operation>(),
             HLStandController::Operation::ManualStart);
    QCOMPARE(ended.first().last().value<HLStandController::Outcome>(),
             HLStandController::Refused);
    QCOMPARE(f.bench.controller.transmissionState(), HLStandController::StoppingTransmission);
    f.controller.requestStart();
    QVERIFY(state.isEmpty());
    QVERIFY(!f.controller.isRecording());
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
    QVERIFY(f.intervalBox.isEnabled());
}

void TestManualAppExecutionController::recordingKeepsTransmissionWhileHidden()
{
    Fixture f;
    QVERIFY(f.connectAndShow());
    QSignalSpy state(&f.controller, &ManualAppExecutionController::stateChanged);
    QTRY_VERIFY(f.panel.findChild<QLineEdit*>("currentForc")->text() != QString());
    f.controller.requestStart();
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), true);
    QVERIFY(!f.intervalBox.isEnabled());

    f.panel.hide();
    QTest::qWait(TestSupport::scaledMs(150));
    QVERIFY(f.bench.stand->isStreaming());
    QVERIFY(f.wire("StopSending").isEmpty());

    // Stop works in any state and only ends the recording.
    f.controller.requestStop();
    QCOMPARE(state.size(), 2);
    QCOMPARE(state.at(1).at(0).toBool(), false);
    QVERIFY(f.intervalBox.isEnabled());
    QVERIFY(f.bench.stand->isStreaming());
    f.controller.requestStop();
    QCOMPARE(state.size(), 3);
}

void TestManualAppExecutionController::startNeedsManualModeAndAValidForce()
{
    Fixture f;
    QSignalSpy state(&f.controller, &ManualAppExecutionController::stateChanged);
    QVERIFY(f.bench.connect());
    // Not in manual mode: nothing, not even the warning.
    f.controller.requestStart();
    QVERIFY(state.isEmpty());
    QVERIFY(f.boxes.requests.isEmpty());

    // Transmitting, but the stand reports no force.
    f.bench.stand->setStreamsRuns(false);
    f.panel.show();
    QVERIFY(f.listening());
    f.controller.requestStart();  // no result yet
    QCOMPARE(f.boxes.requests.size(), 1);
    QCOMPARE(f.boxes.requests.at(0).text, QStringLiteral("Force gauge not connected to a stand!"));
    QCOMPARE(f.cleaner.asked, 0);
    QVERIFY(state.isEmpty());

    QTRY_VERIFY(!f.panel.findChild<QLineEdit*>("currentForc")->text().isEmpty());
    f.panel.hide();
    QTRY_COMPARE(f.bench.controller.state(), HLStandController::Ready);
    f.bench.stand->sendLine("? N;1.00 mm;1.00 mm;100 ms");
    QTRY_COMPARE(f.panel.findChild<QLineEdit*>("currentForc")->text(), QStringLiteral("?"));
    f.panel.show();
    QVERIFY(f.listening());
    f.controller.requestStart();
    QCOMPARE(f.boxes.requests.size(), 2);
    QVERIFY(state.isEmpty());
}

void TestManualAppExecutionController::startAsksTheCleanerFirst()
{
    Fixture f;
    QVERIFY(f.connectAndShow());
    QTRY_VERIFY(!f.panel.findChild<QLineEdit*>("currentForc")->text().isEmpty());
    QSignalSpy state(&f.controller, &ManualAppExecutionController::stateChanged);

    f.cleaner.answer = false;
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 1);
    QVERIFY(state.isEmpty());
    QVERIFY(f.intervalBox.isEnabled());

    f.cleaner.answer = true;
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 2);
    QCOMPARE(state.size(), 1);
    // Whether a recording goes on over the run is the cleaner's to say, at
    // every Start.
    f.controller.requestStop();
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 3);
    QCOMPARE(state.size(), 3);
}

void TestManualAppExecutionController::intervalChangeReachesTheStand()
{
    Fixture f;
    QVERIFY(f.connectAndShow());
    QSignalSpy set(&f.bench.controller, &HLStandController::intervalSet);
    f.intervalBox.setValue(120);
    QVERIFY(!f.intervalBox.isEnabled());
    QVERIFY(set.wait(TestSupport::scaledMs(3000)));
    QVERIFY(f.intervalBox.isEnabled());
    QCOMPARE(f.bench.stand->sendingInterval(), 120u);
    QCOMPARE(f.wire("SetSendingConfig").last(), QByteArray("SetSendingConfig(fptm,120)"));

    // A change the stand refuses gives the box back too.
    f.bench.stand->replaceNext("SetSendingConfig(fptm,130)",
                               TestSupport::LineDeviceSimulator::Reply::lines({"E5 (No supply)"}));
    QSignalSpy errors(&f.bench.controller, &HLStandController::error);
    f.intervalBox.setValue(130);
    QVERIFY(!f.intervalBox.isEnabled());
    QVERIFY(errors.wait(TestSupport::scaledMs(3000)));
    QVERIFY(f.intervalBox.isEnabled());

    // So does one the stand never answers, once all its tries are spent.
    const int tries = Common::Communication::CommandEngine::kDefaultResends + 1;
    for (int i = 0; i < tries; ++i)
        f.bench.stand->replaceNext("SetSendingConfig(fptm,140)",
                                   TestSupport::LineDeviceSimulator::Reply::none());
    f.intervalBox.setValue(140);
    QVERIFY(!f.intervalBox.isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(f.wire("SetSendingConfig(fptm,140)").size(), tries,
                              TestSupport::scaledMs(3000) * tries);
    QTRY_VERIFY_WITH_TIMEOUT(f.intervalBox.isEnabled(), TestSupport::scaledMs(3000));
}

void TestManualAppExecutionController::intervalChangeWhileHiddenSendsNothing()
{
    Fixture f;
    QVERIFY(f.bench.connect());
    f.bench.stand->clearReceived();
    f.intervalBox.setValue(200);
    QVERIFY(f.intervalBox.isEnabled());

    // Shown, but the stand does not transmit yet: nothing to change, the box stays free.
    f.panel.show();
    f.intervalBox.setValue(210);
    QVERIFY(f.intervalBox.isEnabled());
    QVERIFY(f.listening());
    QCOMPARE(f.wire("SetSendingConfig"), QList<QByteArray>{"SetSendingConfig(fptm,200)"});
}

void TestManualAppExecutionController::panelTargetReachesTheStand()
{
    Fixture f;
    QVERIFY(f.connectAndShow());
    auto* target = f.panel.findChild<QSlider*>("demandedPosSlider");
    auto* speed = f.panel.findChild<QSlider*>("speedSlider");
    // The speed slider moved but not let go of: the target goes with the
    // speed the stand has.
    speed->setValue(50000);
    target->setValue(50000);
    emit target->sliderReleased();
    QTRY_COMPARE(f.bench.stand->positionArguments(), QByteArray("150,300"));
}

namespace {

// Enter on a value typed into one of the panel's boxes, as the user gives it.
void enterValue(DraftWidget& panel, const char* box, double value)
{
    auto* field = panel.findChild<QDoubleSpinBox*>(QLatin1String(box));
    field->setValue(value);
    QTest::keyClick(field, Qt::Key_Return);
}

double shownPlace(DraftWidget& panel)
{
    return panel.findChild<QLineEdit*>(QStringLiteral("currentPos"))->text().toDouble();
}

} // namespace

void TestManualAppExecutionController::speedAloneNeverDrivesToAVoidTarget_data()
{
    QTest::addColumn<QString>("event");
    // Whether a result has told the place before the speed is given.
    QTest::addColumn<bool>("placeKnown");
    // Whether the stand is known at rest once results come: homing goes on
    // after its answer, and its results show a crosshead on its way.
    QTest::addColumn<bool>("atRest");
    QTest::newRow("go to base position") << "home" << false << false;
    QTest::newRow("a program run") << "run" << false << true;
    QTest::newRow("a force stop") << "stop" << true << true;
    // The stand refuses the stop and homes on: its results show a crosshead
    // on its way, no place to keep.
    QTest::newRow("a refused stop while homing") << "refused stop" << true << false;
    // A target typed while the stop is on its way is not taken; the stop
    // pressed again voids it as the first did.
    QTest::newRow("a target typed during a refused stop, the stop pressed again")
        << "target, stop again" << true << false;
    // The stop is answered late; a target typed meanwhile is dropped by the
    // controller: the box gives it up, and a speed never takes it later.
    QTest::newRow("a target typed while the stop is on its way")
        << "target during stop" << true << true;
}

void TestManualAppExecutionController::speedAloneNeverDrivesToAVoidTarget()
{
    QFETCH(QString, event);
    QFETCH(bool, placeKnown);
    QFETCH(bool, atRest);
    Fixture f;
    f.bench.stand->storeProfile('P', 1, "one,M,1,2,3,4,D,N");
    QVERIFY(f.connectAndShow());
    QTRY_VERIFY(shownPlace(f.panel) > 0);
    enterValue(f.panel, "demandedPosSpinBox", 30);
    QTRY_COMPARE(f.bench.stand->positionArguments(), QByteArray("30,300"));

    if (event == QLatin1String("home")) {
        f.bench.controller.findHomePosition();
    } else if (event == QLatin1String("refused stop")
               || event == QLatin1String("target, stop again")) {
        f.bench.stand->setTravelMs(TestSupport::scaledMs(20000));
        f.bench.controller.findHomePosition();
        QTRY_COMPARE(f.bench.stand->movingFor(), QByteArray("FindHomePos"));
        f.bench.stand->refuseEveryNamed("Stop", "E2 (Wrong parameter)");
        const bool again = event != QLatin1String("refused stop");
        if (again)
            f.bench.stand->delayNextNamed("Stop", TestSupport::scaledMs(300));
        f.controller.requestEmergency();
        if (again) {
            enterValue(f.panel, "demandedPosSpinBox", 21);
            f.controller.requestEmergency();
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.state(), HLStandController::ManualMode,
                                  TestSupport::scaledMs(10000));
        QVERIFY(f.bench.controller.mayBeMoving());
        const int results = f.bench.stand->sentResults();
        QTRY_VERIFY(f.bench.stand->sentResults() >= results + 2);
    } else if (event == QLatin1String("stop") || event == QLatin1String("target during stop")) {
        const bool typed = event != QLatin1String("stop");
        if (typed)
            f.bench.stand->delayNextNamed("Stop", TestSupport::scaledMs(600));
        f.controller.requestEmergency();
        if (typed) {
            enterValue(f.panel, "demandedPosSpinBox", 150);
            QCOMPARE(f.bench.controller.state(), HLStandController::ForceStopping);
            QVERIFY(f.panel.findChild<QDoubleSpinBox*>("demandedPosSpinBox")->value() != 150.0);
        }
        QTRY_COMPARE(f.bench.controller.state(), HLStandController::ManualMode);
        // The stand streams on through a stop: results after it tell the place.
        QVERIFY(f.bench.stand->isStreaming());
        const int results = f.bench.stand->sentResults();
        QTRY_VERIFY(f.bench.stand->sentResults() >= results + 2);
    } else {
        f.panel.hide();
        QTRY_COMPARE(f.bench.controller.state(), HLStandController::Ready);
        f.bench.stand->setRunLength(3);
        f.bench.controller.start(App::Peak, 0, 100);
        QTRY_COMPARE(f.bench.controller.state(), HLStandController::ProfileMode);
        QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.state(), HLStandController::Ready,
                                  TestSupport::scaledMs(5000));
        f.panel.show();
    }
    const int from = f.bench.stand->receivedLines().size();
    auto positionsSince = [&] {
        QList<QByteArray> lines;
        const auto& received = f.bench.stand->receivedLines();
        for (int i = from; i < received.size(); ++i)
            if (received.at(i).data.startsWith("SetPosition"))
                lines << received.at(i).data;
        return lines;
    };
    if (!placeKnown) {
        // Where the crosshead is now is not known yet: a speed moves nothing.
        enterValue(f.panel, "demandedSpeedSpinBox", 200);
        const int results = f.bench.stand->sentResults();
        QTRY_VERIFY(f.bench.stand->sentResults() >= results + 2);
        QTRY_VERIFY(shownPlace(f.panel) > 0);
        QCOMPARE(positionsSince(), QList<QByteArray>());
    }

    if (!atRest) {
        // A place taken from a result while the stand may move is none to
        // keep: the speed waits for the next target.
        enterValue(f.panel, "demandedSpeedSpinBox", 150);
        const int results = f.bench.stand->sentResults();
        QTRY_VERIFY(f.bench.stand->sentResults() >= results + 2);
        QCOMPARE(positionsSince(), QList<QByteArray>());
        enterValue(f.panel, "demandedPosSpinBox", 40);
        QTRY_COMPARE(positionsSince().size(), 1);
        const QList<QByteArray> sent = f.bench.stand->positionArguments().split(',');
        QCOMPARE(sent.size(), 2);
        QVERIFY(qAbs(sent.at(0).toDouble() - 40.0) < 0.01);
        QVERIFY(qAbs(sent.at(1).toDouble() - 150.0) < 0.01);
        return;
    }
    // Once a result has told the place, a speed keeps the crosshead there.
    const double place = shownPlace(f.panel);
    QVERIFY(place > 0);
    enterValue(f.panel, "demandedSpeedSpinBox", 150);
    QTRY_COMPARE(positionsSince().size(), 1);
    const QList<QByteArray> sent = f.bench.stand->positionArguments().split(',');
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).toDouble(), place);
    QVERIFY(qAbs(sent.at(1).toDouble() - 150.0) < 0.01);
}

void TestManualAppExecutionController::emergencyForceStopsAndResetDoesNothing()
{
    Fixture f;
    QVERIFY(f.connectAndShow());
    f.controller.requestReset();
    QTest::qWait(TestSupport::scaledMs(100));
    QVERIFY(f.wire("Stop(").isEmpty());
    QVERIFY(f.wire("Reset").isEmpty());
    f.controller.requestEmergency();
    QCOMPARE(f.bench.controller.state(), HLStandController::ForceStopping);
    QTRY_COMPARE(f.wire("Stop()").size(), 1);
    // Manual mode goes on after the force stop.
    QTRY_COMPARE(f.bench.controller.state(), HLStandController::ManualMode);
}

void TestManualAppExecutionController::stopHaltsAStandThatMayMove_data()
{
    QTest::addColumn<bool>("target");  // one the stand is not seen to reach
    QTest::newRow("crosshead on its way") << true;
    QTest::newRow("no target") << false;
}

// Stop ends the recording; a crosshead still on its way is halted too.
void TestManualAppExecutionController::stopHaltsAStandThatMayMove()
{
    QFETCH(bool, target);
    Fixture f;
    QVERIFY(f.connectAndShow());
    if (target) {
        f.bench.controller.setPositionAndSpeed(250, 100);
        QTRY_COMPARE(f.bench.stand->positionArguments(), QByteArray("250,100"));
    }
    f.controller.requestStop();
    if (!target) {
        QTest::qWait(TestSupport::scaledMs(300));
        QVERIFY(f.wire("Stop(").isEmpty());
        return;
    }
    QTRY_COMPARE(f.wire("Stop("), QList<QByteArray>{"Stop()"});
    QVERIFY(f.listening());
    QVERIFY(!f.bench.controller.mayBeMoving());
}

void TestManualAppExecutionController::programRunKeepsTheIntervalLocked()
{
    Fixture f;
    QVERIFY(f.bench.connect());
    f.bench.stand->storeProfile('P', 1, "one,M,1,2,3,4,D,N");
    f.bench.stand->setStreamsRuns(false);
    // The program controls lock the shared box for a program run; its
    // interval report is not the manual panel's to answer.
    f.intervalBox.setEnabled(false);
    QSignalSpy set(&f.bench.controller, &HLStandController::intervalSet);
    f.bench.controller.start(App::Peak, 0, 100);
    QVERIFY(set.wait(TestSupport::scaledMs(3000)));
    QVERIFY(!f.intervalBox.isEnabled());
}

QTEST_MAIN(TestManualAppExecutionController)
#include "tst_manualappexecutioncontroller.moc"
