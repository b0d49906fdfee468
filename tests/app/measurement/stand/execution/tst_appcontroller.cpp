#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/communication/tasks/CommunicationRequest.h"
#include "app/communication/tasks/ExecError.h"
#include "app/measurement/stand/AppControls.h"
#include "app/measurement/stand/NewAppControls.h"
#include "app/measurement/stand/ProfileSavedSettings.h"
#include "app/measurement/stand/execution/AppController.h"
#include "app/stand/config/CurrentApp.h"
#include "app/stand/editors/IAppModelSettable.h"
#include "app/stand/programs/IAppModelUnion.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/data/plots/IClearable.h"
#include "tests/app/measurement/stand/ScriptedCleaner.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ConnectedStandController.h"
#include "tests/app/measurement/stand/StandViewTestSettings.h"

#include <QComboBox>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using Ryn::Stand::AppController;
using Ryn::Stand::HLStandController;
using Reply = TestSupport::LineDeviceSimulator::Reply;

namespace {

// How long the stand and the page may take to show a step.
const int kWaitMs = TestSupport::scaledMs(5000);

// The outcomes of the resets the controller tells, in order.
class ResetEnds : public QList<HLStandController::Outcome>
{
public:
    explicit ResetEnds(HLStandController& stand)
    {
        QObject::connect(&stand, &HLStandController::operationEnded, &m_guard,
                         [this](HLStandController::Operation op, HLStandController::Outcome o) {
                             if (op == HLStandController::Operation::Reset)
                                 append(o);
                         });
    }

private:
    QObject m_guard;
};

// The ids of the profiles shown, in order.
class RecordingView : public Ryn::Stand::IAppModelSettable
{
public:
    void setAppModel(const Ryn::Stand::IAppModelUnion& model) override
    {
        shown << Ryn::Stand::currentAppId(model);
    }
    QStringList shown;
};

Common::Communication::DeviceInfo standInfo()
{
    Common::Communication::DeviceInfo info;
    info.serialNumber = QStringLiteral("SN10042");
    info.model = QStringLiteral("XY-300");
    return info;
}

const QString kStandKey = QStringLiteral("XY-300 SN10042");

// Counts the clearings of the run.
struct CountingClearable : Common::IClearable
{
    void clear() override { ++cleared; }
    int cleared = 0;
};

// A stand with three Peak profiles, the controller over it with the stand
// view's real controls.
struct Fixture
{
    Fixture()
    {
        bench.stand->setProfileCount(3);
        bench.stand->storeProfile('P', 1, "one,M,1,2,3,4,D,N");
        bench.stand->storeProfile('P', 2, "two,M,1,2,3,4,D,N");
        bench.stand->storeProfile('P', 3, "three,M,1,2,3,4,D,N");
    }

    bool connect()
    {
        if (!bench.connect())
            return false;
        bench.stand->clearReceived();
        return true;
    }

    // Request lines that begin with `prefix`.
    QList<QByteArray> wire(const QByteArray& prefix) const
    {
        QList<QByteArray> lines;
        for (const auto& line : bench.stand->receivedLines())
            if (line.data.startsWith(prefix))
                lines << line.data;
        return lines;
    }

    // The next ready of the stand controller, after `request`.
    template<typename F>
    bool readyAfter(F request)
    {
        QSignalSpy ready(&bench.controller, &HLStandController::ready);
        request();
        return ready.wait(TestSupport::scaledMs(3000));
    }

    // Shown, with the program's profiles listed and the remembered one shown
    // or given up.
    bool showAndSettle()
    {
        controller.onWidgetShow();
        return settled();
    }

    // A run of Peak profile 1 at 20 ms, stopped after a few results: the
    // stand holds it paused. `times` gathers the stand's clock of each result.
    // Connected and shown, Peak profile 1 at 20 ms chosen, the stand's runs
    // long enough to last until they are stopped.
    bool readyForLongRuns()
    {
        bench.stand->setRunLength(100000);
        if (!connect())
            return false;
        controller.onConnection(standInfo());
        if (!showAndSettle())
            return false;
        widget.intervalBox()->setValue(20);
        return true;
    }

    bool pauseARun()
    {
        if (!readyForLongRuns())
            return false;
        gatherTimes();
        controller.requestStart();
        const auto running = [&] {
            return bench.controller.runState() == HLStandController::Running && times.size() >= 3;
        };
        if (!QTest::qWaitFor(running, kWaitMs))
            return false;
        controller.requestStop();
        return QTest::qWaitFor(
            [&] {
                return bench.controller.isPaused()
                    && bench.controller.state() == HLStandController::Ready
                    && widget.profileBox()->isEnabled();
            },
            TestSupport::scaledMs(5000));
    }

    void gatherTimes()
    {
        QObject::connect(&bench.controller, &HLStandController::resultReceived, &widget,
                         [this](const Ryn::Communication::Stand::StandResult& r) {
                             times << r.timeMs;
                         });
    }

    // The link drops and is made again, with the shell's notices; the page
    // shows the program's profiles again.
    bool reconnect()
    {
        bench.comm.run([&] { bench.device->engineTarget()->dropLink(); });
        if (!QTest::qWaitFor([&] { return bench.controller.state() == HLStandController::None; },
                             TestSupport::scaledMs(5000)))
            return false;
        controller.onDisconnected();
        if (!connect())
            return false;
        controller.onConnection(standInfo());
        return showAndSettle();
    }

    // Manual mode: the stand streams and drives to a target; then back.
    bool moveByHand()
    {
        bench.controller.startManual(20);
        const auto listening = [&] {
            return bench.controller.transmissionState() == HLStandController::Listening
                && bench.stand->isStreaming();
        };
        if (!QTest::qWaitFor(listening, kWaitMs))
            return false;
        bench.controller.setPositionAndSpeed(12.5, 100);
        if (!QTest::qWaitFor([&] { return bench.stand->positionArguments() == "12.5,100"; },
                             TestSupport::scaledMs(5000)))
            return false;
        bench.controller.stopManual();
        return settled();
    }

