/*
 * Runs the stand configuration tab against a bench stand and checks the exact command lines that
 * stand receives. Profiles are put on the stand before connectAndShow(), settled() lets the
 * traffic finish after the connection and after a change of program, and the workspace editor is
 * then filled by hand, by a download or from a file. Before an upload the number of received lines
 * is noted, so that wireSince() returns just what came after it. The device editor is read back
 * where the test also cares what the tab shows for the stand. The last test compares nothing and
 * writes pictures to a folder named by the environment.
 */
#include "app/stand/editors/AdvancedStepLayout.h"
#include "app/stand/editors/CycleLayout.h"
#include "app/stand/editors/NormalStepLayout.h"
#include "app/stand/editors/PeakLayout.h"
#include "app/stand/editors/ProfileWidget.h"
#include "app/stand/editors/ScrollAreaStepWidget.h"
#include "app/stand/editors/StepLayoutCommon.h"
#include "app/stand/editors/StepWidget.h"
#include "app/stand/editors/StepsScrollWidget.h"
#include "tests/app/stand/config/StandConfigBench.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/support/MouseWheel.h"
#include "tests/support/TimeFactor.h"

#include <QDir>
#include <QVBoxLayout>
#include <QToolButton>
#include <QTranslator>

using namespace Ryn::Stand;

namespace {

ProfileWidget* workspaceEditor(StandConfigBench& b, App app)
{
    return b.controller.widgetController().workspaceWidget(app);
}

ProfileWidget* deviceEditor(StandConfigBench& b, App app)
{
    return b.controller.widgetController().deviceWidget(app);
}

// Looks the form up by its type inside the step's widget, so Form has to be the layout that editor
// uses for its steps. With another type findChild() gives null, which the callers here do not test
// for. The step counts from 0.
template<class Form>
Form* stepForm(ProfileWidget* editor, int step)
{
    return editor->stepsWidget()->row(step)->stepWidget()->findChild<Form*>();
}

// Three steps in inches as a user types them: ids, units, count, then each
// step's fields (direction, speed, distance, hold time, load stop).
void typeStepProgram(ProfileWidget* editor)
{
    StepLayoutCommon* head = editor->stepLayout();
    head->field(0)->setValue(QStringLiteral("Three"));
    // The units go in before the numbers. A later switch would convert what was already typed, and
    // 2.5 would no longer be 2.5 in the chosen system.
    head->field(1)->setValue("I");
    head->field(4)->setValue(3);
    for (int i = 0; i < 3; ++i) {
        // Each step gets different numbers, so a mixed-up order shows on the wire. For i = 0 this
        // types UL, 2.5, 1.25, 1 and 10; for i = 2 it types DR, 4.5, 3.75, 3 and 30.
        NormalStepLayout* form = stepForm<NormalStepLayout>(editor, i);
        form->field(0)->setValue(i == 0 ? "UL" : "DR");
        form->field(1)->setValue(2.5 + i);
        form->field(2)->setValue(1.25 * (i + 1));
        form->field(3)->setValue(i + 1);
        form->field(4)->setValue(10.0 * (i + 1));
    }
}

// Uploads the workspace to the profile at boxIndex, which counts from 0 while the wire counts from
// 1: index 1 is profile 2. Returns false when the stand does not settle or no new ready arrives in
// time, so callers wrap it in QVERIFY.
bool upload(StandConfigBench& b, int boxIndex)
{
    b.form()->profileBox()->setCurrentIndex(boxIndex);
    if (!b.settled())
        return false;
    // Taken after the box change has settled and before the click, so a ready left over from
    // choosing the profile cannot end the wait below too early.
    const int readies = b.readies;
    b.form()->toDevButton()->click();
    return QTest::qWaitFor([&] { return b.readies > readies; }, TestSupport::scaledMs(5000)) && b.settled();
}

} // namespace

