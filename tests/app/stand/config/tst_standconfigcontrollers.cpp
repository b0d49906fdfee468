/*
 * Runs the configuration controllers together with real editors, files and, where needed, a
 * simulated stand, and follows a program between workspace, device and file. Most tests build a
 * StandConfigBench, edit the Peak workspace editor to set the unsaved marker, act through a
 * button, box or action, and then compare the questions asked, the editor's program and the
 * marker. The marker is the state they share: it has to stay set unless the workspace was saved,
 * accepted by the stand, replaced or marked as saved by the user. The two checker tests at the end
 * need no bench and go through the answers one by one.
 */
#include "app/stand/config/ConfigWidgetController.h"
#include "app/stand/config/CurrentApp.h"
#include "app/stand/config/UnsavedChangesChecker.h"
#include "app/stand/config/UnsavedChangesCheckerN.h"
#include "app/stand/editors/PeakLayout.h"
#include "app/stand/editors/CycleLayout.h"
#include "app/stand/editors/ProfileWidget.h"
#include "app/stand/programs/AppJsonSerializer.h"
#include "common/shell/close/Workspace.h"
#include "common/shell/messages/IMessageBoxesUnsavedResults.h"
#include "tests/app/stand/config/StandConfigBench.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/FileSizeLimit.h"
#include "tests/support/TimeFactor.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QLabel>
#include <QToolButton>

using namespace Ryn::Stand;
using Reply = TestSupport::LineDeviceSimulator::Reply;

namespace {

// The refusal given wherever a test wants the stand to turn a request down.
const QByteArray kE3 = "E3 (Unknown position)";

ProfileWidget* workspaceEditor(StandConfigBench& b, App app)
{
    return b.controller.widgetController().workspaceWidget(app);
}

ProfileWidget* deviceEditor(StandConfigBench& b, App app)
{
    return b.controller.widgetController().deviceWidget(app);
}

// An edit by the user in the Peak workspace editor: the speed field.
void editPeakSpeed(StandConfigBench& b, double speed)
{
    // Setting the field counts as an edit and sets the unsaved marker, which many tests use it
    // for. The value is the sixth argument of the upload: 150 goes out as
    // SetProfile(P,1,,M,0,150,0,0,D,N).
    workspaceEditor(b, App::Peak)->peakLayout()->field(3)->setValue(speed);
}

bool writeProgram(const QString& path, const AppModelUnion& model)
{
    // Closed when the function returns, so the program is on disk before a test loads it. A file
    // that cannot be opened, or takes no bytes, gives false.
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(QJsonDocument(AppJsonSerializer(model).toJson()).toJson()) > 0;
}

struct ResultsQuestion : Common::IMessageBoxesUnsavedResults
{
    // The count is kept apart from the answer, so a test can tell "not asked" from "asked and told
    // to discard".
    bool answer = true;
    int asked = 0;
    bool askDiscardUnsavedResults() override
    {
        ++asked;
        return answer;
    }
};

} // namespace

class TestStandConfigControllers : public QObject
{
    Q_OBJECT

private slots:
    void refreshChain_data();
    void refreshChain();
    void downloadUsesTheCache();
    void importCopiesACachedProfile();
    void uploadClearsTheMarkerOnlyWhenAccepted_data();
    void uploadClearsTheMarkerOnlyWhenAccepted();
    void appSwitchAsksAboutUnsavedChanges_data();
    void appSwitchAsksAboutUnsavedChanges();
    void workspaceLoadOfAnotherProgram_data();
    void workspaceLoadOfAnotherProgram();
    void unusableWorkspaceIsRefusedAndNamed_data();
    void unusableWorkspaceIsRefusedAndNamed();
    void failedSaveKeepsTheMarkerAndTheOldFileAndSaysWhy();
    void markAsSavedHidesTheMarker();
    void connectionCarriesOfflineEdits_data();
    void connectionCarriesOfflineEdits();
    void workspaceChecker_data();
    void workspaceChecker();
    void resultsChecker_data();
    void resultsChecker();
};

