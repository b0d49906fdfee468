/*
 * Runs the firmware update from the choice of device, through the dialogs, down to the bytes a
 * device receives. Tests of decisions and messages use small recording stubs; the end-to-end tests
 * use real controllers on pseudo-terminals with simulated devices and boot loaders.
 * runFirmwareUpdate() does not return while a dialog is open, so a FirmwareUser is set up before
 * it and acts from a timer inside the dialog's event loop. Results are read afterwards from the
 * message boxes, the saved status texts and the simulator. Where a device is connected first, its
 * simulator must be removed before a boot loader takes over the same pty.
 */
#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/forcegauge/NForceGauge.h"
#include "app/communication/firmware/StandFirmwareUploader.h"
#include "app/communication/firmwareui/FirmwareUpdateTrProvider.h"
#include "app/communication/firmwareui/FirmwareUploadHandler.h"
#include "app/communication/firmwareui/OfflineFirmwareDeviceDialog.h"
#include "app/communication/firmwareui/StandFirmwareImpl.h"
#include "app/communication/tasks/CommunicationRequest.h"
#include "app/communication/tasks/ExecError.h"
#include "app/shell/ConnectedDeviceType.h"
#include "common/communication/firmware/FirmwareProgressBroker.h"
#include "common/communication/firmware/IFirmwareMessageDisplay.h"
#include "common/communication/firmware/IFirmwareUploadAvailability.h"
#include "common/communication/firmware/IFirmwareUploader.h"
#include "common/communication/firmware/dialog/FirmwareDialog.h"
#include "common/communication/firmware/dialog/SerialPortSettingsWidget.h"
#include "common/communication/firmware/dialog/Ui_FirmwareDialog.h"
#include "common/communication/firmware/dialog/Ui_SerialPortSettingsWidget.h"
#include "common/communication/records/ConnectionInfo.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/app/communication/firmwareui/FirmwareUser.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/support/ListedPorts.h"
#include "tests/support/Resends.h"
#include "tests/support/PtyPair.h"
#include "tests/support/IntelHexFile.h"
#include "tests/support/RecordingFirmwareBoxes.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ConnectedStandController.h"
#include "tests/support/device/DeviceEngineBench.h"
#include "tests/support/device/GaugeBootloaderSimulator.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"
#include "common/communication/links/CRS232.h"
#include "tests/support/device/PtyBaudRate.h"
#include "tests/support/device/StandBootloaderSimulator.h"
#include "tests/support/device/StandUploads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Common::Communication::ConnectionInfo;
using Common::Communication::FirmwareProgressBroker;
using Common::Communication::IFirmwareUploadAvailability;
using Ryn::ConnectedDeviceType;
using Ryn::FirmwareUploadHandler;
using TestSupport::RecordingFirmwareBoxes;

namespace {

// A controller's firmware side as the handler sees it: its availability and
// what it was asked to upload.
class Controller : public Common::Communication::IFirmwareUploader,
                   public Common::Communication::IFirmwareUploadAvailability
{
public:
    explicit Controller(int availability = Ready) : state(availability) {}

    int availability() const override { return state; }
    bool upload(const QByteArray& bytes, FirmwareProgressBroker* b) override
    {
        // The call and the file's bytes share one string, so a single comparison shows which way
        // the upload went and that the bytes arrived unchanged.
        calls << "online:" + bytes;
        // Kept so that a test can send reports through it later. This stub reports nothing by
        // itself, so an accepted upload stays open until the test reports a result or ends the
        // dialog.
        broker = b;
        return true;
    }
    bool uploadOffline(const QByteArray& bytes, const ConnectionInfo& connection, bool bootloader,
                       FirmwareProgressBroker* b) override
    {
        // Text and port name are filled in together, then the flag as 0 or 1. The text "fw" for
        // /dev/pts/77 without the boot loader option gives "offline:fw,pts/77,0", the form used in
        // the decision table.
        calls << QStringLiteral("offline:%1,%2,%3")
                     .arg(QString::fromLatin1(bytes), connection.serial().portName())
                     .arg(bootloader);
        broker = b;
        return true;
    }

    int state;
    QStringList calls;
    FirmwareProgressBroker* broker = nullptr;
};

class Display : public Common::IFirmwareMessageDisplay
{
public:
    // Empty texts are logged too: that is how a test sees that a message was cleared.
    void showMessage(const QString& text) override { shown << text; }
    QStringList shown;
};

class Receiver : public Common::IFirmwareProgressReceiver
{
public:
    void setProgress(int p) override { log << QStringLiteral("progress(%1)").arg(p); }
    void setFinished(int r) override { log << QStringLiteral("finished(%1)").arg(r); }
    void setState(int c) override { log << QStringLiteral("state(%1)").arg(c); }
    QStringList log;
};

QByteArray gaugeFirmware()
{
    // Made by objcopy (see make_firmware_fixtures.sh beside it).
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/firmware/data/five_lines.S19"));
    // A file that cannot be opened gives an empty array, not a failure; gaugeOnlineEndToEnd()
    // checks the line count before it relies on the contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The gauge's controller over its device object in a communication thread.
struct GaugeBench
{
    GaugeBench()
    {
        Ryn::Communication::NForceGauge::Timings timings;
        timings.firmware = TestSupport::DeviceEngineBench::fastUploads();
        // The device object is created inside the communication thread and so belongs to it. It is
        // driven through comm.run() from then on, and the destructor hands it back to that thread
        // to be destroyed while the thread still exists.
        device = comm.run([&] { return new Ryn::Communication::NForceGauge(log, timings); });
        controller.setDevice(device);
        controller.setConnectionCheck(false);
    }
    ~GaugeBench() { comm.destroy(device); }

    bool connect()
    {
        const QString port = pty.slavePath();
        // The serial link is made in the same thread as the device that will use it. The wait
        // below ends as soon as the controller is Ready; a false result means that the simulated
        // gauge was not recognised in time.
        auto* link = comm.run([&] {
            return new Common::Communication::CRS232(port, 9600, QString(), nullptr,
                                                     TestSupport::SimulatedSerialDevice::kTestSettlingTimeMs);
        });
        comm.run([&] { device->engineTarget()->attachInterface(link); });
        return QTest::qWaitFor([&] { return controller.state() == Ryn::HLForcemeterController::Ready; }, TestSupport::scaledMs(3000));
    }

    TestSupport::PtyPair pty;
    // Held by pointer so that a test can take the gauge off the pty and put a boot loader
    // simulator in its place. With both present, two simulators would read the same bytes.
    std::unique_ptr<TestSupport::SimulatedForceGauge> gauge =
        std::make_unique<TestSupport::SimulatedForceGauge>(pty);
    Common::Communication::Logger log;
    TestSupport::CommThread comm;
    Ryn::Communication::NForceGauge* device = nullptr;
    Ryn::HLForcemeterController controller{
        Ryn::Communication::GaugeRequestTimings{TestSupport::scaledMs(150), 0, {}}};
};

Common::FirmwareDialog* firmwareDialog(QWidget* widget)
{
    // Gives null for a dialog of another kind, such as the choice of device. The simulated users
    // rely on this to tell the two steps of an offline upload apart.
    return qobject_cast<Common::FirmwareDialog*>(widget);
}

// What a user does in the firmware dialog: a file, a port, "Upload".
void uploadIn(Common::FirmwareDialog* dialog, const QString& file, const QString& port = {})
{
    auto* ui = dialog->form();
    ui->fileLine->setText(file);
    // Without a port the selection is left alone, as for a connected device. A port that is given
    // must be in the list: findText() returns -1 for an unknown one, and that would clear the
    // selection.
    if (!port.isEmpty()) {
        auto* ports = ui->portWidget->form()->comboBoxPort;
        ports->setCurrentIndex(ports->findText(port));
    }
    // click() runs the connected slots before it returns. Callers use this: what the dialog shows
    // or refuses at the start of an upload can be checked on the next line.
    ui->startButton->click();
}

} // namespace

class TestFirmwareUploadHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decisions_data();
    void decisions();
    void deviceChoiceDialog();
    void standBackEndShowsThenClearsItsInstruction_data();
    void standBackEndShowsThenClearsItsInstruction();
    void texts();
    void gaugeOnlineEndToEnd();
    void gaugeOfflineEndToEnd();
    void standOnlineEndToEnd();
    void standOfflineEndToEnd_data();
    void standOfflineEndToEnd();
    void cutShortFileStaysOffTheWire_data();
    void cutShortFileStaysOffTheWire();
    void noTransferWhileTheStandMayMove_data();
    void noTransferWhileTheStandMayMove();
    void uploadEndsWithoutATransfer_data();
    void uploadEndsWithoutATransfer();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
    // The settings of this run alone: the remembered folders are checked.
    QTemporaryDir m_settings;
};