    // The stand's start sequence of a profile ("P,2)") at 20 ms, a new run
    // (from the stand's travel zero) or the paused one resumed.
    static QList<QByteArray> startWire(const QByteArray& profile, bool newRun)
    {
        QList<QByteArray> wire{"GetForce()", "SetActiveProfile(" + profile,
                               "SetSendingConfig(frtm,20)", "StartAndSend()"};
        if (newRun)
            wire.insert(3, "ResetTravelDistance()");
        return wire;
    }

    bool settled()
    {
        return QTest::qWaitFor(
            [&] {
                return widget.profileBox()->isEnabled()
                    && bench.controller.state() == HLStandController::Ready;
            },
            TestSupport::scaledMs(5000));
    }

    TestSupport::ConnectedStandController bench{patientStandTimings()};
    AppControls widget;
    Ryn::Stand::CurrentApp current{App::Peak};
    RecordingView view;
    Ryn::Stand::ProfileSavedSettings saved;
    ScriptedCleaner cleaner;
    CountingClearable run;
    QList<qint32> times;
    AppController controller{{current, view, bench.controller, saved, cleaner, run},
                             new Ryn::Stand::NewAppControls(widget)};
};

} // namespace

class TestAppController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QSettings().clear(); }

    void startsHiddenWithAnEmptyDisabledList();
    void showingListsTheProgramAndShowsTheRememberedProfile();
    void rememberedProfilePastTheListSelectsTheFirst();
    void profileTheCacheCannotTakeIsAskedOnce_data();
    void profileTheCacheCannotTakeIsAskedOnce();
    void errorWhileShownReenablesWithoutReloading();
    void startAndResetWithoutProfileDoNothing();
    void resetOnAListWhoseReadFailedReadsIt();
    void startClearsStartsAndSavesTheChoice();
    void startAfterFileLoadAsksOnceAndRefusalKeepsTheMark();
    void pausedProgramResumesWithoutQuestion();
    void anotherChoiceAfterAPauseIsANewRun_data();
    void anotherChoiceAfterAPauseIsANewRun();
    void pausedRunTheStandWouldNotEndStaysTheOne_data();
    void pausedRunTheStandWouldNotEndStaysTheOne();
    void runTheControllerCannotRuleOutIsEndedFirst_data();
    void runTheControllerCannotRuleOutIsEndedFirst();
    void runningLocksProfileAndInterval();
    void forceStopDuringTheNewRunsResetStartsNothing_data();
    void forceStopDuringTheNewRunsResetStartsNothing();
    void runEndedAsItsStopWentOutIsNoPause();
    void stopTestHaltsAStandLeftMovingByHand();
    void startWaitsForAResetTheStandConfirmed_data();
    void startWaitsForAResetTheStandConfirmed();
    void resetDuringARunFreesThePage_data();
    void resetDuringARunFreesThePage();
    void startPressedAgainWhileAResumeStartsIsThatRun();
    void startPressedDuringAResetWaitsForIt_data();
    void startPressedWhileTheStandIsBusyKeepsTheRows_data();
    void startPressedWhileTheStandIsBusyKeepsTheRows();
    void startPressedDuringAResetWaitsForIt();
    void startEndsAStreamTheStandWouldNotEnd_data();
    void startEndsAStreamTheStandWouldNotEnd();
    void startReadsAProfileWhoseReadTheBusyStandDropped();

private:
    QTemporaryDir m_settingsDir;
};

void TestAppController::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    useSettingsIn(m_settingsDir.path());
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
}

void TestAppController::startsHiddenWithAnEmptyDisabledList()
{
    Fixture f;
    QVERIFY(f.connect());
    QCOMPARE(f.widget.profileBox()->count(), 0);
    QVERIFY(!f.widget.profileBox()->isEnabled());
    // Hidden: a ready asks the stand for nothing.
    QVERIFY(f.readyAfter([&] { f.bench.controller.loadAppInfo(App::Cycle); }));
    QVERIFY(f.wire("GetProfileCnt(P").isEmpty());
    QVERIFY(f.wire("GetProfile(").isEmpty());
}

void TestAppController::showingListsTheProgramAndShowsTheRememberedProfile()
{
    Fixture f;
    f.saved.save(kStandKey, App::Peak, 1, 100);
    f.saved.load(kStandKey);
    f.controller.loadDefaultVals();
    QCOMPARE(f.widget.intervalBox()->value(), 100);
    QVERIFY(f.connect());

    QVERIFY(f.showAndSettle());
    QCOMPARE(f.widget.profileBox()->count(), 3);
    QCOMPARE(f.widget.profileBox()->currentIndex(), 1);
    QCOMPARE(f.view.shown, QStringList{QStringLiteral("two")});
    // Filling the list selected profile 0 on the way; it was never asked for.
    QCOMPARE(f.wire("GetProfile("), (QList<QByteArray>{"GetProfile(P,2)"}));

    // Once cached, showing again asks the stand for nothing.
    f.controller.onWidgetHide();
    f.bench.stand->clearReceived();
    f.controller.onWidgetShow();
    QCOMPARE(f.view.shown, (QStringList{QStringLiteral("two"), QStringLiteral("two")}));
    QVERIFY(f.widget.profileBox()->isEnabled());
    QVERIFY(f.bench.stand->receivedLines().isEmpty());

    // The user's pick is remembered for the next listing.
    f.widget.profileBox()->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(f.view.shown.size(), 3, kWaitMs);
    QCOMPARE(f.view.shown.last(), QStringLiteral("three"));
    f.controller.onAppChanged(false);
    QCOMPARE(f.widget.profileBox()->currentIndex(), 2);
    QCOMPARE(f.view.shown.last(), QStringLiteral("three"));
}

void TestAppController::rememberedProfilePastTheListSelectsTheFirst()
{
    Fixture f;
    f.saved.save(kStandKey, App::Peak, 3, 250);
    f.saved.load(kStandKey);
    f.controller.loadDefaultVals();
    QVERIFY(f.connect());
    QVERIFY(f.showAndSettle());
    QCOMPARE(f.widget.profileBox()->count(), 3);
    QCOMPARE(f.widget.profileBox()->currentIndex(), 0);
    QCOMPARE(f.view.shown, QStringList{QStringLiteral("one")});
}