// Each test that needs a stand builds its own bench, so no profile, workspace or received line
// passes from one test or data row to the next.
class TestStandConfigEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void stepProgramThroughFileAndStand();
    void cycleProgramReachesTheStandAsShown();
    void downloadAndUploadSendTheSameBytes_data();
    void downloadAndUploadSendTheSameBytes();
    void refusedProgramKeepsTheFormAndReachesNoStand_data();
    void refusedProgramKeepsTheFormAndReachesNoStand();
    void wheelTurnsOnlyTheBoxInHand_data();
    void wheelTurnsOnlyTheBoxInHand();
    void screenshots();
};

void TestStandConfigEndToEnd::stepProgramThroughFileAndStand()
{
    StandConfigBench b;
    b.bench.stand.setProfileCount(3);
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    // The entries run Peak, Cycle, Step, Advanced from index 0, so 2 opens the Step program.
    b.tab.appBox()->setCurrentIndex(2);
    QVERIFY(b.settled());
    ProfileWidget* editor = workspaceEditor(b, App::Step);
    typeStepProgram(editor);
    // This copy is the reference for the whole test: the file read by the second tab and the
    // program on the device side are both compared with it.
    const StepApp typed = editor->appModel().step();
    QCOMPARE(typed.unitSystem(), UnitSystem::Imperial);
    QCOMPARE(typed.stepCount(), 3u);
    QVERIFY(b.tab.unsavedLabel()->isVisible());

    const QString path = b.path("workspace.json");
    {
        // The answerer has to exist before the click, since the click is what asks for the file
        // name. The block ends its life before the next dialog is answered.
        FileDialogAnswerer answerer(path);
        b.tab.saveAction()->button()->click();
    }
    QVERIFY(!b.controller.workspace().value());

    // A fresh tab reads the same program back.
    Ryn::TabStandConfigController fresh(b.deps, b.stand.standInfoGetter(), b.stand);
    CTabStandConfig freshTab(b.texts, fresh);
    // The tab is built on the controller first and attached second; both have to be done before
    // its load button is used.
    fresh.attachConfigWidget();
    {
        FileDialogAnswerer answerer(path);
        freshTab.loadAction()->button()->click();
    }
    // Nobody switched this tab by hand, so index 2 shows that loading also selects the program the
    // file holds.
    QCOMPARE(freshTab.appIndex(), 2);
    QVERIFY(fresh.widgetController().workspaceWidget(App::Step)->appModel().step() == typed);

    const int from = b.bench.receivedLines().size();
    QVERIFY(upload(b, 1));
    const QList<QByteArray> wire = b.wireSince(from);
    // Box index 1 becomes profile 2 here, and the 3 before the two flags is the number of steps
    // typed. The joined lines are printed on failure, as contains() alone would not tell what was
    // sent.
    QVERIFY2(wire.contains("SetProfile(S,2,Three,I,0,1,3,N,N)"), wire.join(' '));
    // The wire order is not the form order. The first step was typed as UL, 2.5, 1.25, 1, 10 and
    // goes out as speed, distance, load stop, direction letter, hold time.
    QVERIFY(wire.contains("SetStep(S,2,1,2.5,1.25,10,U,1)"));
    QVERIFY(wire.contains("SetStep(S,2,2,3.5,2.5,20,D,2)"));
    QVERIFY(wire.contains("SetStep(S,2,3,4.5,3.75,30,D,3)"));
    QVERIFY(deviceEditor(b, App::Step)->appModel().step() == typed);
    QVERIFY(!b.controller.workspace().value());
}

