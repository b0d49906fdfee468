#pragma once

#include "common/communication/firmware/IFirmwareMessageDisplay.h"
#include "common/communication/firmware/IFirmwareProgressReceiver.h"
#include "common/communication/firmware/dialog/FrimwareDialogTrProvider.h"

#include <QDialog>

#include <functional>

class Ui_FirmwareDialog;

namespace Common {

namespace Communication {
class ISerialPortLister;
}
class IFirmwareImplementation;
class IMessageBoxFirmware;

// The user picks a firmware file and uploads it, to the connected device or,
// offline, through a serial port chosen here. Knows nothing of devices: the
// implementation does the upload and reports back through this dialog. While
// an upload runs, Cancel, Escape and the window's close ask the implementation
// to give up; the dialog closes when the upload has ended.
class FirmwareDialog : public QDialog, public IFirmwareProgressReceiver, public IFirmwareMessageDisplay
{
    Q_OBJECT
public:
    // Without a port lister the offline port box lists the system's ports.
    FirmwareDialog(IFirmwareImplementation* implementation, IMessageBoxFirmware* boxes, bool offline,
                   const QString& deviceName, const QString& settingsKey, QWidget* parent = nullptr,
                   const Communication::ISerialPortLister* ports = nullptr);
    ~FirmwareDialog() override;

    // A guard that returns true refuses the upload button.
    void setUploadGuard(std::function<bool()> guard) { m_uploadGuard = std::move(guard); }
    void setOfflineMode(bool offline);
    void hideConnectionArea();
    bool isUploading() const { return m_uploading; }

    void setProgress(int percent) override;
    void setFinished(int result) override;
    void setState(int code) override;
    void showMessage(const QString& text) override;

    Ui_FirmwareDialog* form() const { return m_ui; }

    // Takes the height its texts need before it is placed, so that it opens
    // centred on its parent.
    void setVisible(bool visible) override;

public slots:
    void reject() override;
    void chooseFile();
    void onUploadClicked();
    void onBootloaderBoxChange(int state);
    void onFixSize();
    void cancelUpload();

signals:
    void fixSize();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Status { Ready, BootloaderInitialised, Sending, Success, Failure, Cancelled };

    void beginUpload(const QByteArray& fileBytes);
    void setStatus(Status status, int percent = 0);
    void showStatus();
    void setControlsEnabled(bool enabled);
    void updateTitle();

    Ui_FirmwareDialog* m_ui;
    FrimwareDialogTrProvider m_trProvider;
    std::function<bool()> m_uploadGuard;
    IFirmwareImplementation* m_implementation;
    IMessageBoxFirmware* m_boxes;
    bool m_offline;
    QString m_deviceName;
    QString m_settingsKey;
    bool m_uploading = false;
    // The implementation took the user's cancel: the end is no failure.
    bool m_cancelled = false;
    Status m_status = Status::Ready;
    int m_percent = 0;
};

} // namespace Common