void TestAppController::profileTheCacheCannotTakeIsAskedOnce_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("fields");
    QTest::newRow("reply the cache cannot parse") << 4 << QByteArray("five,M,x,y,z,w,D,N");
    QTest::newRow("index past the cache's slots") << 55 << QByteArray("fifty-six,M,1,2,3,4,D,N");
}

void TestAppController::profileTheCacheCannotTakeIsAskedOnce()
{
    QFETCH(int, index);
    QFETCH(QByteArray, fields);
    Fixture f;
    f.bench.stand->setProfileCount(61);
    f.bench.stand->storeProfile('P', index + 1, fields);
    const QByteArray read = "GetProfile(P," + QByteArray::number(index + 1) + ")";
    f.saved.save(kStandKey, App::Peak, index, 250);
    f.saved.load(kStandKey);
    f.controller.loadDefaultVals();
    QVERIFY(f.connect());
    QSignalSpy errors(&f.bench.controller, &HLStandController::error);

    // Asked once; the following ready gives the choice back without showing it.
    QVERIFY(f.showAndSettle());
    QVERIFY(!f.bench.controller.profileExists(App::Peak, index));
    QCOMPARE(f.widget.profileBox()->currentIndex(), index);
    QCOMPARE(f.wire(read).size(), 1);
    QTest::qWait(TestSupport::scaledMs(300));
    QCOMPARE(f.wire("GetProfile(").size(), 1);
    QVERIFY(f.view.shown.isEmpty());
    QVERIFY(errors.isEmpty());

    // Another ready (here after making a profile active) asks nothing.
    QVERIFY(f.readyAfter([&] { f.bench.controller.reset(App::Peak, 0); }));
    QTest::qWait(TestSupport::scaledMs(100));
    QCOMPARE(f.wire("GetProfile(").size(), 1);
    QVERIFY(f.widget.profileBox()->isEnabled());

    // The user picking it asks again, once.
    f.widget.profileBox()->setCurrentIndex(0);
    QTRY_COMPARE_WITH_TIMEOUT(f.view.shown, QStringList{QStringLiteral("one")}, kWaitMs);
    QVERIFY(f.settled());
    f.widget.profileBox()->setCurrentIndex(index);
    QTRY_COMPARE_WITH_TIMEOUT(f.wire(read).size(), 2, kWaitMs);
    QVERIFY(f.settled());
    QTest::qWait(TestSupport::scaledMs(200));
    QCOMPARE(f.wire(read).size(), 2);

    // So does a program change.
    f.controller.onAppChanged(false);
    QTRY_COMPARE_WITH_TIMEOUT(f.wire(read).size(), 3, kWaitMs);
    QVERIFY(f.settled());

    // And the stand connecting again.
    f.controller.onConnection(standInfo());
    QVERIFY(f.readyAfter([&] { f.bench.controller.reset(App::Peak, 0); }));
    QTRY_COMPARE_WITH_TIMEOUT(f.wire(read).size(), 4, kWaitMs);
    QVERIFY(f.settled());
    QTest::qWait(TestSupport::scaledMs(200));
    QCOMPARE(f.wire(read).size(), 4);
    QCOMPARE(f.view.shown, QStringList{QStringLiteral("one")});
}

void TestAppController::errorWhileShownReenablesWithoutReloading()
{
    Fixture f;
    QVERIFY(f.connect());
    f.bench.stand->replaceNext("GetProfile(P,1)", Reply::lines({"E5 (No supply)"}));
    QSignalSpy errors(&f.bench.controller, &HLStandController::error);
    QVERIFY(f.showAndSettle());
    QCOMPARE(errors.size(), 1);
    QTest::qWait(TestSupport::scaledMs(200));
    QCOMPARE(f.wire("GetProfile(").size(), 1);
    QVERIFY(f.view.shown.isEmpty());
    QCOMPARE(f.widget.profileBox()->count(), 3);

    // A later ready reads it again.
    QVERIFY(f.readyAfter([&] { f.bench.controller.loadAppInfo(App::Cycle); }));
    QTRY_COMPARE_WITH_TIMEOUT(f.view.shown, QStringList{QStringLiteral("one")}, kWaitMs);
    QCOMPARE(f.wire("GetProfile(").size(), 2);
}

void TestAppController::startAndResetWithoutProfileDoNothing()
{
    Fixture f;
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    QCOMPARE(f.widget.profileBox()->currentIndex(), -1);

    f.controller.requestStart();
    f.controller.requestReset();
    QTest::qWait(TestSupport::scaledMs(200));
    QCOMPARE(f.cleaner.asked, 0);
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);
    QVERIFY(f.bench.stand->receivedLines().isEmpty());
    QVERIFY(!QSettings().contains(QStringLiteral("Stand profiles/") + kStandKey));
}

// The list's read failed while the page was shown: the list is empty and
// free. Reset then has no profile to make active; the press reads the list
// (as Start does), so that it is not lost without a word.
void TestAppController::resetOnAListWhoseReadFailedReadsIt()
{
    Fixture f;
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    f.bench.stand->replaceNext("GetProfileCnt(P)", Reply::lines({"E5 (No supply)"}));
    QSignalSpy errors(&f.bench.controller, &HLStandController::error);
    QVERIFY(f.showAndSettle());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(f.widget.profileBox()->currentIndex(), -1);
    QCOMPARE(f.wire("GetProfileCnt(P)").size(), 1);

    f.controller.requestReset();
    QTRY_COMPARE_WITH_TIMEOUT(f.widget.profileBox()->count(), 3, kWaitMs);
    QCOMPARE(f.wire("GetProfileCnt(P)").size(), 2);
    QVERIFY(f.wire("Reset()").isEmpty());
}