void TestStandConfigControllers::refreshChain_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<int>("entries");
    QTest::addColumn<double>("shownSpeed");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("profileRequests");

    // The stored profile has speed 20. The rows expecting 10 are those where no profile reaches
    // the device editor, which then keeps the speed it started with.
    QTest::newRow("names, then the first profile") << 3 << QByteArray() << 3 << 20.0 << true << 1;
    // Without a count there are no entries, and so no profile may be asked for: zero requests.
    QTest::newRow("the names fail: box enabled, nothing more asked")
        << 3 << QByteArray("GetProfileCnt(P)") << 0 << 10.0 << true << 0;
    QTest::newRow("the profile fails: names kept, editor unchanged")
        << 3 << QByteArray("GetProfile(P,1)") << 3 << 10.0 << true << 1;
    // The stand answers with nothing the cache can take: asked once, not for ever.
    QTest::newRow("a profile the stand cannot describe")
        << 3 << QByteArray() << 3 << 10.0 << false << 1;
}

void TestStandConfigControllers::refreshChain()
{
    QFETCH(int, profiles);
    QFETCH(QByteArray, failing);

    QFETCH(bool, stored);
    StandConfigBench b;
    // The stand is prepared before connecting, because the tab starts asking as soon as it is
    // connected and shown.
    b.bench.stand.setProfileCount(profiles);
    if (stored)
        b.bench.stand.storeProfile('P', 1, "Ramp,M,1,20,3,4,D,N");
    if (!failing.isEmpty())
        b.bench.stand.replaceNext(failing, Reply::lines({kE3}));
    // Noted before the connection, so that the requests of the very first refresh are counted too.
    const int from = b.bench.receivedLines().size();
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    QTEST(b.form()->profileBox()->count(), "entries");
    QTEST(deviceEditor(b, App::Peak)->appModel().peak().speed(), "shownSpeed");
    // A controller that kept asking for the profile would do so after the box had settled; the
    // pause gives such a repeat time to reach the wire.
    QTest::qWait(TestSupport::scaledMs(300));
    QTEST(static_cast<int>(b.wireSince(from).count("GetProfile(P,1)")), "profileRequests");
    // Only a refusal counts as an error. A profile that the stand cannot describe leaves the count
    // at zero.
    QCOMPARE(b.errors, failing.isEmpty() ? 0 : 1);
    if (stored && b.form()->profileBox()->count() > 0)
        QCOMPARE(b.form()->profileBox()->itemText(0), QStringLiteral("Profile 1: Ramp"));
}

void TestStandConfigControllers::downloadUsesTheCache()
{
    StandConfigBench b;
    b.bench.stand.setProfileCount(3);
    b.bench.stand.storeProfile('P', 3, "Far,M,0,30,3,4,D,N");
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    // The box counts from 0 and the stand from 1, so index 2 fetches profile 3.
    b.form()->profileBox()->setCurrentIndex(2);
    QVERIFY(b.settled());
    QCOMPARE(deviceEditor(b, App::Peak)->appModel().peak().speed(), 30.0);

    // Taken after the first download of profile 3, so a later request for it would mean that the
    // cache was passed over.
    const int from = b.bench.receivedLines().size();
    // Another profile is chosen in between, since picking index 2 while it is current would change
    // nothing.
    b.form()->profileBox()->setCurrentIndex(0);
    QVERIFY(b.settled());
    b.form()->profileBox()->setCurrentIndex(2);
    // Checked without waiting: a cached profile is shown at once, and the box does not go through
    // its disabled state.
    QVERIFY(b.form()->profileBox()->isEnabled());
    QCOMPARE(deviceEditor(b, App::Peak)->appModel().peak().speed(), 30.0);
    QVERIFY(!b.wireSince(from).contains("GetProfile(P,3)"));
}

void TestStandConfigControllers::importCopiesACachedProfile()
{
    StandConfigBench b;
    b.bench.stand.setProfileCount(2);
    b.bench.stand.storeProfile('P', 1, "Ramp,M,1,20,3,4,D,N");
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());

    // An unsaved workspace asks first; "No" keeps it.
    editPeakSpeed(b, 100.0);
    b.questions.discardWorkspace = false;
    b.form()->toWorkspaceButton()->click();
    QCOMPARE(b.questions.asked, QStringList{"unsaved"});
    QCOMPARE(workspaceEditor(b, App::Peak)->appModel().peak().speed(), 100.0);

    // With the answer yes the same click replaces the edited speed of 100 by the profile's 20,
    // takes over its name and clears the marker.
    b.questions.discardWorkspace = true;
    b.form()->toWorkspaceButton()->click();
    QCOMPARE(workspaceEditor(b, App::Peak)->appModel().peak().speed(), 20.0);
    QCOMPARE(workspaceEditor(b, App::Peak)->appModel().peak().id(), QStringLiteral("Ramp"));
    QVERIFY(!b.controller.workspace().value());
}

