/*
 * Tests the SD card dialog, the file preview and the logic behind both, with the gauge replaced by
 * a scripted interface. In the Fixture a request runs from the dialog through its logic and broker
 * to ScriptedSd, which counts it; the test then emits the SD signals itself, and they travel back
 * up the same chain. What comes back up is awaited with the QTRY macros, because it may need the
 * event loop, while many effects of a click are compared at once. The preview, saving and name
 * tests work on FileDialogLogic directly where they need no card dialog.
 */
#include "app/communication/gaugeview/AbstractSdInterface.h"
#include "app/measurement/gauge/sd/Broker.h"
#include "app/measurement/gauge/sd/DialogLogic.h"
#include "app/measurement/gauge/sd/DialogSdCard.h"
#include "app/measurement/gauge/sd/DialogSdFile.h"
#include "app/measurement/gauge/sd/FileDialogLogic.h"
#include "app/measurement/gauge/sd/IDataReceiver.h"
#include "app/measurement/gauge/sd/SdFileData.h"
#include "app/measurement/gauge/sd/SdTrProvider.h"
#include "common/data/files/FileUtilFactory.h"
#include "tests/app/measurement/gauge/sd/DialogScript.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/FileSizeLimit.h"
#include "tests/common/data/files/RecordingFileMessages.h"
#include "tests/support/InstalledLanguage.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

namespace {

// The SD card as the dialog sees it, answered by the test.
class ScriptedSd : public Ryn::Fg::AbstractSdInterface
{
public:
    bool readFileList() override
    {
        // Counted before the answer is given, so a refused request shows in the counter too.
        ++listRequests;
        return accept;
    }
    bool readFile(const QByteArray& name) override
    {
        // The name is kept even when the request is refused; fileOutcomes() relies on this to see
        // that the double click got as far as the gauge.
        fileRequests << name;
        return accept;
    }
    bool cancelReadFile() override
    {
        // Cancelling emits nothing: as with the real gauge, the read goes on until the test sends
        // sdFileData, so the time in between can be examined.
        ++cancels;
        return true;
    }
    // Both flags are merely reported. A test that changes one also has to emit gaugeStateChanged,
    // as heldGaugeIsShownAndWaitedFor() does.
    bool isConnected() const override { return connected; }
    bool calledOffFileComing() const override { return calledOff; }
    void answerList(const QByteArrayList& names)
    {
        // One signal for each name, then the successful end. With an empty list just the end is
        // sent, which is how a card without files looks.
        for (const QByteArray& name : names)
            emit sdFileNameEntry(name);
        emit sdFileNameReadFinish(true);
    }

    // The defaults describe a connected, idle gauge that takes every request. They must hold from
    // the start, since the dialog asks for the file list while the Fixture is still being
    // constructed.
    bool accept = true;
    bool connected = true;
    bool calledOff = false;
    int listRequests = 0;
    QByteArrayList fileRequests;
    int cancels = 0;
};

// Keeps a copy of each set of samples handed over, so an empty list proves that nothing was taken
// into the run.
struct RecordingReceiver : Ryn::Fg::Sd::IDataReceiver
{
    void receive(const Ryn::Fg::Sd::SdFileData& data) override { received.append(data); }
    QList<Ryn::Fg::Sd::SdFileData> received;
};

// The dialog over its logic and broker, shown without a modal loop.
struct Fixture
{
    // The body runs after all members are built, so the first list request has already been made
    // when the dialog is shown.
    Fixture() { dialog.show(); }