void TestStandConfigEndToEnd::cycleProgramReachesTheStandAsShown()
{
    StandConfigBench b;
    b.bench.stand.setProfileCount(3);
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    b.tab.appBox()->setCurrentIndex(1);
    QVERIFY(b.settled());
    CycleLayout* form = workspaceEditor(b, App::Cycle)->cycleLayout();
    form->field(0)->setValue(QStringLiteral("Loop"));
    form->field(10)->setValue(7); // "HoldTimeRef:"
    form->field(11)->setValue(9); // "HoldTimeEnd:"
    form->field(14)->setValue(25);
    // Read before the upload, so that the program the device editor ends up with is compared with
    // what the form showed at the time.
    const CycleApp shown = workspaceEditor(b, App::Cycle)->appModel().cycle();

    const int from = b.bench.receivedLines().size();
    QVERIFY(upload(b, 1));
    // Speeds as the fields show them (10 mm/min), never the model's initial 0;
    // the end hold time before the reference one, as the stand takes them.
    const QList<QByteArray> wire = b.wireSince(from);
    QVERIFY2(wire.contains("SetProfile(C,2,Loop,M,0,10,10,0,0,D,N,N,9,7,C,0,25)"),
             wire.join(' '));
    const CycleApp back = deviceEditor(b, App::Cycle)->appModel().cycle();
    QVERIFY(back == shown);
    // The two hold times cross over between form and wire: 9 goes out before 7. Reading the field
    // itself catches a swap on the way back, which would show 9 here.
    QCOMPARE(deviceEditor(b, App::Cycle)->cycleLayout()->field(10)->getValue().toInt(), 7);
}

// The app column is both the index in the program box and the place of the program's letter. The
// profile text is what follows the profile number in SetProfile, and each steps entry is what
// follows the step number in SetStep.
void TestStandConfigEndToEnd::downloadAndUploadSendTheSameBytes_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QList<QByteArray>>("steps");

    // Values finer than the fields show or beyond their ranges, as a stand may
    // hold them: half seconds, a 5 % tolerance, 0 cycles, 400000 s.
    QTest::newRow("peak, imperial") << 0 << QByteArray("Pk,I,0.5,11.81,3.1415,22.4809,U,Y")
                                    << QList<QByteArray>{};
    QTest::newRow("cycle, metric")
        << 1 << QByteArray("Cy,M,0.005,200,10.5,10.005,299.99,D,N,Y,3,4,T,400000,0")
        << QList<QByteArray>{};
    QTest::newRow("step, metric") << 2 << QByteArray("St,M,12.345,3,2,N,N")
                                  << QList<QByteArray>{"200.5,10.005,300,D,2.5", "10,0.004,0.001,U,0.25"};
    // The number of steps inside the profile text, 4 here, has to agree with the length of the
    // list beside it.
    QTest::newRow("advanced, metric")
        << 3 << QByteArray("Ad,M,0,1,4,Y,N")
        << QList<QByteArray>{"123.45,D,I,10.005", "0,D,U,2.5", "300,5,F,1.5", "250,U,G,123.456"};
}

void TestStandConfigEndToEnd::downloadAndUploadSendTheSameBytes()
{
    QFETCH(int, app);
    QFETCH(QByteArray, profile);
    QFETCH(QList<QByteArray>, steps);

    StandConfigBench b;
    // Index 2 picks 'S', the same program that index 2 selects in the box further down.
    const char letter = "PCSA"[app];
    b.bench.stand.setProfileCount(2);
    // Stored as profile 1 before the connection and uploaded to profile 2 later, so the expected
    // line differs from the stored one in the profile number alone.
    b.bench.stand.storeProfile(letter, 1, profile);
    for (int i = 0; i < steps.size(); ++i)
        b.bench.stand.storeStep(letter, 1, i + 1, steps.at(i));
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    b.tab.appBox()->setCurrentIndex(app);
    QVERIFY(b.settled());

    // "< Download and Edit", nothing edited, then "Upload and Save >" to profile 2.
    b.form()->toWorkspaceButton()->click();
    // Downloading is not an edit: the workspace must not count as changed before the upload.
    QVERIFY(!b.controller.workspace().value());
    const int from = b.bench.receivedLines().size();
    QVERIFY(upload(b, 1));
    const QList<QByteArray> wire = b.wireSince(from);
    const QByteArray head = "SetProfile(" + QByteArray(1, letter) + ",2,";
    // The text is compared byte for byte, so a value rounded to what a field can show would fail.
    // The first row expects SetProfile(P,2,Pk,I,0.5,11.81,3.1415,22.4809,U,Y).
    QVERIFY2(wire.contains(head + profile + ")"), wire.join(' '));
    for (int i = 0; i < steps.size(); ++i) {
        const QByteArray line =
            "SetStep(" + QByteArray(1, letter) + ",2," + QByteArray::number(i + 1) + "," + steps.at(i) + ")";
        QVERIFY2(wire.contains(line), line);
    }
}