void TestStandConfigControllers::uploadClearsTheMarkerOnlyWhenAccepted_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("sent");

    QTest::newRow("accepted") << "accepted" << false << true;
    QTest::newRow("refused by the stand") << "refused" << true << true;
    // The stand gets 150 while the editor already holds 160. What was accepted is not what the
    // workspace now contains, so the marker has to stay.
    QTest::newRow("edited while uploading") << "edited" << true << true;
    QTest::newRow("stand busy: the call is ignored") << "busy" << true << false;
}

void TestStandConfigControllers::uploadClearsTheMarkerOnlyWhenAccepted()
{
    QFETCH(QString, situation);
    QFETCH(bool, marked);
    QFETCH(bool, sent);

    StandConfigBench b;
    b.bench.stand.setProfileCount(2);
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    editPeakSpeed(b, 150.0);
    QVERIFY(b.controller.workspace().value());
    QVERIFY(b.tab.unsavedLabel()->isVisible());

    if (situation == "refused")
        b.bench.stand.replaceNext("SetProfile(P,1,,M,0,150,0,0,D,N)", Reply::lines({kE3}));
    if (situation == "busy")
        b.stand.loadAppInfo(App::Cycle);
    const int from = b.bench.receivedLines().size();
    // settled() alone could return before the upload has begun, as its conditions hold already.
    // Waiting for the count to pass this number makes sure that an exchange has ended since. In
    // the busy row that is the loading of the Cycle data.
    const int readies = b.readies;
    b.form()->toDevButton()->click();
    // Comes straight after the click, with no event loop in between, so the stand's answer cannot
    // have been handled yet.
    if (situation == "edited")
        editPeakSpeed(b, 160.0);
    QVERIFY(QTest::qWaitFor([&] { return b.readies > readies; }, TestSupport::scaledMs(5000)));
    QVERIFY(b.settled());
    const QList<QByteArray> wire = b.wireSince(from);
    QCOMPARE(wire.contains("SetProfile(P,1,,M,0,150,0,0,D,N)"), sent);
    QCOMPARE(b.controller.workspace().value(), marked);
    QCOMPARE(b.tab.unsavedLabel()->isVisible(), marked);
}

void TestStandConfigControllers::appSwitchAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("marked");

    // A refused switch puts the box back to 0 and leaves the marker; an accepted one moves to 1
    // and clears it.
    QTest::newRow("keep the changes") << false << 0 << true;
    QTest::newRow("discard them") << true << 1 << false;
}

void TestStandConfigControllers::appSwitchAsksAboutUnsavedChanges()
{
    QFETCH(bool, answer);
    StandConfigBench b;
    b.tab.show();
    editPeakSpeed(b, 150.0);
    b.questions.discardWorkspace = answer;
    b.tab.appBox()->setCurrentIndex(1);
    // One question, not two: putting the box back after a "no" must not count as another switch.
    QCOMPARE(b.questions.asked, QStringList{"unsaved"});
    QTEST(b.tab.appBox()->currentIndex(), "app");
    QTEST(static_cast<int>(b.controller.currentApp().get()), "app");
    QTEST(b.controller.workspace().value(), "marked");
    const QString title = answer ? QStringLiteral("Cycle >") : QStringLiteral("Peak >");
    QCOMPARE(b.form()->appLabelText(), title);
}

void TestStandConfigControllers::workspaceLoadOfAnotherProgram_data()
{
    QTest::addColumn<bool>("loadOther");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("app");

    // The question about the other program comes first. Declining it ends the load, so the one
    // about unsaved changes is never reached.
    QTest::newRow("loaded") << true << QStringList{"different app", "unsaved"} << 1;
    QTest::newRow("declined") << false << QStringList{"different app"} << 0;
}

