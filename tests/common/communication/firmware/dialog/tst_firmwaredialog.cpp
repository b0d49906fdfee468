#include "common/communication/firmware/AbstractFirmwareImplementation.h"
#include "common/communication/firmware/S19FileCheck.h"
#include "common/communication/firmware/dialog/FirmwareDialog.h"
#include "common/communication/firmware/dialog/SerialPortSettingsWidget.h"
#include "common/communication/firmware/dialog/Ui_FirmwareDialog.h"
#include "common/communication/firmware/dialog/Ui_SerialPortSettingsWidget.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/support/ListedPorts.h"
#include "tests/support/PtyPair.h"
#include "tests/support/RecordingFirmwareBoxes.h"
#include "tests/support/TimeFactor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Common::FirmwareDialog;
using Common::Communication::ConnectionInfo;
using TestSupport::ListedPorts;
using TestSupport::RecordingFirmwareBoxes;

namespace {

// A back-end that reads the file for real and records what the dialog set
// up; the upload "starts" when `accept` says so and then waits for the test.
class RecordingImplementation : public Common::AbstractFirmwareImplementation
{
public:
    // Without a `check` the content of the file is not judged, so tests can upload scraps such as
    // "S1" or even an empty file. The test of refused files passes s19FileFault to get the real
    // verdict.
    explicit RecordingImplementation(bool bootloader, int fileType = 4,
                                     Common::Communication::FirmwareFileCheck check = nullptr)
        : AbstractFirmwareImplementation(fileType, bootloader, check)
    {
    }

    // Copies the connection and the boot loader flag at the moment of the call, so a test sees
    // what the dialog had set up by then and not what it changed afterwards. A false result means
    // that the upload did not start, which the dialog has to report as a failure at once.
    bool uploadData(const QByteArray& fileBytes) override
    {
        uploaded = fileBytes;
        record = connection();
        bootloaderRequested = useBootloader();
        ++uploads;
        return accept;
    }

    // With true the dialog stays in its uploading state until the test calls setFinished(), as no
    // real transfer runs behind it.
    bool accept = true;
    int uploads = 0;
    QByteArray uploaded;
    ConnectionInfo record;
    bool bootloaderRequested = false;
};

// isVisibleTo() tells whether the widget would show if `in` were shown. That lets the tests check
// the layout of a dialog that was never opened, or that has already hidden itself, where
// isVisible() would give false for all its children.
bool visible(QWidget* widget, QWidget* in)
{
    return widget->isVisibleTo(in);
}

} // namespace

// The rows share one folder, one port list and two pseudo-terminals, while each test builds its
// own dialog, back-end and boxes. A test may therefore edit m_ports.names freely, but must not
// count on files or settings left by another.
class TestFirmwareDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void form_data();
    void form();
    void uploadRecord_data();
    void uploadRecord();
    void uploadButtonRefusals_data();
    void uploadButtonRefusals();
    void refusedFileAsksNothing_data();
    void refusedFileAsksNothing();
    void progressAndResult_data();
    void progressAndResult();
    void noCloseWhileUploading_data();
    void noCloseWhileUploading();
    void opensCentredOnItsParent_data();
    void opensCentredOnItsParent();
    void portList();
    void browseFillsTheFileLine();

private:
    QString writeFile(const QByteArray& bytes);

    // Removed with its files when the test object goes. writeFile() reuses one name in it, so a
    // row's file replaces that of the row before.
    QTemporaryDir m_dir;
    // Handed to the dialogs by pointer. A change of `names` shows in a port box when the box is
    // built or refreshed, not at once.
    ListedPorts m_ports;
    // Two pairs give two different device paths, so a test can tell port index 0 from index 1.
    TestSupport::PtyPair m_ptyA;
    TestSupport::PtyPair m_ptyB;
};

void TestFirmwareDialog::initTestCase()
{
    // Points the writable locations of QStandardPaths at test directories, away from the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    // A failed check in initTestCase() keeps Qt Test from running the test functions, so none of
    // them has to check the folder or the pseudo-terminals again.
    QVERIFY(m_dir.isValid());
    QVERIFY(m_ptyA.isValid() && m_ptyB.isValid());
}