void TestAppController::startClearsStartsAndSavesTheChoice()
{
    Fixture f;
    QVERIFY(f.connect());
    f.current.set(App::Cycle);
    f.bench.stand->storeProfile('C', 3, "c3,M,1,2,3,4,D,N");
    QVERIFY(f.showAndSettle());
    f.widget.profileBox()->setCurrentIndex(2);
    f.widget.intervalBox()->setValue(100);
    QVERIFY(f.showAndSettle());

    // Without a known stand nothing is sent and nothing saved.
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 1);
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);

    // The stand's notice: the list is read again at the next ready.
    f.controller.onConnection(standInfo());
    QCOMPARE(f.widget.profileBox()->count(), 0);
    QVERIFY(f.readyAfter([&] { f.bench.controller.loadAppInfo(App::Peak); }));
    QVERIFY(f.showAndSettle());
    QCOMPARE(f.widget.profileBox()->currentIndex(), 2);
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 2);
    QCOMPARE(f.bench.controller.state(), HLStandController::ProfileMode);
    QTRY_VERIFY_WITH_TIMEOUT(!f.wire("StartAndSend").isEmpty(), kWaitMs);
    QCOMPARE(f.bench.stand->activeProfile(), qMakePair('C', 3));
    QCOMPARE(f.bench.stand->sendingInterval(), 100u);
    QCOMPARE(QSettings().value(QStringLiteral("Stand profiles/") + kStandKey).toString(),
             QStringLiteral("Cycle;2;100"));

    // Refused: nothing is started.
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running, kWaitMs);
    f.controller.requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.state(), HLStandController::Ready, kWaitMs);
    f.current.set(App::Peak);
    f.cleaner.answer = false;
    f.bench.stand->clearReceived();
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 3);
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);
    QVERIFY(f.wire("StartAndSend").isEmpty());
}

void TestAppController::startAfterFileLoadAsksOnceAndRefusalKeepsTheMark()
{
    Fixture f;
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    QVERIFY(f.showAndSettle());
    f.controller.markDataLoaded();

    f.cleaner.answer = false;
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 1);
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 2);
    QCOMPARE(f.run.cleared, 0);
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);

    // Accepted: one question for the file's results and the new run.
    f.cleaner.answer = true;
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 3);
    // Cleared as the run starts, once the stand has ended any run it held.
    QCOMPARE(f.run.cleared, 0);
    QTRY_COMPARE_WITH_TIMEOUT(f.run.cleared, 1, kWaitMs);
    QCOMPARE(f.bench.controller.state(), HLStandController::ProfileMode);
}

void TestAppController::pausedProgramResumesWithoutQuestion()
{
    Fixture f;
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    QVERIFY(f.showAndSettle());
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 1);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running, kWaitMs);
    f.controller.requestStop();
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.isPaused(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.state(), HLStandController::Ready, kWaitMs);

    // The same program resumes and keeps its results.
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 1);
    QCOMPARE(f.bench.controller.state(), HLStandController::ProfileMode);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running, kWaitMs);
    f.controller.requestStop();
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.isPaused(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.state(), HLStandController::Ready, kWaitMs);

    // Another program asks first.
    f.current.set(App::Cycle);
    f.cleaner.answer = false;
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 2);
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);
}

void TestAppController::anotherChoiceAfterAPauseIsANewRun_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("fileLoaded");
    QTest::addColumn<bool>("newRun");
    QTest::newRow("the paused profile resumes") << int(App::Peak) << 0 << false << false;
    QTest::newRow("another profile") << int(App::Peak) << 1 << false << true;
    QTest::newRow("another program") << int(App::Cycle) << 0 << false << true;
    // The file took the paused run's place on the page.
    QTest::newRow("the paused profile after a loaded file") << int(App::Peak) << 0 << true << true;
}

void TestAppController::anotherChoiceAfterAPauseIsANewRun()
{
    QFETCH(int, app);
    QFETCH(int, profile);
    QFETCH(bool, fileLoaded);
    QFETCH(bool, newRun);
    Fixture f;
    QVERIFY(f.pauseARun());
    const qint32 pausedAt = f.times.last();
    const int cleared = f.run.cleared;

    f.widget.profileBox()->setCurrentIndex(profile);
    QVERIFY(f.settled());
    f.current.set(App(app));
    if (fileLoaded)
        f.controller.markDataLoaded();
    f.bench.stand->clearReceived();
    if (newRun) {
        // A new run asks the clear question first; a refusal keeps the paused run.
        f.cleaner.answer = false;
        f.controller.requestStart();
        QCOMPARE(f.cleaner.asked, 2);
        QVERIFY(f.bench.controller.isPaused());
        QCOMPARE(f.bench.controller.state(), HLStandController::Ready);
        f.cleaner.answer = true;
    }

    f.times.clear();
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, newRun ? 3 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running
                && !f.times.isEmpty(), kWaitMs);
    // The stand runs what the page shows: a new run ends the paused one on the
    // stand before it starts, and begins at the stand's time zero; the resumed
    // run goes on where it stopped.
    const QByteArray chosen = QByteArray(App(app) == App::Peak ? "P," : "C,")
        + QByteArray::number(profile + 1) + ")";
    const QList<QByteArray> end{"SetActiveProfile(" + chosen, "Reset()"};
    // The other program's profile was never read: it is, before the run uses it.
    const QList<QByteArray> read{"GetProfile(" + chosen};
    QCOMPARE(f.wire(""), (newRun ? end : QList<QByteArray>())
                 + (App(app) == App::Peak ? QList<QByteArray>() : read)
                 + Fixture::startWire(chosen, newRun));
    QCOMPARE(f.times.first(), newRun ? 100 : pausedAt + 100);
    QCOMPARE(f.run.cleared - cleared, newRun ? 1 : 0);
}

void TestAppController::pausedRunTheStandWouldNotEndStaysTheOne_data()
{
    QTest::addColumn<QByteArray>("refused");  // every attempt
    QTest::addColumn<int>("nextProfile");
    QTest::addColumn<bool>("newRun");
    const QByteArray reset = "Reset()";
    QTest::newRow("reset refused, the new profile again ends it first") << reset << 1 << true;
    QTest::newRow("reset refused, the paused profile resumes") << reset << 0 << false;
    // Nothing follows the refusal: Reset() would move the crosshead.
    const QByteArray profile = "SetActiveProfile(P,2)";
    QTest::newRow("profile refused, the new profile again ends it first") << profile << 1 << true;
    QTest::newRow("profile refused, the paused profile resumes") << profile << 0 << false;
}