    // The helpers find widgets by object name, so a widget renamed in the form has to be renamed
    // here as well.
    QString status() const { return dialog.findChild<QLabel*>("labelStatus")->text(); }
    QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(name); }
    QListWidget* list() const { return dialog.findChild<QListWidget*>("fileList"); }
    QLabel* progressLabel() const { return dialog.findChild<QLabel*>("labelProgress"); }
    QProgressBar* progressBar() const { return dialog.findChild<QProgressBar*>("progressRead"); }
    // Only "Close" is left while a request is outstanding.
    bool onlyCloseEnabled() const
    {
        // "Cancel" is left out on purpose: it is enabled during a file read and disabled after a
        // cancel, so the tests check it separately.
        return button("buttonClose")->isEnabled() && !button("buttonReadFileList")->isEnabled()
               && !button("buttonReadFileData")->isEnabled();
    }
    // Hidden or not, whether the dialog shows or not.
    bool showsProgress() const
    {
        // isHidden() asks for the widget's own state. isVisible() would be false for every child
        // of a closed dialog, and the read test still checks the progress after "Close".
        return !progressBar()->isHidden() && !progressLabel()->isHidden()
               && !button("buttonCancelRead")->isHidden();
    }
    // Not the opposite of showsProgress(): all three widgets must be hidden, so a state with just
    // some of them showing fails both checks.
    bool showsNoProgress() const
    {
        return progressBar()->isHidden() && progressLabel()->isHidden()
               && button("buttonCancelRead")->isHidden();
    }
    void startReadingFirstFile()
    {
        // The answer ends the list read begun at construction. The wait for an idle dialog is
        // needed because a file request made during another request is dropped, and the row is
        // selected because "Preview file" is disabled without a selection.
        sd.answerList({"A.TXT", "B.TXT"});
        QTRY_VERIFY(!dialog.isBusy());
        list()->setCurrentRow(0);
        button("buttonReadFileData")->click();
    }

    // The order matters: each object holds on to ones declared above it. Members are built from
    // top to bottom and destroyed in reverse, so the dialog goes first and the interface it ends
    // up talking to goes last but for none.
    ScriptedSd sd;
    RecordingFileMessages messages;
    Common::FileUtilFactory files{messages};
    RecordingReceiver receiver;
    Ryn::Fg::Sd::Broker broker{sd};
    Ryn::Fg::Sd::DialogLogic logic{files, receiver, broker};
    Ryn::Fg::Sd::DialogSdCard dialog{logic};
};

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills a table for the slot of the
// same name, which then runs once for each row.
class TestDialogSdCard : public QObject
{
    Q_OBJECT

private slots:
    void formAndFirstRequest();
    void listOutcomes_data();
    void listOutcomes();
    void closingDuringAListReadGivesItUp();
    void heldGaugeIsShownAndWaitedFor_data();
    void heldGaugeIsShownAndWaitedFor();
    void fileReadShowsItsProgressAndEndsOnCancel_data();
    void fileReadShowsItsProgressAndEndsOnCancel();
    void fileOutcomes_data();
    void fileOutcomes();
    void previewShowsTheGaugeBytesAsPlainText();
    void useTakesOnlyAFileWithSamples_data();
    void useTakesOnlyAFileWithSamples();
    void saveProposesTheCardsName_data();
    void saveProposesTheCardsName();
    void saveKeepsTheBytesOrSaysWhy_data();
    void saveKeepsTheBytesOrSaysWhy();
    void statusTextsInPolish();
    void screenshots_data();
    void screenshots();
};