void TestFirmwareDialog::init()
{
    // Needed before each row because uploadButtonRefusals() and portList() empty or reorder the
    // list. Index 0 is the port of m_ptyA and index 1 that of m_ptyB.
    m_ports.names = QStringList{m_ptyA.slavePath(), m_ptyB.slavePath()};
}

QString TestFirmwareDialog::writeFile(const QByteArray& bytes)
{
    // WriteOnly truncates, so nothing of a longer earlier file remains. The QFile closes as the
    // function returns, which puts the bytes on disk before the dialog opens the path.
    const QString path = m_dir.filePath(QStringLiteral("fw.S19"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// An empty name must also drop the " - " separator: "Firmware upload - Force gauge" becomes plain
// "Firmware upload".
void TestFirmwareDialog::form_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");

    QTest::newRow("connected gauge") << false << true << "Force gauge" << "Firmware upload - Force gauge";
    QTest::newRow("offline gauge") << true << true << "Force gauge" << "Offline firmware upload - Force gauge";
    QTest::newRow("offline stand") << true << false << "Stand" << "Offline firmware upload - Stand";
    QTest::newRow("no name") << false << false << "" << "Firmware upload";
    QTest::newRow("no name offline") << true << true << "" << "Offline firmware upload";
}

void TestFirmwareDialog::form()
{
    QFETCH(bool, offline);
    QFETCH(bool, bootloader);
    QFETCH(QString, name);
    QFETCH(QString, title);

    RecordingImplementation implementation(bootloader);
    RecordingFirmwareBoxes boxes;
    FirmwareDialog dialog(&implementation, &boxes, offline, name, "Key", nullptr, &m_ports);
    auto* ui = dialog.form();

    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(visible(ui->labelInstructionDisconnected, &dialog), offline);
    QCOMPARE(visible(ui->labelInstructionConnected, &dialog), !offline);
    QCOMPARE(visible(ui->frameConnectionParams, &dialog), offline);
    // The boot loader tick and the baud rate need both conditions. An offline stand still shows
    // the connection frame, but with the port alone.
    QCOMPARE(visible(ui->checkBoxInitBootloader, &dialog), offline && bootloader);
    QCOMPARE(visible(ui->portWidget->form()->comboBoxBaud, &dialog), offline && bootloader);
    // The baud box follows the tick: disabled at first, enabled once the boot loader is to be
    // started. This holds in the rows where both widgets are hidden too, as setChecked() works on
    // a hidden box.
    QVERIFY(!ui->checkBoxInitBootloader->isChecked());
    QVERIFY(!ui->portWidget->form()->comboBoxBaud->isEnabled());
    ui->checkBoxInitBootloader->setChecked(true);
    QVERIFY(ui->portWidget->form()->comboBoxBaud->isEnabled());

    QCOMPARE(ui->statusLabel->text(), QStringLiteral("Ready to upload"));
    QVERIFY(!visible(ui->successIcon, &dialog) && !visible(ui->failureIcon, &dialog));
    QVERIFY(!visible(ui->labelMessage, &dialog) && !visible(ui->lineMessage, &dialog));
    QVERIFY(ui->labelInstructionDisconnected->text().contains("search for a decive"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // This limit is what rules out an offline row in opensCentredOnItsParent_data().
    QCOMPARE(dialog.maximumSize(), QSize(520, 700));

    dialog.showMessage("Start the update");
    QVERIFY(visible(ui->labelMessage, &dialog) && visible(ui->lineMessage, &dialog));
    // An empty text takes the message away again instead of leaving a blank label.
    dialog.showMessage(QString());
    QVERIFY(!visible(ui->labelMessage, &dialog));
}

// `baudIndex` is a position in the baud box and `baud` the rate expected from it: 0 gives 1200, 3
// gives 9600 and 7 gives 115200. For the connected row `baud` is not compared, since its record
// must be empty.
void TestFirmwareDialog::uploadRecord_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<int>("baudIndex");
    QTest::addColumn<int>("baud");

    QTest::newRow("connected: empty record") << false << true << false << 0 << 0 << 0;
    QTest::newRow("offline, boot loader ticked, 115200") << true << true << true << 1 << 7 << 115200;
    QTest::newRow("offline, not ticked") << true << true << false << 0 << 3 << 9600;
    QTest::newRow("offline without boot loader keeps 1200") << true << false << false << 1 << 0 << 1200;
}

void TestFirmwareDialog::uploadRecord()
{
    QFETCH(bool, offline);
    QFETCH(bool, bootloader);
    QFETCH(bool, tick);
    QFETCH(int, portIndex);
    QFETCH(int, baudIndex);
    QFETCH(int, baud);

    RecordingImplementation implementation(bootloader);
    RecordingFirmwareBoxes boxes;
    FirmwareDialog dialog(&implementation, &boxes, offline, "Force gauge", "Key", nullptr, &m_ports);
    auto* ui = dialog.form();
    ui->checkBoxInitBootloader->setChecked(tick);
    ui->portWidget->form()->comboBoxPort->setCurrentIndex(portIndex);
    // Selecting by code works on a disabled box as well. In the row "offline, not ticked" index 3
    // is set while the box is disabled, and the record must still carry 9600.
    ui->portWidget->form()->comboBoxBaud->setCurrentIndex(baudIndex);
    const QString path = writeFile("S00600004844521B\r\n");
    ui->fileLine->setText(path);

    ui->startButton->click();

    // One entry proves that the question was the sole box: no complaint came before it and no
    // result after it.
    QCOMPARE(boxes.calls, QStringList{"ask:" + path});
    QCOMPARE(implementation.uploads, 1);
    QCOMPARE(implementation.uploaded, QByteArray("S00600004844521B\r\n"));
    QCOMPARE(implementation.bootloaderRequested, tick);
    QCOMPARE(implementation.record.isEmpty(), !offline);
    if (offline) {
        const auto serial = implementation.record.serial();
        // The record holds the port name in its normalized form, so the listed name goes through
        // the same function before the comparison.
        QCOMPARE(serial.portName(),
                 Common::Communication::SerialConnectionInfo::normalizedPortName(m_ports.names.at(portIndex)));
        QCOMPARE(serial.baudRate(), baud);
        QVERIFY(serial.label().isEmpty());
    }
    // The back-end accepted and nobody has called setFinished(), so the dialog must still be busy,
    // with the inputs locked that could change a running upload.
    QVERIFY(dialog.isUploading());
    QVERIFY(!ui->startButton->isEnabled() && !ui->fileLine->isEnabled() && !ui->browseButton->isEnabled());
    QVERIFY(!ui->portWidget->isEnabled() && !ui->checkBoxInitBootloader->isEnabled());
}

// The path is not known while the rows are built, so "ask:" stands for the question and the test
// appends the path later. An empty list means that the click showed no box at all.
void TestFirmwareDialog::uploadButtonRefusals_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("withPorts");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("guard");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("no file chosen") << false << true << true << false << QStringList{"invalid"};
    QTest::newRow("offline without ports: silence") << true << false << true << false << QStringList{};
    QTest::newRow("user declines") << true << true << false << false << QStringList{"ask:"};
    // `agree` is true here, so the empty list shows that the guard is asked before the user is.
    QTest::newRow("guard refuses") << true << true << true << true << QStringList{};
}

void TestFirmwareDialog::refusedFileAsksNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // Empty content tells the test to name a file that was never written, so the reason is the
    // system's own text for a missing file.
    QTest::newRow("missing") << QByteArray() << "No such file or directory";
    QTest::newRow("no S-records") << QByteArray(65536, '\x5a')
        << "Line 1: Not an S-record: a record begins with \"S\" and its type, 0 to 9 but 4.";
}

// A file that cannot be read, or is no firmware, is named with the cause
// before the question: no upload starts, and the folder is not remembered.
void TestFirmwareDialog::refusedFileAsksNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    // Clears what an earlier run may have stored. Otherwise the last check could fail on an old
    // entry although this click wrote nothing.
    QSettings().remove("SavedFilePaths/Refused");
    RecordingImplementation implementation(true, 4, Common::Communication::s19FileFault);
    RecordingFirmwareBoxes boxes;
    FirmwareDialog dialog(&implementation, &boxes, false, "Force gauge", "Refused", nullptr, &m_ports);
    const QString path = content.isEmpty() ? m_dir.filePath("missing.S19") : writeFile(content);
    dialog.form()->fileLine->setText(path);

    dialog.form()->startButton->click();

    QCOMPARE(boxes.calls, QStringList{"refused:" + path + ": " + reason});
    QCOMPARE(implementation.uploads, 0);
    QVERIFY(!dialog.isUploading());
    // The refusal comes before the upload, so the status must not turn to "Failure!", which is
    // kept for uploads that were tried.
    QCOMPARE(dialog.form()->statusLabel->text(), QStringLiteral("Ready to upload"));
    QVERIFY(!QSettings().contains("SavedFilePaths/Refused"));
}

