/*
 * Takes a firmware upload from the choice of a file to its result. A click on the upload button
 * has to pass the guard, the file and port checks and the user's consent before beginUpload()
 * hands the bytes to the implementation. Reports come back through setState(), setProgress() and
 * setFinished(), which update m_status and m_percent, and showStatus() draws the two. m_uploading
 * decides whether Escape or a close ends the dialog or asks for a cancel. fixSize() is connected
 * as queued, so the height is fitted after the visible parts have changed.
 */
#include "common/communication/firmware/dialog/FirmwareDialog.h"

#include "common/communication/firmware/FirmwareUploadState.h"
#include "common/communication/firmware/IFirmwareImplementation.h"
#include "common/communication/firmware/dialog/SerialPortSettingsWidget.h"
#include "common/communication/firmware/dialog/Ui_FirmwareDialog.h"
#include "common/communication/records/ConnectionInfo.h"
#include "common/data/files/LocationFilePathGetter.h"
#include "common/shell/messages/IMessageBoxFirmware.h"
#include "common/shell/style/StyleSheet.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace Common {

using Communication::FirmwareUploadState;

namespace {

constexpr int kInitialWidth = 520;

} // namespace

FirmwareDialog::FirmwareDialog(IFirmwareImplementation* implementation, IMessageBoxFirmware* boxes,
                               bool offline, const QString& deviceName,
                               const QString& settingsKey, QWidget* parent,
                               const Communication::ISerialPortLister* ports)
    : QDialog(parent)
    , m_ui(new Ui_FirmwareDialog)
    , m_implementation(implementation)
    , m_boxes(boxes)
    , m_offline(offline)
    , m_deviceName(deviceName)
    , m_settingsKey(settingsKey)
{
    m_ui->setupUi(this, ports);
    resize(kInitialWidth, height());
    m_implementation->setProgressReceiver(this);
    m_implementation->setMessageDisplay(this);
    // The fixSize() emitted in here has no receiver yet; showMessage() at the end of the
    // constructor queues the first fit.
    setOfflineMode(offline);
    setStatus(Status::Ready);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    applyProgressBarStyle(m_ui->progressBar);

    connect(m_ui->startButton, &QPushButton::clicked, this, &FirmwareDialog::onUploadClicked);
    connect(m_ui->browseButton, &QPushButton::clicked, this, &FirmwareDialog::chooseFile);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &FirmwareDialog::cancelUpload);
    connect(m_ui->checkBoxInitBootloader, &QCheckBox::stateChanged, this,
            &FirmwareDialog::onBootloaderBoxChange);
    // Queued, so the slot runs once control is back in the event loop and measures the layout
    // after the caller has finished showing and hiding widgets.
    connect(this, &FirmwareDialog::fixSize, this, &FirmwareDialog::onFixSize, Qt::QueuedConnection);

    // Matches the boot-loader box, which starts unchecked; onBootloaderBoxChange() keeps the two
    // in step from here on.
    m_ui->portWidget->setBaudEnabled(false);
    showMessage(QString());
    // Has to follow setupUi(), which sets a plain title of its own.
    updateTitle();
}