// No answer is sent in this test, so the dialog stays in its first list read throughout.
void TestDialogSdCard::formAndFirstRequest()
{
    Fixture f;
    QCOMPARE(f.dialog.objectName(), QStringLiteral("Ryn__Fg__Sd__DialogSdCard"));
    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("SD"));
    QVERIFY(!(f.dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(f.button("buttonReadFileList")->text(), QStringLiteral("Read file list"));
    QCOMPARE(f.button("buttonReadFileData")->text(), QStringLiteral("Preview file"));
    QCOMPARE(f.button("buttonClose")->text(), QStringLiteral("Close"));
    // Asked for while the dialog was built.
    QCOMPARE(f.sd.listRequests, 1);
    QCOMPARE(f.status(), QStringLiteral("Reading file list..."));
    QVERIFY(f.onlyCloseEnabled());
    // A list read shows no progress of its own.
    QVERIFY(f.showsNoProgress());
    // A second request while one runs goes nowhere.
    f.logic.readFileList();
    f.logic.readFileData("A.TXT");
    QCOMPARE(f.sd.listRequests, 1);
    QVERIFY(f.sd.fileRequests.isEmpty());
}

void TestDialogSdCard::listOutcomes_data()
{
    // The number tells listOutcomes() how to answer. 2 and 3 share one text but take different
    // ways: a failed end signal, or false returned by the request itself.
    QTest::addColumn<int>("outcome"); // 0 names, 1 none, 2 failed, 3 refused
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("items");
    QTest::newRow("names") << 0 << "Reading file list finished." << 2;
    QTest::newRow("empty list") << 1 << "No files found." << 0;
    QTest::newRow("failed") << 2 << "Reading file list failed!" << 0;
    QTest::newRow("refused") << 3 << "Reading file list failed!" << 0;
}

void TestDialogSdCard::listOutcomes()
{
    QFETCH(int, outcome);
    QFETCH(QString, status);
    QFETCH(int, items);

    Fixture f;
    // A list shown before is gone as soon as the new request starts.
    f.sd.answerList({"OLD.TXT"});
    QTRY_COMPARE(f.list()->count(), 1);
    // Set before the click, because the request is made during it. For outcome 3 no signal follows
    // at all, so the returned false alone must end the request and free the buttons.
    f.sd.accept = outcome != 3;
    f.button("buttonReadFileList")->click();
    // Compared without waiting, and before an answer is sent: it is the new request that empties
    // the list, not its result.
    QCOMPARE(f.list()->count(), 0);
    if (outcome == 0)
        f.sd.answerList({"A.TXT", "B.TXT"});
    else if (outcome == 1)
        f.sd.answerList({});
    else if (outcome == 2)
        emit f.sd.sdFileNameReadFinish(false);

    QTRY_COMPARE(f.status(), status);
    QCOMPARE(f.list()->count(), items);
    QVERIFY(f.button("buttonClose")->isEnabled());
    QVERIFY(f.button("buttonReadFileList")->isEnabled());
    // "Preview file" waits for a selection.
    QVERIFY(!f.button("buttonReadFileData")->isEnabled());
    if (items > 0) {
        QCOMPARE(f.list()->item(0)->text(), QStringLiteral("A.TXT"));
        f.list()->setCurrentRow(1);
        QVERIFY(f.button("buttonReadFileData")->isEnabled());
    }
}

// A list read cannot be called off at the gauge, so closing just hides the dialog and the answer
// may still arrive later.
void TestDialogSdCard::closingDuringAListReadGivesItUp()
{
    Fixture f;
    QVERIFY(f.dialog.isBusy());
    f.button("buttonClose")->click();
    QVERIFY(!f.dialog.isVisible());
    // There is no file read to cancel; the list, should it come, goes nowhere.
    QCOMPARE(f.sd.cancels, 0);
    f.sd.answerList({"A.TXT"});
    // Waiting for this status proves that the late list was processed. Without the wait, the
    // visibility check below could pass before anything had a chance to bring the dialog back.
    QTRY_COMPARE(f.status(), QStringLiteral("Reading file list finished."));
    QVERIFY(!f.dialog.isVisible());
}

void TestDialogSdCard::fileReadShowsItsProgressAndEndsOnCancel_data()
{
    // Names the way the user ends the read. Each way must cancel at the gauge exactly once, but
    // "Cancel" alone leaves the dialog open.
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel: the dialog stays") << "Cancel";
    QTest::newRow("Close") << "Close";
    QTest::newRow("title bar") << "title bar";
    QTest::newRow("Escape") << "Escape";
}

void TestDialogSdCard::fileReadShowsItsProgressAndEndsOnCancel()
{
    QFETCH(QString, how);
    Fixture f;
    QVERIFY(f.showsNoProgress());
    f.startReadingFirstFile();
    QCOMPARE(f.status(), QStringLiteral("Reading file data..."));
    QVERIFY(f.onlyCloseEnabled());
    QVERIFY(f.showsProgress());
    // Busy until the file's header gives the count.
    QCOMPARE(f.progressLabel()->text(), QStringLiteral("Lines received: 0"));
    // A progress bar whose minimum and maximum are both 0 shows Qt's busy animation instead of a
    // share.
    QCOMPARE(f.progressBar()->maximum(), 0);
    // A total of -1 means that the length is not known yet: the 7 lines are shown on their own and
    // the bar stays busy.
    emit f.sd.sdFileProgress(7, -1);
    QTRY_COMPARE(f.progressLabel()->text(), QStringLiteral("Lines received: 7"));
    QCOMPARE(f.progressBar()->maximum(), 0);
    // With a total, both change: the text becomes "64 of 1011", and the bar gets 1011 as its
    // maximum and 64 as its value.
    emit f.sd.sdFileProgress(64, 1011);
    QTRY_COMPARE(f.progressLabel()->text(), QStringLiteral("Lines received: 64 of 1011"));
    QCOMPARE(f.progressBar()->maximum(), 1011);
    QCOMPARE(f.progressBar()->value(), 64);

    if (how == "Cancel") {
        f.button("buttonCancelRead")->click();
    } else if (how == "Close") {
        f.button("buttonClose")->click();
    } else if (how == "title bar") {
        // close() sends the same kind of close event as the title bar and returns whether the
        // dialog accepted it; a read under way must not keep the window open.
        QVERIFY(f.dialog.close());
    } else {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent straight to the dialog, so the test does not depend on keyboard focus. The event is
        // handled before sendEvent() returns, which is why the cancel count can be compared right
        // after.
        QApplication::sendEvent(&f.dialog, &escape);
    }
    QCOMPARE(f.sd.cancels, 1);
    QCOMPARE(f.dialog.isVisible(), how == "Cancel");
    // The gauge sends the rest all the same: shown, and nothing else to do
    // meanwhile but close.
    QCOMPARE(f.status(),
             QStringLiteral("Cancelling: the gauge is still sending the rest of the file..."));
    QVERIFY(f.onlyCloseEnabled());
    QVERIFY(f.showsProgress());
    QVERIFY(!f.button("buttonCancelRead")->isEnabled());
    // A repeated cancel while the first is pending must not reach the gauge again, so the count
    // stays at 1.
    f.logic.cancelFileData();
    QCOMPARE(f.sd.cancels, 1);
    // Lines that arrive after the cancel are still counted, so the user sees how far the rest has
    // come.
    emit f.sd.sdFileProgress(1011, 1011);
    QTRY_COMPARE(f.progressLabel()->text(), QStringLiteral("Lines received: 1011 of 1011"));

    // Even a whole file, should one still come, is not shown.
    emit f.sd.sdFileData(true, {"*** STATS REPORT ***"});
    // The file came with a success flag, yet the earlier cancel decides the outcome: neither a
    // preview nor a "finished" status. This end signal is also what frees the buttons again.
    QTRY_COMPARE(f.status(), QStringLiteral("Reading file data cancelled."));
    QVERIFY(!openDialog("Ryn__Fg__Sd__DialogSdFile"));
    QVERIFY(f.receiver.received.isEmpty());
    QVERIFY(!f.dialog.isBusy());
    QVERIFY(f.showsNoProgress());
    QVERIFY(f.button("buttonReadFileList")->isEnabled());
    QVERIFY(f.button("buttonReadFileData")->isEnabled());

    // The next read starts afresh.
    f.list()->setCurrentRow(1);
    // In the rows that closed the dialog this runs while it is hidden. click() needs an enabled
    // button, not a visible one.
    f.button("buttonReadFileData")->click();
    QCOMPARE(f.sd.fileRequests, QByteArrayList({"A.TXT", "B.TXT"}));
    QVERIFY(f.showsProgress());
    QVERIFY(f.button("buttonCancelRead")->isEnabled());
    QCOMPARE(f.progressLabel()->text(), QStringLiteral("Lines received: 0"));
    // The status must now be "failed", not "cancelled": the earlier cancel must not carry over
    // into a new read.
    emit f.sd.sdFileData(false, {});
    QTRY_COMPARE(f.status(), QStringLiteral("Reading file data failed!"));
    QVERIFY(f.showsNoProgress());
}

void TestDialogSdCard::fileOutcomes_data()
{
    // Whether readFile() itself returns false, or the read is accepted and fails later by signal.
    // Both must end in the same status.
    QTest::addColumn<bool>("refused");
    QTest::newRow("failed") << false;
    QTest::newRow("refused") << true;
}

void TestDialogSdCard::fileOutcomes()
{
    QFETCH(bool, refused);
    Fixture f;
    f.sd.answerList({"A.TXT"});
    QTRY_VERIFY(!f.dialog.isBusy());
    f.sd.accept = !refused;
    f.list()->setCurrentRow(0);
    // A double click on a name asks for the file just as "Preview file" does. The signal is
    // emitted directly, so no mouse position has to be worked out.
    emit f.list()->itemDoubleClicked(f.list()->item(0));
    QCOMPARE(f.sd.fileRequests, QByteArrayList{"A.TXT"});
    if (!refused) {
        QCOMPARE(f.status(), QStringLiteral("Reading file data..."));
        QVERIFY(f.onlyCloseEnabled());
        // Sent for the accepted request alone. In the refused row nothing more comes from the
        // gauge, so the dialog must not wait for it.
        emit f.sd.sdFileData(false, {});
    }
    QTRY_COMPARE(f.status(), QStringLiteral("Reading file data failed!"));
    QVERIFY(!f.dialog.isBusy());
    QVERIFY(f.button("buttonReadFileData")->isEnabled());
}

void TestDialogSdCard::previewShowsTheGaugeBytesAsPlainText()
{
    Fixture f;
    // Holds a tag and an entity. Read as rich text, the name would turn into an image and a bare
    // "&", so any such rendering shows in the comparisons below.
    const QByteArray name("<img src=x>&amp;.TXT");
    f.sd.answerList({name});
    QTRY_VERIFY(!f.dialog.isBusy());
    QCOMPARE(f.list()->item(0)->text(), QString::fromUtf8(name));
    f.list()->setCurrentRow(0);
    f.button("buttonReadFileData")->click();
    QCOMPARE(f.sd.fileRequests, QByteArrayList{name});

    // Copied out while the preview is open, because its widgets may be gone by the time the script
    // has finished.
    QString shownName;
    QString shownText;
    QString title;
    bool busyWhileOpen = false;
    DialogScript script;
    script.then([] { return openDialog("Ryn__Fg__Sd__DialogSdFile") != nullptr; }, [&] {
        QDialog* preview = openDialog("Ryn__Fg__Sd__DialogSdFile");
        title = preview->windowTitle();
        auto* label = preview->findChild<QLabel*>("labelFileName");
        // By default a QLabel guesses the format from its text and would render this name as
        // markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        shownName = label->text();
        auto* content = preview->findChild<QTextBrowser*>("fielContent");
        QCOMPARE(content->font().family(), QStringLiteral("Consolas"));
        QVERIFY(content->isReadOnly());
        // Had the text been set as HTML, toPlainText() would return "bold" without its tags.
        shownText = content->toPlainText();
        // The card dialog has to count as busy until the preview closes, so that no other request
        // starts behind it.
        busyWhileOpen = f.dialog.isBusy();
        // Unusable text: nothing taken, the preview stays.
        preview->findChild<QPushButton*>("buttonUseData")->click();
        QVERIFY(preview->isVisible());
        preview->findChild<QPushButton*>("buttonClose")->click();
    });
    // Started before the file arrives: an open preview can hold the program in its own event loop,
    // where the script's timer is what presses the buttons.
    script.start();
    // The lines come without line ends. The preview adds one after each, the last included, hence
    // the final "\n" in the expected text.
    emit f.sd.sdFileData(true, {"<b>bold</b>", "TIME: x"});

    QTRY_VERIFY(script.finished());
    QVERIFY(!script.timedOut());
    QCOMPARE(title, QStringLiteral("Preview"));
    QCOMPARE(shownName, QString::fromUtf8(name));
    QCOMPARE(shownText, QStringLiteral("<b>bold</b>\nTIME: x\n"));
    QVERIFY(busyWhileOpen);
    QVERIFY(f.receiver.received.isEmpty());
    QTRY_VERIFY(!f.dialog.isBusy());
    QCOMPARE(f.status(), QStringLiteral("Reading file data finished."));
}

void TestDialogSdCard::useTakesOnlyAFileWithSamples_data()
{
    // The rows grow step by step: no lines, the report, the "SMP." heading, then a sample line. An
    // unreadable sample gets its own message, different from having none, and a single readable
    // one ("1", then 2.5) is enough to be taken.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<int>("samples");  // 0: the file is not taken
    QTest::addColumn<QString>("said"); // below the text, when not taken
    const QByteArrayList header{"*** STATS REPORT ***", "TIME: 0.1 s", "MODE: AUTO", "UNIT: N"};
    const QString noSamples = QStringLiteral("This file holds no samples to use.");
    QTest::newRow("nothing") << QByteArrayList() << 0 << noSamples;
    QTest::newRow("report only") << header + QByteArrayList{"COUNT: 0"} << 0 << noSamples;
    QTest::newRow("SMP. line last") << header + QByteArrayList{"SMP.\tVALUE"} << 0 << noSamples;
    QTest::newRow("a sample no number") << header + QByteArrayList{"SMP.\tVALUE", "1\tx"} << 0
        << "This file cannot be used: one of its lines cannot be read.";
    QTest::newRow("one sample") << header + QByteArrayList{"SMP.\tVALUE", "1\t2.5"} << 1 << "";
}

// Taken, a file without samples would leave the run empty: the run the user
// has stays, as for a file that cannot be used, and the preview says why.
void TestDialogSdCard::useTakesOnlyAFileWithSamples()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(int, samples);
    QFETCH(QString, said);
    RecordingFileMessages messages;
    Common::FileUtilFactory files{messages};
    RecordingReceiver receiver;
    Ryn::Fg::Sd::FileDialogLogic logic(files, receiver, "M001.TXT", lines);
    Ryn::Fg::Sd::DialogSdFile preview(logic);
    auto* refusal = preview.findChild<QLabel*>("labelRefusal");
    QVERIFY(refusal);
    QVERIFY(refusal->isHidden());

    // The preview needs no modal loop here: click() runs the whole check before it returns, so the
    // results can be compared at once.
    preview.findChild<QPushButton*>("buttonUseData")->click();

    QCOMPARE(receiver.received.size(), samples > 0 ? 1 : 0);
    if (samples > 0)
        QCOMPARE(receiver.received.first().samples.size(), samples);
    // The empty text of the accepted row doubles as the sign that the refusal label stays hidden.
    QCOMPARE(refusal->isHidden(), said.isEmpty());
    QCOMPARE(refusal->text(), said);
    QCOMPARE(refusal->textFormat(), Qt::PlainText);
}