void TestAppController::pausedRunTheStandWouldNotEndStaysTheOne()
{
    QFETCH(QByteArray, refused);
    QFETCH(int, nextProfile);
    QFETCH(bool, newRun);
    Fixture f;
    QVERIFY(f.pauseARun());
    const qint32 pausedAt = f.times.last();
    const int cleared = f.run.cleared;
    f.widget.profileBox()->setCurrentIndex(1);
    QVERIFY(f.settled());
    f.bench.stand->clearReceived();
    // Sent again after each E2 until the attempts run out.
    QList<QByteArray> refusedWire;
    if (refused != "SetActiveProfile(P,2)")
        refusedWire << "SetActiveProfile(P,2)";
    for (int i = 0; i <= Ryn::CommunicationRequest::kDefaultMaxAttempts; ++i) {
        f.bench.stand->replaceNext(refused, Reply::lines({"E2 (Wrong parameter)"}));
        refusedWire << refused;
    }
    QSignalSpy errors(&f.bench.controller, &HLStandController::error);

    // Nothing is started and the page keeps the paused run's results.
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 2);
    QTRY_VERIFY_WITH_TIMEOUT(
        errors.size() == 1 && f.bench.controller.state() == HLStandController::Ready, kWaitMs);
    QCOMPARE(Ryn::Communication::Stand::ExecError::fromVariant(errors.first().first()).code,
             qint32(HLStandController::ResetError));
    QCOMPARE(f.wire(""), refusedWire);
    QVERIFY(f.bench.controller.isPaused());
    QCOMPARE(f.run.cleared, cleared);
    QTRY_VERIFY_WITH_TIMEOUT(f.widget.profileBox()->isEnabled(), kWaitMs);

    // The stand still holds that run.
    f.widget.profileBox()->setCurrentIndex(nextProfile);
    QVERIFY(f.settled());
    f.bench.stand->clearReceived();
    f.times.clear();
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, newRun ? 3 : 2);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running
                && !f.times.isEmpty(), kWaitMs);
    const QByteArray chosen = "P," + QByteArray::number(nextProfile + 1) + ")";
    const QList<QByteArray> end{"SetActiveProfile(" + chosen, "Reset()"};
    QCOMPARE(f.wire(""), (newRun ? end : QList<QByteArray>()) + Fixture::startWire(chosen, newRun));
    QCOMPARE(f.times.first(), newRun ? 100 : pausedAt + 100);
    QCOMPARE(f.run.cleared - cleared, newRun ? 1 : 0);
}

void TestAppController::runTheControllerCannotRuleOutIsEndedFirst_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("paused, then the link dropped and made again") << "reconnection";
    QTest::newRow("paused, then a manual move") << "manual";
    QTest::newRow("left running, stopped by the connection's opening stop") << "left running";
}

void TestAppController::runTheControllerCannotRuleOutIsEndedFirst()
{
    QFETCH(QString, before);
    Fixture f;
    if (before == QLatin1String("left running")) {
        f.bench.stand->setRunLength(100000);
        f.bench.stand->runUnasked('P', 1, 20);
        QTRY_VERIFY_WITH_TIMEOUT(f.bench.stand->sentResults() >= 3, kWaitMs);
        QVERIFY(f.connect());
        f.controller.onConnection(standInfo());
        QVERIFY(f.showAndSettle());
        f.widget.intervalBox()->setValue(20);
        f.gatherTimes();
    } else {
        QVERIFY(f.pauseARun());
        QVERIFY(before == QLatin1String("manual") ? f.moveByHand() : f.reconnect());
    }
    // The stand holds a paused run that this connection's controller has not seen.
    QVERIFY(f.bench.stand->isPaused());
    QVERIFY(!f.bench.controller.isPaused());
    const int asked = f.cleaner.asked;
    const int cleared = f.run.cleared;
    f.bench.stand->clearReceived();
    f.times.clear();

    // The first program start ends that run, then starts anew from the
    // stand's time zero.
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, asked + 1);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running
                && !f.times.isEmpty(), kWaitMs);
    QCOMPARE(f.wire(""), (QList<QByteArray>{"SetActiveProfile(P,1)", "Reset()"})
                             + Fixture::startWire("P,1)", true));
    QCOMPARE(f.times.first(), 100);
    QCOMPARE(f.run.cleared - cleared, 1);

    // The run it started and paused is known again: it resumes.
    QTRY_VERIFY_WITH_TIMEOUT(f.times.size() >= 2, kWaitMs);
    f.controller.requestStop();
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.isPaused() && f.widget.profileBox()->isEnabled(),
                             kWaitMs);
    const qint32 pausedAt = f.times.last();
    f.bench.stand->clearReceived();
    f.times.clear();
    f.controller.requestStart();
    QTRY_VERIFY_WITH_TIMEOUT(!f.times.isEmpty(), kWaitMs);
    QCOMPARE(f.wire(""), Fixture::startWire("P,1)", false));
    QCOMPARE(f.times.first(), pausedAt + 100);
    QCOMPARE(f.cleaner.asked, asked + 1);
}

void TestAppController::runningLocksProfileAndInterval()
{
    Fixture f;
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    QVERIFY(f.showAndSettle());
    // The first start of a connection ends any run the stand holds, then
    // starts: the start locks them.
    QSignalSpy running(&f.bench.controller, &HLStandController::runningStateChanged);
    f.controller.requestStart();
    QTRY_COMPARE_WITH_TIMEOUT(running.size(), 1, kWaitMs);
    QVERIFY(running.first().first().toBool());
    QVERIFY(!f.widget.profileBox()->isEnabled());
    QVERIFY(!f.widget.intervalBox()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running, kWaitMs);
    // The page left for another and shown again during the run: still locked.
    f.controller.onWidgetHide();
    f.controller.onWidgetShow();
    QVERIFY(!f.widget.profileBox()->isEnabled());
    f.controller.requestStop();
    QTRY_VERIFY_WITH_TIMEOUT(f.widget.profileBox()->isEnabled(), kWaitMs);
    QVERIFY(f.widget.intervalBox()->isEnabled());

    // A program that runs when the stand goes: everything is released.
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.state(), HLStandController::Ready, kWaitMs);
    f.controller.requestStart();
    QVERIFY(!f.widget.intervalBox()->isEnabled());
    f.bench.controller.onDisconnected();
    f.controller.onDisconnected();
    QVERIFY(f.widget.profileBox()->isEnabled());
    QVERIFY(f.widget.intervalBox()->isEnabled());
    // Without a stand, a start sends nothing.
    f.controller.requestStart();
    QCOMPARE(f.bench.controller.state(), HLStandController::None);
}