void TestFirmwareDialog::uploadButtonRefusals()
{
    QFETCH(bool, withFile);
    QFETCH(bool, withPorts);
    QFETCH(bool, agree);
    QFETCH(bool, guard);
    QFETCH(QStringList, calls);

    // Must come before the dialog is built, because the port box is filled on construction. init()
    // brings the names back for the next row.
    if (!withPorts)
        m_ports.names.clear();
    RecordingImplementation implementation(true);
    RecordingFirmwareBoxes boxes;
    boxes.agree = agree;
    FirmwareDialog dialog(&implementation, &boxes, true, "Force gauge", "Key", nullptr, &m_ports);
    // A guard that returns true forbids the upload. Without a guard the click goes on to the file
    // and the question.
    if (guard)
        dialog.setUploadGuard([] { return true; });
    const QString path = withFile ? writeFile("S9030000FC\r\n") : QString();
    dialog.form()->fileLine->setText(path);

    dialog.form()->startButton->click();

    // Completes the placeholder with this row's path; "invalid" carries no path and stays as it
    // is.
    for (QString& call : calls)
        if (call == "ask:")
            call += path;
    QCOMPARE(boxes.calls, calls);
    QCOMPARE(implementation.uploads, 0);
    QVERIFY(!dialog.isUploading());
    // After a refusal the user can correct the input and click again in the same dialog.
    QVERIFY(dialog.form()->startButton->isEnabled());
}