void TestFirmwareUploadHandler::initTestCase()
{
    // The redirection of paths and settings has to come before the first handler or dialog, since
    // the tests later read the remembered folders and must not meet values from an earlier run.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
    Ryn::Communication::Stand::registerTaskMetaTypes();
}

QString TestFirmwareUploadHandler::writeFile(const QString& name, const QByteArray& bytes)
{
    // A second call with the same name replaces the contents. The path is returned even when the
    // file could not be written, so such a failure shows up later, in the test that reads the
    // file.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void TestFirmwareUploadHandler::decisions_data()
{
    // Type 1 is a connected stand, 0 a connected gauge and 2 no device. A connected device counts
    // by its own availability: ready opens its dialog, busy opens nothing. With no device, both
    // sides must be offline before the choice is offered, so a gauge that is ready beside an
    // offline stand opens nothing, and neither does the unknown type 5.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("gauge");
    QTest::addColumn<int>("stand");
    QTest::addColumn<QString>("choice");     // button of the device-choice dialog
    QTest::addColumn<QStringList>("titles"); // dialogs that opened
    QTest::addColumn<QString>("standCall");
    QTest::addColumn<QString>("gaugeCall");

    const int ready = IFirmwareUploadAvailability::Ready;
    const int offline = IFirmwareUploadAvailability::OfflineOnly;
    const int busy = IFirmwareUploadAvailability::Busy;
    const QString choose = "Offline firmware upload";
    QTest::newRow("stand ready") << 1 << offline << ready << "" << QStringList{"Firmware upload - Stand"}
                                 << "online:fw" << "";
    QTest::newRow("stand busy") << 1 << offline << busy << "" << QStringList{} << "" << "";
    QTest::newRow("gauge ready") << 0 << ready << offline << ""
                                 << QStringList{"Firmware upload - Force gauge"} << "" << "online:fw";
    QTest::newRow("gauge busy") << 0 << busy << offline << "" << QStringList{} << "" << "";
    QTest::newRow("none, gauge chosen") << 2 << offline << offline << "buttonFg"
                                        << QStringList{choose, "Offline firmware upload - Force gauge"}
                                        << "" << "offline:fw,pts/77,0";
    QTest::newRow("none, stand chosen") << 2 << offline << offline << "buttonStand"
                                        << QStringList{choose, "Offline firmware upload - Stand"}
                                        << "offline:fw,pts/77,0" << "";
    QTest::newRow("none, cancelled") << 2 << offline << offline << "buttonCancel"
                                     << QStringList{choose} << "" << "";
    QTest::newRow("none, only one offline") << 2 << ready << offline << "" << QStringList{} << "" << "";
    QTest::newRow("unknown type") << 5 << offline << offline << "" << QStringList{} << "" << "";
}

void TestFirmwareUploadHandler::decisions()
{
    QFETCH(int, type);
    QFETCH(int, gauge);
    QFETCH(int, stand);
    QFETCH(QString, choice);
    QFETCH(QStringList, titles);
    QFETCH(QString, standCall);
    QFETCH(QString, gaugeCall);

    Controller standController(stand);
    Controller gaugeController(gauge);
    ConnectedDeviceType connected;
    connected.setType(type);
    RecordingFirmwareBoxes boxes;
    TestSupport::ListedPorts ports({"/dev/pts/77"});
    // Each controller is passed twice, once as uploader and once as availability, the two
    // interfaces the stub implements.
    FirmwareUploadHandler handler(&boxes, &standController, &gaugeController, &standController,
                                  &gaugeController, &connected, &ports);
    // A file each device's format takes: "fw" in the rows stands for its bytes.
    const QByteArray firmware = standCall.isEmpty() ? gaugeFirmware() : TestSupport::intelHexFile(1);
    const QString file = writeFile("fw.any", firmware);

    // The same user serves both dialogs: a firmware dialog gets a file and a click on upload, any
    // other one a click on the button named in the row.
    FirmwareUser user([&](QWidget* dialog) {
        if (auto* firmware = firmwareDialog(dialog)) {
            uploadIn(firmware, file);
            // The stub never finishes an upload, so the test reports success to the dialog itself,
            // a little later. The dialog is the timer's context, so the call is dropped if the
            // dialog is gone by then.
            QTimer::singleShot(10, firmware, [firmware] { firmware->setFinished(1); });
        } else if (auto* button = dialog->findChild<QPushButton*>(choice)) {
            button->click();
        }
    });
    handler.runFirmwareUpdate();

    QCOMPARE(user.titles, titles);
    const QString bytes = QString::fromLatin1(firmware);
    // The placeholder is replaced by the real file text, so "online:fw" becomes "online:" followed
    // by the bytes. An empty expectation stays empty and proves that this side was not called.
    QCOMPARE(standController.calls.join(""), QString(standCall).replace("fw", bytes));
    QCOMPARE(gaugeController.calls.join(""), QString(gaugeCall).replace("fw", bytes));
    // Rows that open no dialog, or stop at the choice of device, have no upload to ask about or
    // report on.
    if (!titles.isEmpty() && titles.last() != "Offline firmware upload")
        QCOMPARE(boxes.calls, (QStringList{"ask:" + file, "updated"}));
}

void TestFirmwareUploadHandler::deviceChoiceDialog()
{
    OfflineFirmwareDeviceDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Offline firmware upload"));
    QCOMPARE(dialog.findChild<QLabel*>("labelDescription")->text(), QStringLiteral("Choose device type:"));
    QCOMPARE(dialog.standButton()->text(), QStringLiteral("Stand"));
    QCOMPARE(dialog.forceGaugeButton()->text(), QStringLiteral("Force gauge"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.maximumSize(), QSize(400, 150));
    QCOMPARE(dialog.chosenDevice(), 2);

    // The click is queued before exec(), which blocks; it is delivered by the dialog's own event
    // loop.
    QTimer::singleShot(0, dialog.standButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(dialog.chosenDevice(), 1);
    QTimer::singleShot(0, dialog.forceGaugeButton(), &QPushButton::click);
    // The gauge's result is 0, the same value as QDialog::Rejected, so the result of exec() alone
    // does not tell this choice from a rejected dialog. chosenDevice() does: it is 2 before a
    // choice, 1 for the stand and 0 for the gauge.
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(dialog.chosenDevice(), 0);
}

void TestFirmwareUploadHandler::standBackEndShowsThenClearsItsInstruction_data()
{
    // A report is a letter and a number: p for progress, s for state, f for the result. The
    // instruction has to stay while the stand is still waited for, so progress 0 and state 1 leave
    // it, while progress 1, state 2 or a result takes it away.
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("clears");
    QTest::newRow("progress 0 keeps it") << "p0" << false;
    QTest::newRow("progress 1 clears") << "p1" << true;
    QTest::newRow("boot loader state keeps it") << "s1" << false;
    QTest::newRow("sending clears") << "s2" << true;
    QTest::newRow("result clears") << "f0" << true;
}

void TestFirmwareUploadHandler::standBackEndShowsThenClearsItsInstruction()
{
    QFETCH(QString, report);
    QFETCH(bool, clears);

    Controller stand;
    Ryn::StandFirmwareImpl implementation(&stand);
    Display display;
    Receiver receiver;
    implementation.setMessageDisplay(&display);
    implementation.setProgressReceiver(&receiver);
    QCOMPARE(implementation.fileType(), 5);
    QVERIFY(!implementation.offersBootloader());

    // The call goes straight through to the stub, and the instruction is shown once the upload has
    // been accepted. From here the stub holds the broker through which the reports below are sent.
    QVERIFY(implementation.uploadData("hex"));
    QCOMPARE(stand.calls, QStringList{"online:hex"});
    QCOMPARE(display.shown.size(), 1);
    QVERIFY(display.shown.first().startsWith("Initialize update from stand (Menu > Coniguration"));

    // Reports from the uploader pass through the back-end to the dialog.
    const int value = report.mid(1).toInt();
    if (report.startsWith('p'))
        stand.broker->onProgress(value);
    else if (report.startsWith('s'))
        stand.broker->onStateChange(value);
    else
        stand.broker->onFinish(value);
    // Clearing is a second message with an empty text. For "p1" the display ends with two entries,
    // the last one empty; for "p0" it still has the one instruction.
    QCOMPARE(display.shown.size(), clears ? 2 : 1);
    if (clears)
        QVERIFY(display.shown.last().isEmpty());
    const QString expected = report.startsWith('p') ? "progress(%1)"
        : report.startsWith('s')                    ? "state(%1)"
                                                    : "finished(%1)";
    // The report reaches the dialog's side whether or not it cleared the instruction: "s1" must
    // arrive as "state(1)" though the message stayed.
    QCOMPARE(receiver.log, QStringList{expected.arg(value)});
}

void TestFirmwareUploadHandler::texts()
{
    Ryn::FirmwareUpdateTrProvider provider;
    QCOMPARE(provider.translate(0),
             QStringLiteral("Initialize update from stand (Menu > Coniguration > Firmware update > "
                            "Yes)\nYou have 30 seconds after which the process will be aborted"));
    QCOMPARE(provider.translate(1), QStringLiteral("Force gauge"));
    QCOMPARE(provider.translate(2), QStringLiteral("Stand"));
    // A number outside the table gives an empty string, here and for the dialog's texts below.
    QVERIFY(provider.translate(3).isEmpty());
    Common::FrimwareDialogTrProvider dialogTexts;
    // The placeholder takes a device name: with "Stand" this becomes "Firmware upload - Stand",
    // the title the other tests look for.
    QCOMPARE(dialogTexts.translate(0), QStringLiteral("Firmware upload - %1"));
    QCOMPARE(dialogTexts.translate(1), QStringLiteral("Offline firmware upload - %1"));
    QVERIFY(dialogTexts.translate(4).isEmpty());
}

void TestFirmwareUploadHandler::gaugeOnlineEndToEnd()
{
    const QByteArray firmware = gaugeFirmware();
    const int lines = Common::Communication::S19FirmwareFileDataIterator(firmware).count();
    // Guards against a missing or empty firmware file, with which the later comparisons would
    // prove nothing.
    QVERIFY(lines > 1);
    GaugeBench bench;
    QVERIFY(bench.connect());
    // The gauge has done its part once the controller is connected. It must leave the pty before
    // the boot loader simulator starts to read there.
    bench.gauge.reset();
    TestSupport::GaugeBootloaderSimulator loader(bench.pty, bench.pty.slavePath());
    // The simulator has no other way here to learn how many lines make up this file, so the count
    // comes from the same iterator class that cuts the file into lines.
    loader.setLineCount(lines);
    const QString file = writeFile("gauge.S19", firmware);

    ConnectedDeviceType connected;
    connected.setType(ConnectedDeviceType::ForceGauge);
    Controller stand(IFirmwareUploadAvailability::OfflineOnly);
    RecordingFirmwareBoxes boxes;
    FirmwareUploadHandler handler(&boxes, &stand, &bench.controller, &stand, &bench.controller,
                                  &connected);
    QStringList shown;
    FirmwareUser user([&](QWidget* dialog) {
        auto* firmware = firmwareDialog(dialog);
        QVERIFY(firmware);
        // Status and progress are read at the moment the dialog finishes, while its widgets
        // certainly exist; after runFirmwareUpdate() the dialog may be gone.
        QObject::connect(firmware, &QDialog::finished, [&shown, firmware] {
            shown << firmware->form()->statusLabel->text()
                  << QString::number(firmware->form()->progressBar->value());
        });
        // The answerer has to exist before the click on browse, because the click does not return
        // until the file dialog has been answered.
        FileDialogAnswerer answerer(file);
        firmware->form()->browseButton->click();
        firmware->form()->startButton->click();
    });
    handler.runFirmwareUpdate();

    QCOMPARE(user.titles, QStringList{"Firmware upload - Force gauge"});
    QCOMPARE(shown, (QStringList{"Success!", "100"}));
    QCOMPARE(boxes.calls, (QStringList{"ask:" + file, "updated"}));
    QCOMPARE(loader.bootloaderRequests(), 1);
    // The received lines joined together must equal the file byte for byte, line ends included.
    QCOMPARE(loader.firmwareLines().join(), firmware);
    // What is remembered is the folder, not the path of the file itself.
    QCOMPARE(QSettings().value("SavedFilePaths/ForceGaugeFirmware").toString(), m_dir.path());
    // The upload uses the link up, so the controller loses its gauge. This happens a little after
    // the dialog closes, hence the wait.
    QTRY_COMPARE(bench.controller.state(), Ryn::HLForcemeterController::None);
}

void TestFirmwareUploadHandler::gaugeOfflineEndToEnd()
{
    const QByteArray firmware = gaugeFirmware();
    TestSupport::PtyPair pty;
    TestSupport::GaugeBootloaderSimulator loader(pty, pty.slavePath());
    loader.setLineCount(Common::Communication::S19FirmwareFileDataIterator(firmware).count());
    GaugeBench gauge;  // never connected
    Ryn::TaskManager queue;
    Ryn::Stand::HLStandController stand(queue);
    ConnectedDeviceType connected;
    RecordingFirmwareBoxes boxes;
    // The first port is listed but cannot be opened, which gives a failing attempt before the good
    // one.
    TestSupport::ListedPorts ports({"/dev/pts/99999", pty.slavePath()});
    FirmwareUploadHandler handler(&boxes, &stand, &gauge.controller, &stand, &gauge.controller,
                                  &connected, &ports);
    const QString file = writeFile("offline.S19", firmware);

    QStringList statuses;
    // Both attempts go through one handler: a failure must leave it able to run the next upload.
    for (const QString& chosen : {QStringLiteral("/dev/pts/99999"), pty.slavePath()}) {
        // A new user for each pass starts with empty titles and an empty set of dialogs already
        // seen. The set holds addresses, and a later dialog may be given the address of an earlier
        // one.
        FirmwareUser user([&](QWidget* dialog) {
            auto* firmware = firmwareDialog(dialog);
            if (!firmware) {
                dialog->findChild<QPushButton*>("buttonFg")->click();
                return;
            }
            QObject::connect(firmware, &QDialog::finished, [&statuses, firmware] {
                statuses << firmware->form()->statusLabel->text();
            });
            // The boot loader is asked for, at 115200 baud.
            firmware->form()->checkBoxInitBootloader->setChecked(true);
            firmware->form()->portWidget->form()->comboBoxBaud->setCurrentIndex(7);
            uploadIn(firmware, file, chosen);
        });
        handler.runFirmwareUpdate();
        QCOMPARE(user.titles, (QStringList{"Offline firmware upload", "Offline firmware upload - Force gauge"}));
    }

    QCOMPARE(statuses, (QStringList{"Failure!", "Success!"}));
    QCOMPARE(boxes.calls.filter("failed").size(), 1);
    QCOMPARE(boxes.calls.filter("updated").size(), 1);
    // The first attempt never reached the simulator, so the single request belongs to the second.
    QCOMPARE(loader.bootloaderRequests(), 1);
    // The offline upload runs the product's own line reply time: a late "f1"
    // brings a resend of that line.
    QCOMPARE(TestSupport::withoutResends(loader.firmwareLines()).join(), firmware);
}

void TestFirmwareUploadHandler::standOnlineEndToEnd()
{
    Ryn::Communication::NStand::Timings timings;
    timings.replyTimeoutMs = TestSupport::scaledMs(150);
    timings.firmware = TestSupport::fastStandUploads();
    // The wait for the stand's first sign is made longer than in the fast timings, since the
    // simulated user starts the update only after the dialog and the stop have been dealt with.
    timings.firmware.standSignMs = TestSupport::scaledMs(3000);
    TestSupport::ConnectedStandController bench(timings);
    QVERIFY(bench.connect());
    auto& controller = bench.controller;
    QCOMPARE(controller.availability(), int(IFirmwareUploadAvailability::Ready));

    // From here the stand answers the stop, then listens as its boot loader.
    bench.stand.reset();
    TestSupport::StandBootloaderSimulator loader(bench.pty, bench.pty.slavePath());
    loader.setAnswersCommands(true);
    QTimer userOnTheStand;
    // The change of baud rate is the sign that the transfer has taken over the link. Starting the
    // update earlier would mix the stand's requests with the answers to the commands that stop it.
    QObject::connect(&userOnTheStand, &QTimer::timeout, [&] {
        if (TestSupport::ptyBaudRate(bench.pty.slavePath())
            != Ryn::Communication::StandFirmwareUploader::kUploadBaudRate)
            return;
        userOnTheStand.stop();
        loader.startUpdate(20, 50);
    });
    const QByteArray firmware = TestSupport::intelHexFile(1500, 'A');
    const QString file = writeFile("stand.hex", firmware);

    ConnectedDeviceType connected;
    connected.setType(ConnectedDeviceType::Stand);
    Controller gauge(IFirmwareUploadAvailability::OfflineOnly);
    RecordingFirmwareBoxes boxes;
    FirmwareUploadHandler handler(&boxes, &controller, &gauge, &controller, &gauge, &connected);
    QStringList messages;
    FirmwareUser user([&](QWidget* dialog) {
        auto* firmware = firmwareDialog(dialog);
        QVERIFY(firmware);
        FileDialogAnswerer answerer(file);
        firmware->form()->browseButton->click();
        firmware->form()->startButton->click();
        // The instruction is already there when the click returns, and it must be read now: a
        // later report from the transfer clears it.
        messages << firmware->form()->labelMessage->text();
        userOnTheStand.start(5);
    });
    handler.runFirmwareUpdate();

    QCOMPARE(user.titles, QStringList{"Firmware upload - Stand"});
    QVERIFY(messages.first().startsWith("Initialize update from stand"));
    QCOMPARE(boxes.calls, (QStringList{"ask:" + file, "updated"}));
    // A busy machine may outlast even the scaled wait: a resend is no fault here.
    QCOMPARE(TestSupport::withoutResends(loader.frames()), TestSupport::standUploadFrames(firmware));
    // The stand's folder is stored under a key of its own, apart from the gauge's.
    QCOMPARE(QSettings().value("SavedFilePaths/StandFirmware").toString(), m_dir.path());
    // The upload used the link up: the controller sees the stand gone.
    QTRY_COMPARE(controller.state(), Ryn::Stand::HLStandController::None);
}

void TestFirmwareUploadHandler::standOfflineEndToEnd_data()
{
    QTest::addColumn<int>("lateFrame"); // -1: every frame acknowledged at once
    QTest::newRow("acknowledged at once") << -1;
    // Later than the uploader's own wait, with room for a busy machine: the
    // block goes again, its first acknowledgement is taken for the resend.
    QTest::newRow("late acknowledgement resends the block") << 1;
}

void TestFirmwareUploadHandler::standOfflineEndToEnd()
{
    QFETCH(int, lateFrame);
    TestSupport::PtyPair pty;
    TestSupport::StandBootloaderSimulator loader(pty, pty.slavePath());
    // Holds back the acknowledgement of one frame, once, until the uploader's own wait plus a
    // margin has passed. The frame must then go out a second time, while the upload as a whole
    // still succeeds.
    if (lateFrame >= 0)
        loader.replyToFrame(lateFrame, 0x06, 1,
                            Ryn::Communication::StandFirmwareUploader::kAckWaitMs
                                + TestSupport::scaledMs(500));
    Ryn::TaskManager queue;
    Ryn::Stand::HLStandController controller(queue);
    QCOMPARE(controller.availability(), int(IFirmwareUploadAvailability::OfflineOnly));
    Controller gauge(IFirmwareUploadAvailability::OfflineOnly);
    ConnectedDeviceType connected;
    RecordingFirmwareBoxes boxes;
    TestSupport::ListedPorts ports({"/dev/pts/99999", pty.slavePath()});
    FirmwareUploadHandler handler(&boxes, &controller, &gauge, &controller, &gauge, &connected, &ports);
    const QByteArray firmware = TestSupport::intelHexFile(700, 'B');
    const QString file = writeFile("offline.hex", firmware);

    QStringList statuses;
    for (const QString& chosen : {QStringLiteral("/dev/pts/99999"), pty.slavePath()}) {
        FirmwareUser user([&](QWidget* dialog) {
            if (auto* firmware = firmwareDialog(dialog)) {
                QObject::connect(firmware, &QDialog::finished, [&statuses, firmware] {
                    statuses << firmware->form()->statusLabel->text();
                });
                uploadIn(firmware, file, chosen);
                // The stand is started in both passes, but in the first one the chosen port cannot
                // be opened, so no frame reaches the simulator and the frames compared below come
                // from the second pass.
                loader.startUpdate(20, 50);
            } else {
                dialog->findChild<QPushButton*>("buttonStand")->click();
            }
        });
        handler.runFirmwareUpdate();
    }

    QCOMPARE(statuses, (QStringList{"Failure!", "Success!"}));
    QCOMPARE(boxes.calls.filter("updated").size(), 1);
    QCOMPARE(boxes.calls.filter("failed").size(), 1);
    // The offline upload runs the product's own acknowledgement wait, which a
    // busy machine may outlast: what a resend cannot change is checked.
    const QList<QByteArray> frames = TestSupport::standUploadFrames(firmware);
    QCOMPARE(TestSupport::withoutResends(loader.frames()), frames);
    // The unfiltered list is needed here, because withoutResends() removes the very repetition
    // that this row is about.
    if (lateFrame >= 0)
        QVERIFY2(loader.frames().count(frames.at(lateFrame)) >= 2, "the late block was not sent again");
}

void TestFirmwareUploadHandler::cutShortFileStaysOffTheWire_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    QByteArray gauge = gaugeFirmware();
    // Takes off the end record with its line end. What remains ends in a line feed, so the number
    // of the line blamed is the count of line feeds plus one.
    gauge.chop(QByteArray("S9030000FC\r\n").size());
    QTest::newRow("gauge, connected, no S9")
        << int(ConnectedDeviceType::ForceGauge) << "cut.S19" << gauge
        << QStringLiteral("Line %1: The end record (S7, S8, S9) is missing: the file may have "
                          "been cut short.").arg(gauge.count('\n') + 1);
    QByteArray stand = TestSupport::intelHexFile(1500, 'D');
    stand.chop(QByteArray(":00000001FF\r\n").size());
    QTest::newRow("stand, offline, no end-of-file record")
        << int(ConnectedDeviceType::None) << "cut.hex" << stand
        << QStringLiteral("Line %1: The end record (:00000001FF) is missing: the file may have "
                          "been cut short.").arg(stand.count('\n') + 1);
}

// A download cut short is refused before the device hears of it: a gauge
// would be left in its boot loader, a stand without firmware.
void TestFirmwareUploadHandler::cutShortFileStaysOffTheWire()
{
    QFETCH(int, device);
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    const QString path = writeFile(name, file);
    GaugeBench gauge;
    TestSupport::PtyPair standPty;
    // Created only for the connected gauge, and only after the simulated gauge has left the pty;
    // in the offline row it stays null and the checks on it are skipped.
    std::unique_ptr<TestSupport::GaugeBootloaderSimulator> gaugeLoader;
    TestSupport::StandBootloaderSimulator standLoader(standPty, standPty.slavePath());
    if (device == ConnectedDeviceType::ForceGauge) {
        QVERIFY(gauge.connect());
        gauge.gauge.reset();
        gaugeLoader = std::make_unique<TestSupport::GaugeBootloaderSimulator>(
            gauge.pty, gauge.pty.slavePath());
    }
    Ryn::TaskManager queue;
    Ryn::Stand::HLStandController stand(queue);
    ConnectedDeviceType connected;
    connected.setType(device);
    RecordingFirmwareBoxes boxes;
    TestSupport::ListedPorts ports({standPty.slavePath()});
    FirmwareUploadHandler handler(&boxes, &stand, &gauge.controller, &stand, &gauge.controller,
                                  &connected, &ports);
    FirmwareUser user([&](QWidget* dialog) {
        auto* firmware = firmwareDialog(dialog);
        if (!firmware) {
            dialog->findChild<QPushButton*>("buttonStand")->click();
            return;
        }
        // The port matters in the offline row alone. For the connected gauge the upload would use
        // the link that is already open.
        uploadIn(firmware, path, device == ConnectedDeviceType::None ? standPty.slavePath() : QString());
        // Were the file taken, the stand would ask for it now.
        standLoader.startUpdate(20, 50);
        // A refused file leaves the dialog open for another try, so the test has to close it, or
        // runFirmwareUpdate() would not return.
        firmware->reject();
    });
    handler.runFirmwareUpdate();

    // This is the whole list: the refusal comes before the question whether to upload, and no
    // result is reported.
    QCOMPARE(boxes.calls, QStringList{"refused:" + path + ": " + reason});
    if (gaugeLoader) {
        QCOMPARE(gaugeLoader->received(), QList<QByteArray>());
        // The controller is still connected, which shows that the link was not given away to an
        // upload.
        QCOMPARE(gauge.controller.state(), Ryn::HLForcemeterController::Ready);
    }
    // Not a single byte may arrive, although the simulated stand was told to ask for the file.
    QCOMPARE(standLoader.receivedBytes(), QByteArray());
}

namespace {

// A stand upload over the live link with a user who waits for the transfer:
// long enough a wait for the stand's sign that a test which ends sooner
// shows that something else ended it.
struct StandUpload
{
    // One resend means two sends in all. Tests that drop or replace answers count on this number
    // to use up every attempt.
    static constexpr int kResends = 1;
    static inline const int kReplyTimeoutMs = TestSupport::scaledMs(150);

    static Ryn::Communication::NStand::Timings timings(int replyTimeoutMs = kReplyTimeoutMs)
    {
        Ryn::Communication::NStand::Timings timings;
        timings.replyTimeoutMs = replyTimeoutMs;
        // 30 seconds before scaling. Tests that end an upload early compare their own time with
        // this value, so it has to stay far above what ending one takes.
        timings.firmware.standSignMs = TestSupport::scaledMs(30000);
        timings.firmware.startRequestWaitMs = 50;
        timings.resends = kResends;
        return timings;
    }

    explicit StandUpload(int replyTimeoutMs = kReplyTimeoutMs)
        : bench(timings(replyTimeoutMs))
    {
        connected.setType(ConnectedDeviceType::Stand);
    }

    // The link is the transfer's: it set the stand's upload baud rate.
    bool transferHoldsTheLink() const
    {
        return TestSupport::ptyBaudRate(bench.pty.slavePath())
            == Ryn::Communication::StandFirmwareUploader::kUploadBaudRate;
    }

    // From here the stand answers "OK" to each command until the user starts
    // the update on it.
    void handOverToBootloader()
    {
        // The simulated stand is removed first, so that the boot loader is alone on the pty when
        // the next command arrives.
        bench.stand.reset();
        loader = std::make_unique<TestSupport::StandBootloaderSimulator>(bench.pty,
                                                                         bench.pty.slavePath());
        loader->setAnswersCommands(true);
    }

    TestSupport::ConnectedStandController bench;
    std::unique_ptr<TestSupport::StandBootloaderSimulator> loader;
    // The "Firmware" action over the connected stand.
    ConnectedDeviceType connected;
    Controller gauge{IFirmwareUploadAvailability::OfflineOnly};
    RecordingFirmwareBoxes boxes;
    // Declared last because it is given the addresses of the members above: they are constructed
    // before it and destroyed after it.
    FirmwareUploadHandler handler{&boxes, &bench.controller, &gauge, &bench.controller, &gauge,
                                  &connected};
};

} // namespace

void TestFirmwareUploadHandler::noTransferWhileTheStandMayMove_data()
{
    QTest::addColumn<QString>("activity");
    // False: the page knows the stand may move and offers no upload. True:
    // the upload may be offered (a homing or a return the page may not
    // follow), but its transfer waits for a confirmed stop.
    QTest::addColumn<bool>("mayBeOffered");
    QTest::newRow("manual target sent, its answer lost") << "target lost" << false;
    QTest::newRow("manual target answered") << "target" << false;
    QTest::newRow("homing") << "home" << true;
    QTest::newRow("a reset's return") << "reset" << true;
    QTest::newRow("a stopped stand") << "rest" << true;
}

// The transfer holds the link for as long as it waits for the user: nothing
// could stop the crosshead meanwhile. So the link goes to it only after a
// confirmed Stop() and StopSending().
void TestFirmwareUploadHandler::noTransferWhileTheStandMayMove()
{
    QFETCH(QString, activity);
    QFETCH(bool, mayBeOffered);
    StandUpload upload;
    auto& controller = upload.bench.controller;
    QVERIFY(upload.bench.connect());
    TestSupport::SimulatedStand& stand = *upload.bench.stand;
    if (activity.startsWith("target")) {
        controller.startManual(50);
        QTRY_COMPARE(controller.transmissionState(), Ryn::Stand::HLStandController::Listening);
        if (activity == "target lost")
            for (int i = 0; i <= StandUpload::kResends; ++i)
                stand.loseNextAnswer("SetPosition(450,300)");
        controller.setPositionAndSpeed(450, 300);
        // More than zero, not exactly one, because a lost answer makes the engine send the command
        // again.
        QTRY_COMPARE(stand.count("SetPosition(450,300)") > 0, true);
        // The page is left: the crosshead drives on to its target.
        controller.stopManual();
        QTRY_COMPARE_WITH_TIMEOUT(controller.state(), Ryn::Stand::HLStandController::Ready,
                                  TestSupport::scaledMs(5000));
    } else if (activity == "home") {
        controller.findHomePosition();
        QTRY_COMPARE(stand.count("FindHomePos()"), 1);
    } else if (activity == "reset") {
        controller.reset(App::Peak, 0);
        QTRY_COMPARE(stand.count("Reset()"), 1);
        QTRY_COMPARE(controller.state(), Ryn::Stand::HLStandController::Ready);
    }
    // The stand must have stopped sending measurements before it is replaced, so that no old data
    // is left on the line when the boot loader takes over.
    QTRY_VERIFY(!stand.isSending());
    upload.handOverToBootloader();
    TestSupport::StandBootloaderSimulator& loader = *upload.loader;

    const QByteArray firmware = TestSupport::intelHexFile(1500, 'M');
    const QString file = writeFile("moving.hex", firmware);
    FirmwareUploadHandler& handler = upload.handler;
    RecordingFirmwareBoxes& boxes = upload.boxes;
    QByteArray beforeTransfer;
    QTimer userOnTheStand;
    QObject::connect(&userOnTheStand, &QTimer::timeout, [&] {
        if (!upload.transferHoldsTheLink())
            return;
        userOnTheStand.stop();
        // Copied before the update starts, so it holds exactly what was written up to the moment
        // the transfer had the link.
        beforeTransfer = loader.receivedBytes();
        loader.startUpdate(20, 50);
    });
    FirmwareUser user([&](QWidget* dialog) {
        uploadIn(firmwareDialog(dialog), file);
        userOnTheStand.start(5);
    });
    handler.runFirmwareUpdate();

    if (!mayBeOffered) {
        // The controller is connected and Ready and still reports Busy: the block comes from the
        // possible movement, not from a missing link. No dialog opens and the stand receives
        // nothing.
        QCOMPARE(controller.availability(), int(IFirmwareUploadAvailability::Busy));
        QVERIFY(user.titles.isEmpty());
        QVERIFY(loader.receivedBytes().isEmpty());
        QCOMPARE(controller.state(), Ryn::Stand::HLStandController::Ready);
        return;
    }
    // The upload must be offered for a stand at rest. After a homing or a reset it may be
    // withheld, and then there is nothing more to check.
    if (activity == "rest")
        QCOMPARE(user.titles, QStringList{"Firmware upload - Stand"});
    if (user.titles.isEmpty())
        return;
    // Both commands, in this order and with nothing else around them, must have been sent before
    // the transfer took the link.
    QCOMPARE(beforeTransfer, QByteArray("Stop()\r\nStopSending()\r\n"));
    QCOMPARE(boxes.calls, (QStringList{"ask:" + file, "updated"}));
    // A busy machine may have a frame sent again.
    QCOMPARE(TestSupport::withoutResends(loader.frames()), TestSupport::standUploadFrames(firmware));
    QTRY_COMPARE(controller.state(), Ryn::Stand::HLStandController::None);
}

void TestFirmwareUploadHandler::uploadEndsWithoutATransfer_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("notices");  // after the question
    QTest::addColumn<bool>("linkKept");
    QTest::newRow("Escape while the stand is waited for")
        << "escape" << "Upload cancelled" << QStringList() << false;
    QTest::newRow("Cancel while the stand is waited for")
        << "cancel" << "Upload cancelled" << QStringList() << false;
    QTest::newRow("window closed while the stand is waited for")
        << "close" << "Upload cancelled" << QStringList() << false;
    // The key that stops the stand from any dialog: the stand was stopped
    // before the transfer, which now gives up its wait.
    QTest::newRow("force stop while the stand is waited for")
        << "force stop" << "Failure!" << QStringList{"failed"} << false;
    QTest::newRow("the stand refuses the stop")
        << "E2 (Wrong parameter)" << "Failure!" << QStringList{"failed"} << true;
    QTest::newRow("the stop goes unanswered")
        << "" << "Failure!" << QStringList{"failed"} << true;
}

// However an upload ends before the stand asks for the transfer, nothing but
// the stop reached the stand, and the dialog lets the user go.
void TestFirmwareUploadHandler::uploadEndsWithoutATransfer()
{
    QFETCH(QString, end);
    QFETCH(QString, status);
    QFETCH(QStringList, notices);
    QFETCH(bool, linkKept);
    // The stop's answer is waited for long enough that a busy machine's late
    // one is not resent: the stand's lines are counted. Only the unanswered
    // stop runs out its reply times, short ones, and is resent on purpose.
    StandUpload upload(end.isEmpty() ? StandUpload::kReplyTimeoutMs : TestSupport::scaledMs(2000));
    auto& controller = upload.bench.controller;
    QVERIFY(upload.bench.connect());
    // Whatever is not one of the four ways of giving up is the stand's answer to the stop, with an
    // empty text for no answer. In these rows the transfer never begins.
    const bool refusal = !QStringList{"escape", "cancel", "close", "force stop"}.contains(end);
    // A wrong-parameter refusal is asked again; silence is resent by the engine.
    const int sends = end.isEmpty() ? StandUpload::kResends + 1
                                    : Ryn::CommunicationRequest::kDefaultMaxAttempts + 1;
    if (refusal) {
        for (int i = 0; i < sends; ++i)
            upload.bench.stand->replaceNext(
                "Stop()", end.isEmpty() ? TestSupport::LineDeviceSimulator::Reply::none()
                                        : TestSupport::LineDeviceSimulator::Reply::lines({end.toLatin1()}));
        // Drops what was received while connecting, so that the later count covers this upload
        // alone.
        upload.bench.stand->clearReceived();
    } else {
        // The stop will be answered with OK here, so the upload goes on to wait for the stand. No
        // update is ever started, and it is this wait that the test breaks off.
        upload.handOverToBootloader();
    }
    QList<int> errors;
    QObject::connect(&controller, &Ryn::Stand::HLStandController::error, [&](const QVariant& e) {
        errors << Ryn::Communication::Stand::ExecError::fromVariant(e).code;
    });

    const QString file = writeFile("cancelled.hex", TestSupport::intelHexFile(1500, 'C'));
    FirmwareUploadHandler& handler = upload.handler;
    RecordingFirmwareBoxes& boxes = upload.boxes;
    QString shown;
    QTimer giveUp;
    QElapsedTimer waited;
    FirmwareUser user([&](QWidget* widget) {
        Common::FirmwareDialog* dialog = firmwareDialog(widget);
        QObject::connect(dialog, &QDialog::finished,
                         [&shown, dialog] { shown = dialog->form()->statusLabel->text(); });
        uploadIn(dialog, file);
        QObject::connect(&giveUp, &QTimer::timeout, [&, dialog] {
            // Acts only once the transfer has the link, after the confirmed stop. Ending the
            // dialog sooner would test a different moment of the upload.
            if (!upload.transferHoldsTheLink())
                return;
            giveUp.stop();
            waited.start();
            if (end == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (end == "cancel")
                dialog->form()->cancelButton->click();
            else if (end == "force stop")
                controller.forceStop();
            else
                dialog->close();
        });
        // In the refusal rows the baud rate never changes and the upload ends by itself, so the
        // timer would have nothing to do.
        if (!refusal)
            giveUp.start(5);
    });
    handler.runFirmwareUpdate();

    QCOMPARE(user.titles, QStringList{"Firmware upload - Stand"});
    QCOMPARE(shown, status);
    // The question comes first in each row. A user who cancels gets no further notice, while an
    // upload that failed is reported.
    QCOMPARE(boxes.calls, QStringList{"ask:" + file} + notices);
    if (refusal) {
        // Told as a stop that failed, with the stand's answer.
        QCOMPARE(errors, QList<int>{Ryn::Stand::HLStandController::ForceStopError});
        QVERIFY(!upload.transferHoldsTheLink());
        QCOMPARE(upload.bench.stand->count("Stop()"), sends);
    } else {
        // Given up long before the stand's time ran out, with nothing written but the stop.
        QVERIFY(waited.elapsed() < StandUpload::timings().firmware.standSignMs / 3);
        QCOMPARE(upload.loader->receivedBytes(), QByteArray("Stop()\r\nStopSending()\r\n"));
        QVERIFY(upload.loader->frames().isEmpty());
        QVERIFY(errors.isEmpty());
    }
    if (linkKept) {
        // The stop failed before the link was handed over, so the controller keeps its stand and
        // another upload can be tried.
        QCOMPARE(controller.state(), Ryn::Stand::HLStandController::Ready);
    } else {
        // The transfer had the link: it is let go as after every upload.
        QTRY_COMPARE(controller.state(), Ryn::Stand::HLStandController::None);
    }
}

// The dialogs are widgets and need a QApplication, which this macro creates, unlike the guiless
// one used for tests without windows.
QTEST_MAIN(TestFirmwareUploadHandler)
#include "tst_firmwareuploadhandler.moc"