void TestAppController::forceStopDuringTheNewRunsResetStartsNothing_data()
{
    QTest::addColumn<QByteArray>("held");  // answered late, the force stop comes meanwhile
    QTest::addColumn<QList<QByteArray>>("wire");
    // The late answer the stop takes for the one it owes is settled by its echo.
    QTest::newRow("while the profile is made active")
        << QByteArray("SetActiveProfile(P,2)")
        << QList<QByteArray>{"SetActiveProfile(P,2)", "Stop()", "GetEcho()"};
    QTest::newRow("while the stand resets")
        << QByteArray("Reset()")
        << QList<QByteArray>{"SetActiveProfile(P,2)", "Reset()", "Stop()", "GetEcho()"};
}

// A new run after a pause waits for the stand to end the paused one; an
// emergency stop meanwhile drops it: the stand is not started.
void TestAppController::forceStopDuringTheNewRunsResetStartsNothing()
{
    QFETCH(QByteArray, held);
    QFETCH(QList<QByteArray>, wire);
    Fixture f;
    QVERIFY(f.pauseARun());
    const int cleared = f.run.cleared;
    f.widget.profileBox()->setCurrentIndex(1);
    QVERIFY(f.settled());
    f.bench.stand->clearReceived();
    f.bench.stand->replaceNext(held, Reply::lines({"OK"}, TestSupport::scaledMs(300)));

    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, 2);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire("").contains(held), kWaitMs);
    f.bench.controller.forceStop();
    QTRY_VERIFY_WITH_TIMEOUT(f.wire("").contains("Stop()"), kWaitMs);
    QVERIFY(f.settled());
    // Whatever the late answers bring, nothing more goes out.
    QTest::qWait(TestSupport::scaledMs(500));
    QCOMPARE(f.wire(""), wire);
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);
    QVERIFY(!f.bench.stand->isStreaming());
    QCOMPARE(f.run.cleared, cleared);
    QVERIFY(f.widget.intervalBox()->isEnabled());
}

// The stand ends the run as its stop goes out (its end comes before the
// stop's answer): the next start is a new run, asked about and begun anew.
void TestAppController::runEndedAsItsStopWentOutIsNoPause()
{
    Fixture f;
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    QVERIFY(f.showAndSettle());
    f.widget.intervalBox()->setValue(20);
    f.controller.requestStart();
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running, kWaitMs);
    f.bench.stand->replaceNext("Stop()", Reply::lines({"TEST END", "OK"}));
    f.controller.requestStop();
    QVERIFY(f.settled());
    QVERIFY(!f.bench.controller.isPaused());
    const int asked = f.cleaner.asked;
    f.bench.stand->clearReceived();

    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, asked + 1);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running, kWaitMs);
    QCOMPARE(f.wire(""), (QList<QByteArray>{"SetActiveProfile(P,1)", "Reset()"})
                             + Fixture::startWire("P,1)", true));
}

// Manual mode left while the crosshead drives to its target, the program
// page shown: the status does not say Ready, and Stop test halts the stand.
void TestAppController::stopTestHaltsAStandLeftMovingByHand()
{
    Fixture f;
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    QVERIFY(f.showAndSettle());
    f.bench.controller.startManual(20);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.stand->isStreaming(), kWaitMs);
    // Far beyond where the stream shows the crosshead during the test.
    f.bench.controller.setPositionAndSpeed(250, 100);
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.stand->positionArguments(), QByteArray("250,100"), kWaitMs);
    f.bench.controller.stopManual();
    QVERIFY(f.settled());
    QCOMPARE(f.bench.controller.stateTextNow(), QStringLiteral("Stand may be moving"));
    f.bench.stand->clearReceived();

    f.controller.requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(f.wire(""), QList<QByteArray>{"Stop()"}, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.stateTextNow(), QStringLiteral("Ready"), kWaitMs);
    QCOMPARE(f.bench.controller.state(), HLStandController::Ready);
}

void TestAppController::startWaitsForAResetTheStandConfirmed_data()
{
    QTest::addColumn<bool>("answered");  // refused with E5, or never answered
    QTest::newRow("reset refused after a reconnection") << true;
    QTest::newRow("reset unanswered after a reconnection") << false;
}

// The stand may hold a paused run this connection has not seen: a start
// goes on only after a reset the stand confirmed, or it would record the
// old run as a new one.
void TestAppController::startWaitsForAResetTheStandConfirmed()
{
    QFETCH(bool, answered);
    Fixture f;
    QVERIFY(f.pauseARun());
    QVERIFY(f.reconnect());
    QVERIFY(f.bench.stand->isPaused());
    f.bench.stand->clearReceived();
    const int writes = answered ? 1 : 1 + Common::Communication::CommandEngine::kDefaultResends;
    for (int i = 0; i < writes; ++i)
        f.bench.stand->replaceNext("Reset()", answered ? Reply::lines({"E5 (No supply)"})
                                                       : Reply::none());
    ResetEnds ended(f.bench.controller);

    f.controller.requestStart();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, (writes + 1) * TestSupport::scaledMs(1000));
    QCOMPARE(ended.first(),
             answered ? HLStandController::Refused : HLStandController::Unanswered);
    QVERIFY(f.settled());
    QList<QByteArray> wire{"SetActiveProfile(P,1)"};
    for (int i = 0; i < writes; ++i)
        wire << "Reset()";
    QCOMPARE(f.wire(""), wire);
    QVERIFY(f.bench.stand->isPaused());
    QVERIFY(!f.bench.stand->isStreaming());
    QVERIFY(f.bench.controller.mayHoldPausedRun());
}