void TestDialogSdCard::saveProposesTheCardsName_data()
{
    QTest::addColumn<QByteArray>("cardName");
    QTest::addColumn<QString>("proposed");

    QTest::newRow("as the card has it") << QByteArray("M001.TXT") << "M001.TXT";
    // The length 10 is 8 characters and the 2 zero bytes. Without it the QByteArray would end at
    // the first zero, and the row would be the same kind as the one above.
    QTest::newRow("up to the zero byte") << QByteArray("M002.TXT\0\0", 10) << "M002.TXT";
    // Each slash becomes an underscore while the dots stay, so the name cannot lead into another
    // folder.
    QTest::newRow("no folders") << QByteArray("../../etc/M003.TXT") << ".._.._etc_M003.TXT";
    // Each refused character is replaced by one underscore, with no merging: "</" gives "__", ">?"
    // gives "__", and the tab at the end gives the last "_".
    QTest::newRow("characters Windows refuses") << QByteArray("<b>M:4</b>?.TXT\t")
                                                << "_b_M_4__b__.TXT_";
    // The blank in front goes as well, and at the end the whole mixed run ". . " is removed, not
    // just its last character.
    QTest::newRow("trailing dots and blanks") << QByteArray(" M005. . ") << "M005";
    QTest::newRow("nothing usable: no proposal") << QByteArray("..") << "";
}