void TestStandConfigControllers::workspaceLoadOfAnotherProgram()
{
    QFETCH(bool, loadOther);
    QFETCH(QStringList, asked);
    QFETCH(int, app);

    StandConfigBench b;
    b.tab.show();
    CycleApp cycle;
    cycle.setId(QStringLiteral("Back and forth"));
    cycle.setSpeedUp(120.0);
    cycle.setSpeedDown(80.0);
    cycle.setCycleCount(7);
    QVERIFY(writeProgram(b.path("cycle.json"), AppModelUnion(cycle)));
    // Makes the workspace unsaved; a clean one would give no reason for the second question.
    editPeakSpeed(b, 150.0);
    b.questions.loadDifferentApp = loadOther;

    // In place before the action is triggered, since the file dialog opens during that call and
    // has to be answered then.
    FileDialogAnswerer answerer(b.path("cycle.json"));
    b.tab.loadAction()->action()->trigger();
    QCOMPARE(b.questions.asked, asked);
    QCOMPARE(b.tab.appBox()->currentIndex(), app);
    QCOMPARE(static_cast<int>(b.controller.currentApp().get()), app);
    // A loaded program matches its file and is unmarked. After declining, the edited Peak program
    // is still there and still unsaved.
    QCOMPARE(b.controller.workspace().value(), !loadOther);
    if (loadOther) {
        const CycleApp shown = workspaceEditor(b, App::Cycle)->appModel().cycle();
        QCOMPARE(shown.id(), cycle.id());
        QCOMPARE(shown.speedUp(), 120.0);
        QCOMPARE(shown.cycleCount(), 7u);
        QVERIFY(!b.tab.unsavedLabel()->isVisible());
    }
}

void TestStandConfigControllers::unusableWorkspaceIsRefusedAndNamed_data()
{
    QTest::addColumn<QByteArray>("document");
    // The file's size when the document is to be followed by zero bytes, or 0.
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<QString>("reason");

    // A valid program of two steps is the base for most rows; each spoils one value, so the
    // message expected can come from that value alone.
    StepApp twoSteps;
    twoSteps.setStepCount(2);
    const QJsonObject steps = AppJsonSerializer(AppModelUnion(twoSteps)).serialize();
    // The object is taken by value, so a row's change does not carry over into the next row.
    auto edited = [](QJsonObject object, const char* key, const QJsonValue& value) {
        object.insert(QString::fromLatin1(key), value);
        return QJsonDocument(object).toJson();
    };
    QTest::newRow("a text where a number belongs")
        << edited(steps, "Reference Position", "zero") << qint64(0)
        << "The value of \"Reference Position\" cannot be used: \"zero\".";
    QTest::newRow("a step count out of range")
        << edited(steps, "Step Count", 40) << qint64(0)
        << "\"Step Count\" is 40, but a program has 1 to 12 steps.";
    // Four is within 1 to 12, so the range check lets it pass and the comparison with the list's
    // two steps has to catch it.
    QTest::newRow("fewer steps than the count")
        << edited(steps, "Step Count", 4) << qint64(0)
        << "\"Step Count\" is 4, but the file's \"Steps\" list holds 2.";
    QTest::newRow("no program") << QByteArray("{\"App Type\": \"Manual\"}") << qint64(0)
                                << "The file holds no stand program: \"App Type\" is missing or names "
                                   "no known program.";
    // Refused before a byte is read, however long reading and parsing it would take.
    QTest::newRow("far larger than any program")
        << QJsonDocument(steps).toJson() << qint64(83) * 1024 * 1024
        << "The file is larger than 1 MiB, far larger than any document of its kind.";
    // A number no field of the editor would take.
    const QJsonObject peak = AppJsonSerializer(AppModelUnion(PeakApp())).serialize();
    // 1e308 is still a finite double, so it gets through as a number and only the range check can
    // refuse it.
    QTest::newRow("a speed over its field's range")
        << edited(peak, "Speed", 1e308) << qint64(0)
        << "The value of \"Speed\" is 1e+308, outside the range 10 mm/min to 300 mm/min.";
    // The first step is kept and the second replaced, so the count of 2 stays right. The message
    // counts steps from 1, hence "Step 2" for list index 1.
    QTest::newRow("a step's speed under its field's range")
        << edited(steps, "Steps",
                  QJsonArray{steps.value("Steps").toArray().at(0),
                             QJsonObject{{"Direction", "UL"}, {"Distance", 1}, {"HoldTime", 0},
                                         {"Load Stop", 0}, {"Speed", -100}}})
        << qint64(0) << "Step 2: the value of \"Speed\" is -100, outside the range 10 mm/min to 300 mm/min.";
}