// A script is a list of steps parted by blanks: "p40 s2" reports 40 percent and then state 2. The
// rows with an icon are those in which the upload ended.
void TestFirmwareDialog::progressAndResult_data()
{
    QTest::addColumn<QString>("script");  // p<percent>, s<state>, f<result>, or "unreadable"
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("icon");    // "success", "failure" or ""
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("progress 57") << "p57" << "Uploading: sending firmware data (57%)" << 57 << ""
                                 << QStringList{};
    QTest::newRow("boot loader up") << "s1" << "Uploading: bootloader initialized" << 0 << ""
                                    << QStringList{};
    // State 2 brings its own text with 0%, but the bar keeps the 40 from the step before until the
    // next progress report.
    QTest::newRow("sending keeps the bar") << "p40 s2" << "Uploading: sending firmware data (0%)"
                                           << 40 << "" << QStringList{};
    // State 4 must change neither text nor bar, so both still show the 12 from "p12".
    QTest::newRow("unknown state ignored") << "p12 s4" << "Uploading: sending firmware data (12%)"
                                           << 12 << "" << QStringList{};
    QTest::newRow("success") << "p100 f1" << "Success!" << 100 << "success" << QStringList{"updated"};
    QTest::newRow("result 0") << "p30 f0" << "Failure!" << 30 << "failure" << QStringList{"failed"};
    // Not a list of steps: "refused" begins with none of the three letters, so the loop does
    // nothing with it. The failure comes from the click itself, as uploadData() returns false.
    QTest::newRow("upload did not start") << "refused" << "Failure!" << 0 << "failure"
                                          << QStringList{"failed"};
}

