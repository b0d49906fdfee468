#pragma once

#include "app/measurement/gauge/sd/IDialog.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace Ryn::Fg::Sd {

class IDialogLogic;

// The SD card's file list with "Read file list", "Preview file" and
// "Close", and below them a file read's progress with its Cancel. Building it
// attaches it to the logic and asks for the list. "Close" stays enabled:
// closing during a file read cancels the read, one during a list read gives
// it up.
class DialogSdCard : public QDialog, public IDialog
{
    Q_OBJECT
public:
    static constexpr const char* kFileIcon = ":/icons/blank-file-outline-icon.svg";

    explicit DialogSdCard(IDialogLogic& logic, QWidget* parent = nullptr);

    void setFileList(const QByteArrayList& names) override;
    QWidget* widget() override { return this; }
    void setStatusText(const QString& text) override;
    void setControlsEnabled(bool enabled) override;
    void showReadProgress(bool shown) override;
    void setReadProgress(int linesReceived, int linesExpected) override;
    void setCancelEnabled(bool enabled) override;

    bool isBusy() const { return m_busy; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onSelectionChanged();
    void onReadDataClicked();
    void onItemDoubleClick(QListWidgetItem* item);

private:
    QLabel* m_labelStatus;
    QListWidget* m_fileList;
    QPushButton* m_buttonReadFileList;
    QPushButton* m_buttonReadFileData;
    QPushButton* m_buttonClose;
    QLabel* m_labelProgress;
    QProgressBar* m_progressRead;
    QPushButton* m_buttonCancelRead;
    IDialogLogic& m_logic;
    bool m_busy = false;
};

} // namespace Ryn::Fg::Sd