void TestStandConfigControllers::unusableWorkspaceIsRefusedAndNamed()
{
    QFETCH(QByteArray, document);
    QFETCH(qint64, fileSize);
    QFETCH(QString, reason);

    StandConfigBench b;
    b.tab.show();
    const QString path = b.path("damaged.json");
    {
        // The inner block closes the file, and so writes out its contents, before the load reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
        if (fileSize > 0)
            QVERIFY(file.resize(fileSize));
    }
    // Gives the workspace something to lose: speed 150 and the marker must both survive the
    // refused load.
    editPeakSpeed(b, 150.0);

    FileDialogAnswerer answerer(path);
    b.tab.loadAction()->action()->trigger();
    // Comparing the whole list also shows that the user is told once only.
    QCOMPARE(b.fileMessages.unusableFiles,
             QStringList{QDir::toNativeSeparators(path) + ": " + reason});
    QVERIFY(b.fileMessages.parseErrors.isEmpty());
    // Nothing loaded, nothing asked: the workspace is as the user left it.
    QVERIFY(b.questions.asked.isEmpty());
    QCOMPARE(static_cast<int>(b.controller.currentApp().get()), 0);
    QCOMPARE(workspaceEditor(b, App::Peak)->appModel().peak().speed(), 150.0);
    QVERIFY(b.controller.workspace().value());
}

void TestStandConfigControllers::failedSaveKeepsTheMarkerAndTheOldFileAndSaysWhy()
{
    StandConfigBench b;
    const QString path = b.path("workspace.json");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("{}");
    }
    editPeakSpeed(b, 150.0);
    {
        // Eight bytes hold the old "{}" but not a program, so the write fails part way. The limit
        // ends with the block, which lets the second save go through.
        FileSizeLimit limit(8);
        QVERIFY(limit.isActive());
        FileDialogAnswerer answerer(path);
        b.tab.saveAction()->action()->trigger();
        QCOMPARE(answerer.count(), 1);
    }
    QVERIFY(b.controller.workspace().value());
    // Opens the file afresh each time. A file that is gone or unreadable gives an empty array,
    // which differs from the "{}" expected after the failure.
    auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The old contents survive, so a save may not empty the target before the new document is
    // written in full.
    QCOMPARE(contents(), QByteArray("{}"));
    // The user is told which file was not saved and why.
    QCOMPARE(b.fileMessages.saveErrors, QStringList{QDir::toNativeSeparators(path) + ": File too large"});

    FileDialogAnswerer answerer(path);
    b.tab.saveAction()->action()->trigger();
    QVERIFY(!b.controller.workspace().value());
    // Still the one message from the first attempt: the successful save adds none.
    QCOMPARE(b.fileMessages.saveErrors.size(), 1);
    QVERIFY(contents().contains("\"Speed\": 150"));
}

void TestStandConfigControllers::markAsSavedHidesTheMarker()
{
    StandConfigBench b;
    b.tab.show();
    QVERIFY(!b.tab.unsavedLabel()->isVisible());
    editPeakSpeed(b, 150.0);
    QVERIFY(b.tab.unsavedLabel()->isVisible());
    // Stands in for the marker's context menu, which would otherwise block until closed; the entry
    // itself is triggered as a user would.
    std::unique_ptr<QMenu> menu(b.tab.createUnsavedMenu(nullptr));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Mark as saved"));
    menu->actions().at(0)->trigger();
    QVERIFY(!b.controller.workspace().value());
    QVERIFY(!b.tab.unsavedLabel()->isVisible());
}

// Fixed limits for the editors, changed between two builds.
struct Limits : Ryn::IStandInfoGetter
{
    Ryn::StandInfo info;
    // Returns the values as they are at the time of the call, so changing the member between two
    // builds acts like connecting a different stand.
    Ryn::StandInfo standInfo() const override { return info; }
};

void TestStandConfigControllers::connectionCarriesOfflineEdits_data()
{
    QTest::addColumn<double>("travelMm");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("marked");

    QTest::newRow("same limits: carried, still saved") << 500.0 << 450.0 << false;
    // A distance of 450 does not fit into 300 mm of travel and becomes 300. The program is then no
    // longer the one that was saved, so it is marked.
    QTest::newRow("shorter stand: clamped, marked") << 300.0 << 300.0 << true;
    QTest::newRow("longer stand: carried, still saved") << 700.0 << 450.0 << false;
}