void TestFirmwareDialog::progressAndResult()
{
    QFETCH(QString, script);
    QFETCH(QString, status);
    QFETCH(int, bar);
    QFETCH(QString, icon);
    QFETCH(QStringList, calls);

    RecordingImplementation implementation(true);
    implementation.accept = script != "refused";
    RecordingFirmwareBoxes boxes;
    FirmwareDialog dialog(&implementation, &boxes, false, "Force gauge", "Key", nullptr, &m_ports);
    // The dialog must really be on screen, because the test later checks with isVisible() whether
    // the result closed it.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.form()->fileLine->setText(writeFile("S1"));
    dialog.form()->startButton->click();
    // The question is asked in each row, also when the back-end then refuses. Once it is removed,
    // `calls` holds just the result boxes.
    boxes.calls.removeFirst();  // the question before the upload

    for (const QString& step : script.split(' ')) {
        // The number follows the letter: "p57" gives 57 and "f1" gives 1.
        const int value = step.mid(1).toInt();
        if (step.startsWith('p'))
            dialog.setProgress(value);
        else if (step.startsWith('s'))
            dialog.setState(value);
        else if (step.startsWith('f'))
            dialog.setFinished(value);
    }

    auto* ui = dialog.form();
    QCOMPARE(ui->statusLabel->text(), status);
    QCOMPARE(ui->progressBar->value(), bar);
    QCOMPARE(visible(ui->successIcon, &dialog), icon == "success");
    QCOMPARE(visible(ui->failureIcon, &dialog), icon == "failure");
    QCOMPARE(boxes.calls, calls);
    // A result, good or bad, closes the dialog, ends the uploading state and frees the start
    // button. Rows without an icon must still be open and locked.
    const bool finished = !icon.isEmpty();
    QCOMPARE(dialog.isVisible(), !finished);
    QCOMPARE(dialog.isUploading(), !finished);
    QCOMPARE(ui->startButton->isEnabled(), finished);
}

void TestFirmwareDialog::noCloseWhileUploading_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("title-bar button") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("reject") << 2;
}

void TestFirmwareDialog::noCloseWhileUploading()
{
    QFETCH(int, how);
    RecordingImplementation implementation(true);
    RecordingFirmwareBoxes boxes;
    FirmwareDialog dialog(&implementation, &boxes, false, "Force gauge", "Key", nullptr, &m_ports);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.form()->fileLine->setText(writeFile("S1"));
    dialog.form()->startButton->click();
    QVERIFY(dialog.isUploading());

    // Three ways out that reach the dialog differently: a close event, a key press and a direct
    // call. All of them must be refused during an upload.
    const auto attempt = [&] {
        if (how == 0)
            dialog.close();
        else if (how == 1)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.reject();
    };
    attempt();
    // Gives a close that was merely queued the time to happen, so that the next check cannot pass
    // too early.
    QTest::qWait(TestSupport::scaledMs(20));
    QVERIFY(dialog.isVisible());

    // The result does close the dialog, so the refusal lasts no longer than the upload.
    dialog.setProgress(100);
    dialog.setFinished(1);
    QVERIFY(!dialog.isVisible());
}

void TestFirmwareDialog::opensCentredOnItsParent_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("bootloader");
    // Both fit the test's screen (an offline one takes its 700 px maximum).
    QTest::newRow("connected stand") << false << false;
    QTest::newRow("connected gauge") << false << true;
}

// As the program opens it: over the main window, then its texts take the
// height they need; it stays centred on the window once it has.
void TestFirmwareDialog::opensCentredOnItsParent()
{
    QFETCH(bool, offline);
    QFETCH(bool, bootloader);
    QWidget window;
    // QRect::center() works in whole pixels: x is (20 + 719) / 2 = 369 and y is (20 + 559) / 2 =
    // 289.
    window.setGeometry(20, 20, 700, 540);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecordingImplementation implementation(bootloader);
    RecordingFirmwareBoxes boxes;
    FirmwareDialog dialog(&implementation, &boxes, offline, "Stand", "Key", &window, &m_ports);
    // open() returns at once, unlike exec(), so the test can go on to measure the dialog.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog's own fit to its texts is queued: let it come.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // Both centres are in screen coordinates and without the window frames. The 2 px allowed below
    // leave room for rounding when a size is odd.
    const QPoint offCentre = dialog.geometry().center() - window.geometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2 off the centre, dialog %3 px high")
                            .arg(offCentre.x()).arg(offCentre.y()).arg(dialog.height())));
    dialog.close();
}