void TestDialogSdCard::saveProposesTheCardsName()
{
    QFETCH(QByteArray, cardName);
    // QTEST compares with the "proposed" column of the current row. The function is static, so no
    // dialog or file is involved.
    QTEST(Ryn::Fg::Sd::FileDialogLogic::proposedFileName(cardName), "proposed");
}

void TestDialogSdCard::saveKeepsTheBytesOrSaysWhy_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("room on the disk") << false;
    QTest::newRow("full disk") << true;
}

// Over an old file: saved whole, or the old file kept and the user told
// which file and why.
void TestDialogSdCard::saveKeepsTheBytesOrSaysWhy()
{
    QFETCH(bool, diskFull);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("M001.TXT");
    {
        // The block closes the old file, which writes "old" to the disk before the save replaces
        // it.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QByteArrayList lines;
    // 2000 lines of 7 bytes make 14000 bytes even without line ends, well above the 4096 allowed
    // below, so the save cannot fit.
    for (int i = 0; i < 2000; ++i)
        lines << QByteArray("12.34 N");
    RecordingFileMessages messages;
    Common::FileUtilFactory files(messages);
    RecordingReceiver receiver;
    Ryn::Fg::Sd::FileDialogLogic logic(files, receiver, "M001.TXT", lines);
    {
        // The answerer must exist before the save starts, since the file dialog blocks until it is
        // answered. The block ends it and the size limit before the result is read.
        FileDialogAnswerer answerer(path);
        FileSizeLimit limit(diskFull ? 4096 : RLIM_INFINITY);
        QVERIFY(limit.isActive());
        logic.onSaveClicked();
        QCOMPARE(answerer.count(), 1);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected bytes come from fileBytes(), so this checks that saving stores them unchanged,
    // not how the lines are joined.
    QCOMPARE(file.readAll(), diskFull ? QByteArray("old") : Ryn::Fg::Sd::FileDialogLogic::fileBytes(lines));
    // "File too large" is the system's text for passing a file size limit, which stands in for the
    // full disk here. The message must name the path in its native form.
    QCOMPARE(messages.saveErrors,
             diskFull ? QStringList{QDir::toNativeSeparators(path) + ": File too large"} : QStringList());
}

void TestDialogSdCard::statusTextsInPolish()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/polish.qm")));
    // Installed before the Fixture is built, so that the form's texts are already looked up in
    // Polish.
    QCoreApplication::installTranslator(&polish);
    Ryn::Fg::Sd::SdTrProvider texts;
    const QStringList expected{"Odczyt listy plików...",
                               "Odczyt pliku...",
                               "Odczyt listy plików zakończony niepowodzeniem!",
                               "Odczyt pliku zakończony niepowodzeniem!",
                               "Odczyt listy plików zakończony.",
                               "Odczyt pliku zakończony.",
                               "Nie znaleziono plików.",
                               "Odczyt pliku anulowany.",
                               "Anulowanie: siłomierz wciąż przesyła resztę pliku...",
                               "Siłomierz nie jest podłączony.",
                               ""};
    QStringList shown;
    // Keys 0 to 9 each have a text, in the order of the expected list; 10 lies past them and must
    // give an empty string.
    for (int key = 0; key <= 10; ++key)
        shown << texts.translate(key);
    Fixture f;
    QStringList buttons{f.button("buttonReadFileList")->text(),
                        f.button("buttonReadFileData")->text(), f.button("buttonClose")->text(),
                        f.button("buttonCancelRead")->text(), f.dialog.windowTitle()};
    f.startReadingFirstFile();
    QStringList progress{f.progressLabel()->text()};
    emit f.sd.sdFileProgress(64, 1011);
    // Waits for any change rather than for the right words, so a wrong translation is reported
    // with its text in the comparison below.
    QTRY_VERIFY(f.progressLabel()->text() != progress.first());
    progress << f.progressLabel()->text();
    // The texts are gathered first and compared afterwards, because a failing QCOMPARE returns
    // from the test at once.
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(shown, expected);
    QCOMPARE(buttons,
             QStringList({"Odczytaj listę plików", "Podgląd pliku", "Zamknij", "Anuluj", "SD"}));
    QCOMPARE(progress, QStringList({"Odebrane linie: 0", "Odebrane linie: 64 z 1011"}));
}

void TestDialogSdCard::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Polish") << "pl";
}