void TestStandConfigControllers::connectionCarriesOfflineEdits()
{
    QFETCH(double, travelMm);
    QFETCH(double, distance);
    QFETCH(bool, marked);

    Limits limits;
    limits.info.travelMm = 500.0;
    Ryn::TaskManager queue;
    HLStandController stand(queue);
    ConfigQuestions questions;
    Common::Workspace workspace;
    CurrentApp current;
    {
        // The controller lives in an inner block, so that it is gone before the objects it was
        // given by reference.
        ConfigWidgetController controller(limits, current, questions, workspace, stand);
        controller.workspaceWidget(App::Peak)->peakLayout()->field(4)->setValue(450.0);
        QVERIFY(workspace.value());
        // Cleared by hand after the edit, so that a marker found after the rebuild can come only
        // from the rebuild.
        workspace.setValue(false);

        limits.info.travelMm = travelMm;
        controller.rebuildWidgets();
        QCOMPARE(controller.workspaceWidget(App::Peak)->appModel().peak().distance(), distance);
        QCOMPARE(workspace.value(), marked);

        // A loaded program finer than its fields show reaches the next stand as it came.
        StepApp loaded;
        loaded.setParams({{"L", UnitSystem::Metric, 0.125}, 1, 1, false, false});
        // Values such as 100.005 and 12.345 would lose digits if the rebuild read them back from
        // the fields. The comparison below is for equality, so the program has to be carried over
        // as a whole.
        loaded.setStep(0, NormalStep(123.45, 100.005, 12.345, Ryn::Direction::DownRight, 2.5,
                                     UnitSystem::Metric));
        controller.setAppModel(AppModelUnion(loaded));
        workspace.setValue(false);
        // The travel only grows here, for example from 300 to 400, so nothing may be clamped and
        // the marker must stay off.
        limits.info.travelMm = travelMm + 100.0;
        controller.rebuildWidgets();
        QVERIFY(controller.workspaceWidget(App::Step)->appModel().step() == loaded);
        QVERIFY(!workspace.value());
    }
    // Widgets released with deleteLater() go only when this event is handled. No event loop
    // follows in this test, so it is done here, while the limits, the workspace and the stand
    // controller still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestStandConfigControllers::workspaceChecker_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<int>("asked");

    QTest::newRow("saved: nothing asked") << false << false << false << 0;
    QTest::newRow("unsaved, discard") << true << true << false << 1;
    // True from check() means that the caller has to stop. That happens only when there are
    // unsaved changes and the user wants to keep them.
    QTest::newRow("unsaved, keep") << true << false << true << 1;
}

void TestStandConfigControllers::workspaceChecker()
{
    QFETCH(bool, unsaved);
    QFETCH(bool, answer);
    ConfigQuestions questions;
    questions.discardWorkspace = answer;
    Common::Workspace workspace;
    workspace.setValue(unsaved);
    Ryn::UnsavedChangesCheckerN checker(questions, workspace);
    QTEST(checker.check(), "stops");
    // A saved workspace must not merely pass, it must pass without a question: zero entries.
    QTEST(questions.asked.size(), "asked");
}

void TestStandConfigControllers::resultsChecker_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<int>("asked");

    // Either condition being true is enough to go on without asking; the question comes only when
    // both are false.
    QTest::newRow("first says nothing to lose") << true << false << false << false << 0;
    QTest::newRow("second says nothing to lose") << false << true << false << false << 0;
    QTest::newRow("asked, discard") << false << false << true << false << 1;
    QTest::newRow("asked, keep") << false << false << false << true << 1;
}

void TestStandConfigControllers::resultsChecker()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, answer);
    ResultsQuestion question;
    question.answer = answer;
    // The conditions are passed as functions that read the locals by reference, so the locals have
    // to outlive the checker, as they do here.
    Ryn::UnsavedChangesChecker checker([&] { return first; }, [&] { return second; }, question);
    QTEST(checker.check(), "stops");
    QTEST(question.asked, "asked");
}

QTEST_MAIN(TestStandConfigControllers)
#include "tst_standconfigcontrollers.moc"