void TestStandConfigEndToEnd::refusedProgramKeepsTheFormAndReachesNoStand_data()
{
    QTest::addColumn<QByteArray>("speed");  // the text of the file's "Speed" member(s)

    QTest::newRow("1e308") << QByteArray("\"Speed\": 1e308");
    QTest::newRow("-100") << QByteArray("\"Speed\": -100");
    // The ordinary 12.5 comes first and 99999 second. The file still has to be refused, so the
    // first value must not hide the second.
    QTest::newRow("99999 from a key given twice")
        << QByteArray("\"Speed\": 12.5,\n    \"Speed\": 99999");
}

// A workspace file with a value its field would not take is refused, named
// with its path; the form keeps what the user typed, and that is what the
// stand gets next, never the file's value.
void TestStandConfigEndToEnd::refusedProgramKeepsTheFormAndReachesNoStand()
{
    QFETCH(QByteArray, speed);
    StandConfigBench b;
    b.bench.stand.setProfileCount(2);
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    PeakLayout* form = workspaceEditor(b, App::Peak)->peakLayout();
    form->field(0)->setValue(QStringLiteral("Kept"));
    form->field(3)->setValue(150.0);
    const PeakApp typed = workspaceEditor(b, App::Peak)->appModel().peak();
    int from = b.bench.receivedLines().size();
    QVERIFY(upload(b, 0));
    // This first upload records what the typed form sends. The last line of the test expects
    // exactly the same list again.
    const QList<QByteArray> typedUpload = b.wireSince(from);
    QVERIFY2(typedUpload.contains("SetProfile(P,1,Kept,M,0,150,0,0,D,N)"), typedUpload.join(' '));

    const QString path = b.path("workspace.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text is put together by hand so that the speed member lands in the file as written,
    // including a key given twice, which a JSON object could not hold.
    file.write("{\n    \"App Type\": \"Peak\",\n    \"Auto Return\": false,\n    \"Direction\": \"DR\",\n"
               "    \"Distance\": 50.5,\n    \"Id\": \"PK-M\",\n    \"Load Stop\": 250.75,\n"
               "    \"Reference Position\": 12.5,\n    " + speed + ",\n    \"Unit System\": \"M\"\n}\n");
    file.close();
    // The mark is set once, just before the load, and not moved again. Anything the refused load
    // sent would therefore show in both comparisons below.
    from = b.bench.receivedLines().size();
    {
        FileDialogAnswerer answerer(path);
        b.tab.loadAction()->button()->click();
    }
    // The refusal may be reported through either list. Joining them asks for exactly one message,
    // whichever way it came.
    const QStringList told = b.fileMessages.unusableFiles + b.fileMessages.parsePlaces;
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.at(0).startsWith(QDir::toNativeSeparators(path) + ":"), qPrintable(told.at(0)));
    QVERIFY(workspaceEditor(b, App::Peak)->appModel().peak() == typed);
    QCOMPARE(form->field(3)->getValue().toDouble(), 150.0);
    QCOMPARE(b.wireSince(from), QList<QByteArray>());

    QVERIFY(upload(b, 0));
    QCOMPARE(b.wireSince(from), typedUpload);
}

void TestStandConfigEndToEnd::wheelTurnsOnlyTheBoxInHand_data()
{
    QTest::addColumn<bool>("application");  // else the stand's profile
    QTest::newRow("application") << true;
    QTest::newRow("stand profile") << false;
}