void TestAppController::resetDuringARunFreesThePage_data()
{
    QTest::addColumn<QByteArray>("answer");  // the stand's to Reset()
    QTest::newRow("reset done") << QByteArray("OK");
    QTest::newRow("reset refused") << QByteArray("E5 (No supply)");
}

// Reset/Load profile while a program runs: when the reset ends the page's
// controls are free again, or (refused: the run goes on) Stop test frees them.
void TestAppController::resetDuringARunFreesThePage()
{
    QFETCH(QByteArray, answer);
    Fixture f;
    QVERIFY(f.readyForLongRuns());
    f.controller.requestStart();
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running
                                 && f.bench.stand->isStreaming(),
                             kWaitMs);
    QVERIFY(!f.widget.intervalBox()->isEnabled());
    ResetEnds ended(f.bench.controller);
    QSignalSpy running(&f.bench.controller, &HLStandController::runningStateChanged);
    // The simulated stand ends its run on a reset it carries out.
    if (answer != "OK")
        f.bench.stand->replaceNext("Reset()", Reply::lines({answer}));

    f.controller.requestReset();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, kWaitMs);
    if (answer != "OK") {
        QCOMPARE(f.bench.controller.runState(), HLStandController::Running);
        f.controller.requestStop();
    }
    QVERIFY(f.settled());
    QVERIFY(f.widget.intervalBox()->isEnabled());
    QVERIFY(!running.isEmpty());
    QCOMPARE(running.last().first().toBool(), false);
    QVERIFY(!f.bench.stand->isStreaming());
}

void TestAppController::startPressedDuringAResetWaitsForIt_data()
{
    QTest::addColumn<QByteArray>("answer");  // the stand's to Reset(); empty: none
    QTest::newRow("reset done") << QByteArray("OK");
    QTest::newRow("reset refused") << QByteArray("E5 (No supply)");
    QTest::newRow("reset unanswered") << QByteArray();
}

// Start pressed while Reset/Load over a paused run is on its way: a new run
// (the question asked at the press), begun only once the stand confirms the
// reset. Until then the page keeps the paused run's rows, so a reset the
// stand does not carry out leaves the run and its rows together: its next
// Start goes on with it, into the rows it recorded.
void TestAppController::startPressedDuringAResetWaitsForIt()
{
    QFETCH(QByteArray, answer);
    Fixture f;
    QVERIFY(f.pauseARun());
    const int cleared = f.run.cleared;
    const int asked = f.cleaner.asked;
    f.bench.stand->clearReceived();
    f.bench.stand->delayNextNamed("SetActiveProfile", TestSupport::scaledMs(300));
    const int writes = answer.isEmpty() ? 1 + Common::Communication::CommandEngine::kDefaultResends
                                        : 1;
    if (answer != "OK")
        for (int i = 0; i < writes; ++i)
            f.bench.stand->replaceNext("Reset()", answer.isEmpty() ? Reply::none()
                                                                  : Reply::lines({answer}));
    ResetEnds ended(f.bench.controller);

    f.controller.requestReset();
    QCOMPARE(f.bench.controller.runState(), HLStandController::Resetting);
    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, asked + 1);
    QCOMPARE(f.run.cleared, cleared);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, (writes + 1) * TestSupport::scaledMs(1000));
    if (answer == "OK") {
        QCOMPARE(ended.first(), HLStandController::Confirmed);
        QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running
                                     && f.bench.stand->isStreaming(),
                                 kWaitMs);
        QCOMPARE(f.run.cleared, cleared + 1);
        const QList<QByteArray> wire = f.wire("");
        const QList<QByteArray> start = Fixture::startWire("P,1)", true);
        QCOMPARE(wire.mid(wire.size() - start.size()), start);
        return;
    }
    QVERIFY(f.settled());
    QCOMPARE(f.run.cleared, cleared);
    QVERIFY(f.wire("StartAndSend(").isEmpty());
    QVERIFY(f.bench.stand->isPaused());
    QVERIFY(f.bench.controller.isPaused());

    // The run and its rows are still one: Start goes on with it. A reset
    // left unanswered may have ended it, so Start then begins a new run
    // (asked again, the stand's run ended first).
    const bool resumes = !answer.isEmpty();
    f.bench.stand->clearReceived();
    f.controller.requestStart();
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running
                                 && f.bench.stand->isStreaming(),
                             kWaitMs);
    QCOMPARE(f.cleaner.asked, asked + (resumes ? 1 : 2));
    QCOMPARE(f.run.cleared, cleared + (resumes ? 0 : 1));
    const QList<QByteArray> wire = f.wire("");
    const QList<QByteArray> start = Fixture::startWire("P,1)", !resumes);
    QCOMPARE(resumes ? wire : wire.mid(wire.size() - start.size()), start);
}

void TestAppController::startPressedWhileTheStandIsBusyKeepsTheRows_data()
{
    QTest::addColumn<bool>("forceStop");  // else the page's read of another profile
    QTest::newRow("a force stop on its way") << true;
    QTest::newRow("another profile being read") << false;
}

// Start pressed while the stand is busy with something else: the rows are
// cleared only when the new run begins. A force stop refuses the start; a
// read of the page's own is waited for, and the run then starts.
void TestAppController::startPressedWhileTheStandIsBusyKeepsTheRows()
{
    QFETCH(bool, forceStop);
    Fixture f;
    QVERIFY(f.readyForLongRuns());
    const int cleared = f.run.cleared;
    f.bench.stand->clearReceived();
    if (forceStop) {
        f.bench.stand->delayNextNamed("Stop", TestSupport::scaledMs(300));
        f.bench.controller.forceStop();
        QCOMPARE(f.bench.controller.state(), HLStandController::ForceStopping);
    } else {
        f.bench.stand->delayNextNamed("GetProfile", TestSupport::scaledMs(300));
        f.widget.profileBox()->setCurrentIndex(2);
        QCOMPARE(f.bench.controller.state(), HLStandController::LoadingProfile);
    }

    f.controller.requestStart();
    QCOMPARE(f.run.cleared, cleared);
    if (forceStop) {
        QVERIFY(f.settled());
        QCOMPARE(f.run.cleared, cleared);
        QVERIFY(f.wire("StartAndSend(").isEmpty());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running
                                 && f.bench.stand->isStreaming(),
                             kWaitMs);
    QCOMPARE(f.run.cleared, cleared + 1);
    const QList<QByteArray> wire = f.wire("");
    const QList<QByteArray> start = Fixture::startWire("P,3)", true);
    QCOMPARE(wire.mid(wire.size() - start.size()), start);
}