void TestFirmwareDialog::portList()
{
    SerialPortSettingsWidget widget(nullptr, &m_ports);
    auto* box = widget.form()->comboBoxPort;
    QCOMPARE(box->count(), 2);
    QVERIFY(widget.hasPorts() && box->isEnabled());
    // uploadRecord_data() relies on this order of rates: the last one, index 7, is 115200, and a
    // new widget starts at 1200.
    QCOMPARE(widget.form()->comboBoxBaud->count(), 8);
    QCOMPARE(widget.form()->comboBoxBaud->itemText(7), QStringLiteral("115200"));
    QCOMPARE(widget.baudRate(), 1200);

    box->setCurrentIndex(1);
    // The list turns from A, B into 9999, A, B. Index 1 would now be A, so the check on B shows
    // that a refresh keeps the chosen port by name and not by position.
    m_ports.names.prepend(QStringLiteral("/dev/pts/9999"));
    widget.form()->buttonRefresh->click();
    QCOMPARE(box->count(), 3);
    QCOMPARE(widget.portName(), m_ptyB.slavePath());

    // The chosen port is gone and the list is 9999, A. The selection falls back to the first
    // entry.
    m_ports.names.removeAll(m_ptyB.slavePath());
    widget.refreshClicked();
    QCOMPARE(widget.portName(), QStringLiteral("/dev/pts/9999"));

    // With no ports the box holds one line of text as a notice. That line must not pass for a
    // port, so hasPorts() is false and portName() is empty.
    m_ports.names.clear();
    widget.refreshClicked();
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), QStringLiteral("No ports avaliable"));
    QVERIFY(!box->isEnabled());
    QVERIFY(!widget.hasPorts());
    QVERIFY(widget.portName().isEmpty());
}

void TestFirmwareDialog::browseFillsTheFileLine()
{
    // A folder stored by an earlier run would defeat the check that browsing alone stores nothing.
    QSettings().remove("SavedFilePaths/StandFirmware");
    // File type 5 is the one whose file dialog must offer "*.hex".
    RecordingImplementation implementation(false, 5);
    RecordingFirmwareBoxes boxes;
    FirmwareDialog dialog(&implementation, &boxes, false, "Stand", "StandFirmware", nullptr, &m_ports);
    const QString path = m_dir.filePath("stand.hex");
    {
        // The file stays empty. That is enough here, since this back-end was given no check of the
        // content.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        FileDialogAnswerer answerer;  // cancelled: the line stays as it was
        dialog.form()->browseButton->click();
        QCOMPARE(answerer.count(), 1);
        QVERIFY(answerer.seen().nameFilters.join(' ').contains("(*.hex)"));
        QVERIFY(dialog.form()->fileLine->text().isEmpty());
    }
    // Made after the cancelling answerer has left its scope, so the two never wait for a file
    // dialog at the same time.
    FileDialogAnswerer answerer(path);
    dialog.form()->browseButton->click();
    QCOMPARE(dialog.form()->fileLine->text(), path);
    // Remembered once the file passed the check, before the question.
    QVERIFY(!QSettings().contains("SavedFilePaths/StandFirmware"));
    // Declining stops the click after the file check and before the upload, which shows that the
    // folder is stored even if the user then says no.
    boxes.agree = false;
    dialog.form()->startButton->click();
    QCOMPARE(boxes.calls, QStringList{"ask:" + path});
    // What is stored is the folder, not the path of the file.
    QCOMPARE(QSettings().value("SavedFilePaths/StandFirmware").toString(), m_dir.path());
}

// Widgets need the full application object that QTEST_MAIN creates. The .moc file is included
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestFirmwareDialog)
#include "tst_firmwaredialog.moc"
