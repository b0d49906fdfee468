#pragma once

class QCheckBox;
class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class SerialPortSettingsWidget;

namespace Common::Communication {
class ISerialPortLister;
}

// The firmware dialog's form, top to bottom: instructions, the connection
// parameters of an offline upload, a message area, the file, the upload
// button, the progress bar and the status with its result icons.
class Ui_FirmwareDialog
{
public:
    QVBoxLayout* verticalLayout;
    QLabel* labelInstructionDisconnected;
    QLabel* labelInstructionConnected;
    QFrame* line_3;
    QLabel* labelBeAware;
    QFrame* lineDescription;
    QFrame* frameConnectionParams;
    QVBoxLayout* connectionLayout;
    QLabel* label_2;
    QCheckBox* checkBoxInitBootloader;
    SerialPortSettingsWidget* portWidget;
    QFrame* lineMessage;
    QLabel* labelMessage;
    QFrame* line;
    QHBoxLayout* fileLayout;
    QLabel* label;
    QLineEdit* fileLine;
    QPushButton* browseButton;
    QPushButton* startButton;
    // Shown while an upload runs that may still be given up.
    QPushButton* cancelButton;
    QFrame* line_2;
    QProgressBar* progressBar;
    QFrame* statusFrame;
    QHBoxLayout* statusLayout;
    QLabel* successIcon;
    QLabel* failureIcon;
    QLabel* statusLabel;

    void setupUi(QDialog* dialog, const Common::Communication::ISerialPortLister* ports);
    void retranslateUi(QDialog* dialog);
};