// Start pressed again while the paused run's resume is still on its way
// (the stand slow to answer): the same run, not a new one. The page keeps
// its results and asks nothing, and the stand gets no StartAndSend() of a
// new run over the one it holds.
void TestAppController::startPressedAgainWhileAResumeStartsIsThatRun()
{
    Fixture f;
    QVERIFY(f.pauseARun());
    const int cleared = f.run.cleared;
    const int asked = f.cleaner.asked;
    f.bench.stand->clearReceived();
    f.bench.stand->delayNextNamed("GetForce", TestSupport::scaledMs(300));
    f.times.clear();

    f.controller.requestStart();
    QCOMPARE(f.bench.controller.runState(), HLStandController::Starting);
    f.controller.requestStart();
    QVERIFY(f.bench.controller.mayHoldPausedRun());
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.runState() == HLStandController::Running
                                 && !f.times.isEmpty(),
                             kWaitMs);
    QCOMPARE(f.wire(""), Fixture::startWire("P,1)", false));
    QCOMPARE(f.run.cleared, cleared);
    QCOMPARE(f.cleaner.asked, asked);
}

void TestAppController::startEndsAStreamTheStandWouldNotEnd_data()
{
    QTest::addColumn<bool>("atConnection");  // refused at the connection, or as the panel left
    QTest::addColumn<bool>("endsIt");        // the stand ends the stream when the start asks
    for (bool atConnection : {false, true}) {
        const char* when = atConnection ? "at the connection" : "as the panel left";
        QTest::addRow("refused %s, the stand ends it at the start: the run goes", when)
            << atConnection << true;
        QTest::addRow("refused %s, the stand refuses again: nothing cleared, told", when)
            << atConnection << false;
    }
}

// The stand refused the stream's end, when the manual panel was left (it
// streams on in manual mode) or at the connection (it streams on in
// Ready). A program's start asks it again before it clears anything; a run
// never goes over that stream, whose lines it would take for its own.
void TestAppController::startEndsAStreamTheStandWouldNotEnd()
{
    QFETCH(bool, atConnection);
    QFETCH(bool, endsIt);
    Fixture f;
    if (atConnection) {
        f.bench.stand->streamUnasked(20);
        f.bench.stand->refuseNextNamed("StopSending", "E5 (No supply)");
    }
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    QVERIFY(f.showAndSettle());
    QSignalSpy errors(&f.bench.controller, &HLStandController::error);
    const auto streamsOn = atConnection ? HLStandController::Ready : HLStandController::ManualMode;
    if (!atConnection) {
        f.bench.controller.startManual(20);
        QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.transmissionState() == HLStandController::Listening
                                     && f.bench.stand->isStreaming(),
                                 kWaitMs);
        f.bench.stand->refuseNextNamed("StopSending", "E5 (No supply)");
        f.bench.controller.stopManual();
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, kWaitMs);
    }
    QVERIFY(f.bench.stand->isStreaming());
    QCOMPARE(f.bench.controller.state(), streamsOn);
    const int told = errors.size();
    if (!endsIt)
        f.bench.stand->refuseNextNamed("StopSending", "E5 (No supply)");
    f.bench.stand->clearReceived();
    const int asked = f.cleaner.asked;
    const int cleared = f.run.cleared;

    f.controller.requestStart();
    QCOMPARE(f.cleaner.asked, asked + 1);
    if (!endsIt) {
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), told + 1, kWaitMs);
        QCOMPARE(f.wire(""), QList<QByteArray>{"StopSending()"});
        QCOMPARE(f.run.cleared, cleared);
        QVERIFY(f.bench.stand->isStreaming());
        QCOMPARE(f.bench.controller.state(), streamsOn);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.runState(), HLStandController::Running, kWaitMs);
    const QList<QByteArray> wire = f.wire("");
    QCOMPARE(wire.value(0), QByteArray("StopSending()"));
    QCOMPARE(wire.count("StartAndSend()"), 1);
    QCOMPARE(f.run.cleared, cleared + 1);
    QCOMPARE(errors.size(), told);
}

// The profile ids were read while the page was out of sight; the page was
// shown again while the stand streamed for the manual mode, so its read of
// the profile never went out. A start then reads it before the run uses it,
// and the page shows what was read.
void TestAppController::startReadsAProfileWhoseReadTheBusyStandDropped()
{
    Fixture f;
    QVERIFY(f.connect());
    f.controller.onConnection(standInfo());
    f.controller.onWidgetShow();
    f.controller.onWidgetHide();
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.hasProfileIds(App::Peak)
                                 && f.bench.controller.state() == HLStandController::Ready,
                             kWaitMs);
    f.bench.controller.startManual(20);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.controller.transmissionState() == HLStandController::Listening
                                 && f.bench.stand->isStreaming(),
                             kWaitMs);
    f.controller.onWidgetShow();
    QCOMPARE(f.widget.profileBox()->currentIndex(), 0);
    QVERIFY(!f.bench.controller.profileExists(App::Peak, 0));
    f.bench.stand->clearReceived();

    f.bench.controller.stopManual();
    f.controller.requestStart();
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.controller.runState(), HLStandController::Running, kWaitMs);
    const QList<QByteArray> wire = f.wire("");
    const int read = wire.indexOf("GetProfile(P,1)");
    QVERIFY2(read >= 0, wire.join(' ').constData());
    QVERIFY(read < wire.indexOf("StartAndSend()"));
    QVERIFY(f.bench.controller.profileExists(App::Peak, 0));
    QCOMPARE(f.view.shown, QStringList{QStringLiteral("one")});
}

QTEST_MAIN(TestAppController)
#include "tst_appcontroller.moc"