// Both dialogs as the user sees them after a list and a file were read; saved
// when MORVANE_SCREENSHOT_DIR names a folder.
void TestDialogSdCard::screenshots()
{
    QFETCH(QString, language);
    // The pictures are declared outside the block, so they outlast the dialogs and the language
    // they were taken in.
    QPixmap card;
    QPixmap reading;
    QPixmap cancelling;
    QPixmap preview;
    QPixmap refused;
    {
        // Declared before the Fixture, so the language is in place while the dialogs are built and
        // until they are destroyed.
        InstalledLanguage catalogues(language);
        QVERIFY(catalogues.loaded());
        Fixture f;
        f.sd.answerList({"M001.TXT", "M002.TXT", "<b>M003</b>.TXT"});
        QTRY_VERIFY(!f.dialog.isBusy());
        f.list()->setCurrentRow(0);
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        card = f.dialog.grab();
        f.button("buttonReadFileData")->click();
        emit f.sd.sdFileProgress(7424, 20011);
        // The picture must wait until the bar has taken in the progress, or it would show the read
        // at its start.
        QTRY_VERIFY(f.progressBar()->value() == 7424);
        reading = f.dialog.grab();
        f.button("buttonCancelRead")->click();
        // The layout takes the longer status in when its request is handled.
        QCoreApplication::sendPostedEvents();
        cancelling = f.dialog.grab();

        // The report agrees with its samples: the four values add up to 2.00, so the average is
        // 0.50, with 3.50 and -2.50 as the extremes.
        QByteArrayList lines{"*** STATS REPORT ***", "DATE: 2024-05-02", "TIME: 0.1 s",
                             "MODE: AUTO", "UNIT: lbf", "COUNT: 4", "MAX: 3.50", "MIN: -2.50",
                             "AVG: 0.50", "", "SMP.\tVALUE", "1\t-2.50", "2\t0.25", "3\t3.50",
                             "4\t0.75"};
        Ryn::Fg::Sd::FileDialogLogic logic(f.files, f.receiver, "M001.TXT", lines);
        Ryn::Fg::Sd::DialogSdFile file(logic, &f.dialog);
        file.show();
        QVERIFY(QTest::qWaitForWindowExposed(&file));
        preview = file.grab();

        // A report without samples, after "Use file data".
        Ryn::Fg::Sd::FileDialogLogic emptyLogic(f.files, f.receiver, "M002.TXT", lines.mid(0, 11));
        // The first 11 lines end with the "SMP." heading and leave out the four samples, though
        // "COUNT" still says 4. The refusal therefore depends on the sample lines, not on the
        // announced count.
        Ryn::Fg::Sd::DialogSdFile empty(emptyLogic, &f.dialog);
        empty.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty));
        empty.findChild<QPushButton*>("buttonUseData")->click();
        QCoreApplication::sendPostedEvents();
        refused = empty.grab();
        QVERIFY(f.receiver.received.isEmpty());
    }
    // Longer Polish texts may widen them.
    QVERIFY(card.width() >= 400 && card.height() >= 300);
    // The progress widgets and the longer status must fit into the dialog as it is: it must not
    // change size while the user reads or cancels.
    QCOMPARE(reading.size(), card.size());
    QCOMPARE(cancelling.size(), card.size());
    QVERIFY(preview.width() >= 400 && preview.height() >= 300);
    // Without the variable the folder is empty and nothing is written; the size checks above run
    // either way. The folder has to exist, since saving a picture does not create it.
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(card.save(QDir(folder).filePath("dialogsdcard_" + language + ".png")));
        QVERIFY(reading.save(QDir(folder).filePath("dialogsdcard_reading_" + language + ".png")));
        QVERIFY(cancelling.save(
            QDir(folder).filePath("dialogsdcard_cancelling_" + language + ".png")));
        QVERIFY(preview.save(QDir(folder).filePath("dialogsdfile_" + language + ".png")));
        QVERIFY(refused.save(QDir(folder).filePath("dialogsdfile_refused_" + language + ".png")));
    }
}