// Scrolling the page over the program or the stand's profile changes neither
// and reads nothing from the stand; the box the user is in still turns.
void TestStandConfigEndToEnd::wheelTurnsOnlyTheBoxInHand()
{
    QFETCH(bool, application);
    StandConfigBench b;
    b.bench.stand.setProfileCount(3);
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    // A widget has keyboard focus only while its window is active, so the focus checks below need
    // this first.
    QApplication::setActiveWindow(&b.tab);
    QVERIFY(QTest::qWaitForWindowActive(&b.tab));
    QComboBox* box = application ? b.tab.appBox() : b.form()->profileBox();
    // The user is in the other box.
    (application ? b.form()->profileBox() : b.tab.appBox())->setFocus(Qt::TabFocusReason);
    QVERIFY(!box->hasFocus());
    const int index = box->currentIndex();
    // Turning down by one notch (-1) moves to the next entry, turning up (+1) to the previous one.
    // At index 0 of 3 this gives -1 and the expected index 0 - (-1) = 1; at the last entry it
    // turns up instead, so the wheel always has somewhere to go.
    const int notches = index == box->count() - 1 ? 1 : -1;  // towards another entry
    const int from = b.bench.receivedLines().size();

    TestSupport::turnWheel(box, notches);
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(b.questions.asked, QStringList());
    // Once the stand has a command asked after the wheel, it has all asked before.
    b.stand.findHomePosition();
    QTRY_COMPARE_WITH_TIMEOUT(b.wireSince(from), QList<QByteArray>{"FindHomePos()"},
                              TestSupport::scaledMs(5000));

    // The same turn on the same box now has to move it, which proves that the earlier turn was
    // ignored for lack of focus and not because there was no entry to reach.
    box->setFocus(Qt::TabFocusReason);
    TestSupport::turnWheel(box, notches);
    QCOMPARE(box->currentIndex(), index - notches);
}

void TestStandConfigEndToEnd::screenshots()
{
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("set MORVANE_SCREENSHOT_DIR to write the screenshots");
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/polish.qm")));
    StandConfigBench b;
    b.bench.stand.setProfileCount(3);
    // As the window shows a page: its tool row above it, its tab button elsewhere.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Adding the tool row and the tab to this layout makes the window their parent, which is
    // undone at the end of the test.
    layout->addWidget(b.tab.toolRow());
    layout->addWidget(&b.tab);
    b.tab.tabButton()->hide();
    window.resize(1200, 800);
    window.show();
    QVERIFY(b.connectAndShow());
    QVERIFY(b.settled());
    b.tab.appBox()->setCurrentIndex(2);
    QVERIFY(b.settled());
    typeStepProgram(workspaceEditor(b, App::Step));
    QVERIFY(upload(b, 1));
    QVERIFY(window.grab().save(QDir(folder).filePath("stand-config-step.png")));

    // Installed after the first picture, so that one keeps the untranslated texts and the second
    // is in Polish.
    QCoreApplication::installTranslator(&polish);
    b.tab.appBox()->setCurrentIndex(3);
    QVERIFY(b.settled());
    ProfileWidget* advanced = workspaceEditor(b, App::Advanced);
    advanced->stepLayout()->field(4)->setValue(3);
    for (int kind = 0; kind < 3; ++kind) {
        auto* form = stepForm<AdvancedStepLayout>(advanced, kind);
        // Chosen by index, which does not depend on the translated item texts. The three steps
        // take items 0, 1 and 2, one each.
        qobject_cast<QComboBox*>(form->fieldWidget(0))->setCurrentIndex(kind);
    }
    window.resize(1200, 990);
    // Lets the event loop run so that the new size and texts are laid out and painted before the
    // window is grabbed.
    QTest::qWait(300);
    QVERIFY(window.grab().save(QDir(folder).filePath("stand-config-advanced-pl.png")));
    QCoreApplication::removeTranslator(&polish);
    // The window is declared after the bench and so is destroyed first, together with its
    // children. The tab belongs to the bench, so both widgets have to leave the window before that
    // happens.
    b.tab.toolRow()->setParent(&b.tab);
    b.tab.setParent(nullptr);
}

QTEST_MAIN(TestStandConfigEndToEnd)
#include "tst_standconfigendtoend.moc"