FirmwareDialog::~FirmwareDialog()
{
    // The implementation outlives the dialog; a late report must not reach it.
    m_implementation->setProgressReceiver(nullptr);
    m_implementation->setMessageDisplay(nullptr);
    // The form object holds only pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

void FirmwareDialog::setOfflineMode(bool offline)
{
    m_offline = offline;
    // Both conditions are needed: an offline upload whose implementation offers no boot loader
    // shows the port, but neither the check box nor the baud rate.
    const bool bootloader = offline && m_implementation->offersBootloader();
    m_ui->labelInstructionDisconnected->setVisible(offline);
    m_ui->labelInstructionConnected->setVisible(!offline);
    m_ui->frameConnectionParams->setVisible(offline);
    m_ui->lineDescription->setVisible(offline);
    m_ui->portWidget->setVisible(offline);
    m_ui->checkBoxInitBootloader->setVisible(bootloader);
    m_ui->portWidget->setBaudVisible(bootloader);
    emit fixSize();
}

// Works in either mode and leaves m_offline alone, so an upload still follows the mode that was
// set. A later setOfflineMode() shows its parts again.
void FirmwareDialog::hideConnectionArea()
{
    m_ui->labelInstructionDisconnected->hide();
    m_ui->labelInstructionConnected->hide();
    m_ui->frameConnectionParams->hide();
    m_ui->lineDescription->hide();
    m_ui->portWidget->hide();
    m_ui->checkBoxInitBootloader->hide();
}

void FirmwareDialog::chooseFile()
{
    LocationFilePathGetter getter(false, m_settingsKey,
                                  static_cast<unsigned int>(m_implementation->fileType()));
    // The folder is remembered once a file in it passed the check.
    const QString path = getter.getPath();
    // An empty path keeps the file chosen before.
    if (!path.isEmpty())
        m_ui->fileLine->setText(path);
}

void FirmwareDialog::onUploadClicked()
{
    // An unset guard counts as false and is skipped.
    if (m_uploadGuard && m_uploadGuard())
        return;
    const QString path = m_ui->fileLine->text();
    if (path.isEmpty()) {
        m_boxes->showInvalidFile();
        return;
    }
    if (m_offline && !m_ui->portWidget->hasPorts())
        return;
    // The whole file is checked before the device hears of it: a file that
    // is no firmware would leave the device in its boot loader.
    QString refusal;
    // These same bytes go to beginUpload(), so what is sent is what was checked, even if the file
    // changes on disk while the question is open.
    const std::optional<QByteArray> bytes = m_implementation->readFile(path, refusal);
    if (!bytes) {
        m_boxes->showFirmwareFileRefused(path, refusal);
        return;
    }
    // Stored before the question, so the folder is remembered even when the user declines.
    LocationFilePathGetter::storeDirectory(m_settingsKey, QFileInfo(path).absolutePath());
    if (m_boxes->askUploadFirmware(path))
        beginUpload(*bytes);
}

void FirmwareDialog::beginUpload(const QByteArray& fileBytes)
{
    // Stays default-constructed for a connected device; only an offline upload fills in port and
    // baud rate.
    Communication::ConnectionInfo connection;
    if (m_offline) {
        // Leaves before any state has changed, so the dialog remains ready for another try.
        if (!m_ui->portWidget->hasPorts())
            return;
        connection = Communication::ConnectionInfo(Communication::SerialConnectionInfo(
            m_ui->portWidget->portName(), m_ui->portWidget->baudRate(), QString()));
    }
    m_implementation->setConnectionInfo(connection);
    m_implementation->setUseBootloader(m_ui->checkBoxInitBootloader->isChecked());

    // Set before uploadData(), because a report may arrive during that call: setting the flags
    // afterwards would undo what setFinished() had reset.
    m_uploading = true;
    m_cancelled = false;
    setControlsEnabled(false);
    m_ui->cancelButton->setEnabled(true);
    m_ui->cancelButton->show();
    emit fixSize();
    m_ui->portWidget->setEnabled(false);
    m_ui->checkBoxInitBootloader->setEnabled(false);
    // An upload that could not start ends like a failed one, which also gives the controls back.
    if (!m_implementation->uploadData(fileBytes))
        setFinished(0);
}

void FirmwareDialog::setProgress(int percent)
{
    m_ui->progressBar->setValue(percent);
    setStatus(Status::Sending, percent);
}

void FirmwareDialog::setState(int code)
{
    switch (Communication::uploadStateFromCode(code)) {
    case FirmwareUploadState::BootloaderInitialised:
        setStatus(Status::BootloaderInitialised);
        break;
    case FirmwareUploadState::SendingData:
        // The device takes the data now: an upload cut short would leave it without firmware.
        m_ui->cancelButton->setEnabled(false);
        setStatus(Status::Sending, 0);
        break;
    // Other states change nothing on screen.
    default:
        break;
    }
}

void FirmwareDialog::setFinished(int result)
{
    // Cleared first, since close() below reaches closeEvent() and reject(), and both would take a
    // running upload as a reason to cancel and stay open.
    m_uploading = false;
    setControlsEnabled(true);
    m_ui->cancelButton->hide();
    emit fixSize();
    // Success is tested before m_cancelled: an upload that completes with 1 after an accepted
    // cancel is still reported as updated.
    if (result == 1) {
        setStatus(Status::Success);
        m_boxes->showFirmwareUpdated();
    } else if (m_cancelled) {
        // What the user asked for: nothing was written.
        setStatus(Status::Cancelled);
    } else {
        setStatus(Status::Failure);
        m_boxes->showFirmwareUpdateFailed();
    }
    if (m_implementation->closesOnFinish())
        close();
}

void FirmwareDialog::showMessage(const QString& text)
{
    m_ui->labelMessage->setText(text);
    m_ui->labelMessage->setVisible(!text.isEmpty());
    m_ui->lineMessage->setVisible(!text.isEmpty());
    emit fixSize();
}

void FirmwareDialog::reject()
{
    // Escape and the title bar's button both end here.
    if (m_uploading)
        cancelUpload();
    else
        QDialog::reject();
}

void FirmwareDialog::cancelUpload()
{
    // A cancel that was accepted is not sent twice. One that was declined leaves m_cancelled
    // false, so Escape may ask again although the button is disabled.
    if (!m_uploading || m_cancelled)
        return;
    // Past the point of no return (or for a device whose upload cannot be
    // given up) the upload goes on, and so does the dialog.
    m_cancelled = m_implementation->cancelUpload();
    m_ui->cancelButton->setEnabled(false);
}

void FirmwareDialog::onBootloaderBoxChange(int state)
{
    // Only the choice is blocked; baudRate() returns the selected rate even while the box is
    // disabled.
    m_ui->portWidget->setBaudEnabled(state == Qt::Checked);
}

void FirmwareDialog::setVisible(bool visible)
{
    // The queued fit comes only after the dialog was centred at its first,
    // shorter height, and it grows downwards from there.
    if (visible && !isVisible()) {
        // Style and layout must be up to date before measuring, and the slot is called directly
        // because the queued signal would come too late.
        ensurePolished();
        layout()->activate();
        onFixSize();
    }
    QDialog::setVisible(visible);
}

void FirmwareDialog::onFixSize()
{
    // Word-wrapped rich text needs its height for the current width; the
    // plain minimum hint would clip the instructions' last lines.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : minimumSizeHint().height();
    // The width stays, and the larger height wins: 640 for the wrapped text against a minimum of
    // 580 gives 640.
    resize(width(), qMax(height, minimumSizeHint().height()));
}

void FirmwareDialog::closeEvent(QCloseEvent* event)
{
    if (m_uploading) {
        cancelUpload();
        // Keeps the dialog open until setFinished() has reported the end of the upload.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FirmwareDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This resets the title and the status label to the form's default texts, so updateTitle()
        // and showStatus() must come after it.
        m_ui->retranslateUi(this);
        updateTitle();
        showStatus();
    }
    QDialog::changeEvent(event);
}

void FirmwareDialog::setStatus(Status status, int percent)
{
    m_status = status;
    m_percent = percent;
    showStatus();
}

// Draws from m_status and m_percent alone, so it can be repeated at any time, as after a language
// change.
void FirmwareDialog::showStatus()
{
    QString text;
    switch (m_status) {
    case Status::Ready:
        text = tr("Ready to upload");
        break;
    case Status::BootloaderInitialised:
        text = tr("Uploading: bootloader initialized");
        break;
    case Status::Sending:
        // Only %1 is replaced and the second percent sign stays: 42 gives "(42%)".
        text = tr("Uploading: sending firmware data (%1%)").arg(m_percent);
        break;
    case Status::Success:
        text = tr("Success!");
        break;
    case Status::Failure:
        text = tr("Failure!");
        break;
    case Status::Cancelled:
        text = tr("Upload cancelled");
        break;
    }
    m_ui->statusLabel->setText(text);
    m_ui->successIcon->setVisible(m_status == Status::Success);
    m_ui->failureIcon->setVisible(m_status == Status::Failure);
}

void FirmwareDialog::setControlsEnabled(bool enabled)
{
    m_ui->startButton->setEnabled(enabled);
    m_ui->fileLine->setEnabled(enabled);
    m_ui->browseButton->setEnabled(enabled);
}

void FirmwareDialog::updateTitle()
{
    // Without a name the plain titles are used, as the device titles would end in a dash with
    // nothing after it.
    if (m_deviceName.isEmpty()) {
        setWindowTitle(m_trProvider.translate(m_offline ? FrimwareDialogTrProvider::OfflineUpload
                                                        : FrimwareDialogTrProvider::Upload));
        return;
    }
    setWindowTitle(m_trProvider
                       .translate(m_offline ? FrimwareDialogTrProvider::OfflineUploadToDevice
                                            : FrimwareDialogTrProvider::UploadToDevice)
                       .arg(m_deviceName));
}

} // namespace Common

#include "moc_FirmwareDialog.cpp"