void TestDialogSdCard::heldGaugeIsShownAndWaitedFor_data()
{
    // Chooses which of the two flags of ScriptedSd is turned: the lost connection or the rest of a
    // cancelled file.
    QTest::addColumn<bool>("linkLost");
    QTest::addColumn<QString>("status");
    QTest::newRow("link lost") << true << "The force gauge is not connected.";
    QTest::newRow("a cancelled file's rest still coming")
        << false << "Cancelling: the gauge is still sending the rest of the file...";
}

// While the gauge takes no request the actions wait and the status says
// why; once it does, the file list is read.
void TestDialogSdCard::heldGaugeIsShownAndWaitedFor()
{
    QFETCH(bool, linkLost);
    QFETCH(QString, status);
    Fixture f;
    f.sd.answerList({"A.TXT"});
    QTRY_VERIFY(!f.dialog.isBusy());
    QVERIFY(f.button("buttonReadFileList")->isEnabled());

    (linkLost ? f.sd.connected : f.sd.calledOff) = !linkLost;
    // The assignment above changes one flag: with linkLost, connected becomes false; otherwise
    // calledOff becomes true. The dialog learns of it through this signal.
    emit f.sd.gaugeStateChanged();
    QTRY_COMPARE(f.status(), status);
    QVERIFY(f.onlyCloseEnabled());
    f.logic.readFileList();
    f.logic.readFileData("A.TXT");
    // The logic is called directly because the buttons are disabled. It must hold the requests
    // back itself, so the count is still the 1 from construction.
    QCOMPARE(f.sd.listRequests, 1);
    QVERIFY(f.sd.fileRequests.isEmpty());

    f.sd.connected = true;
    f.sd.calledOff = false;
    emit f.sd.gaugeStateChanged();
    // The second list request comes without a click: the dialog makes it on its own as soon as the
    // gauge is free.
    QTRY_COMPARE(f.sd.listRequests, 2);
    QCOMPARE(f.status(), QStringLiteral("Reading file list..."));
}

// The test class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to
// be included after the class.
QTEST_MAIN(TestDialogSdCard)
#include "tst_dialogsdcard.moc"
