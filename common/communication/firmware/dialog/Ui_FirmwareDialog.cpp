/*
 * Creates the firmware dialog's widgets and sets their texts. setupUi() builds the form from top
 * to bottom, the order of the addWidget() calls being the order on screen, and ends with
 * retranslateUi(), which can be called again whenever the language changes. Nearly everything is
 * created visible, including parts that exclude each other, such as the two instructions and the
 * two result icons; the dialog then chooses what to show. Qt's parent ownership deletes the
 * widgets and layouts, not this class.
 */
#include "common/communication/firmware/dialog/Ui_FirmwareDialog.h"

#include "common/communication/firmware/dialog/SerialPortSettingsWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 24;

// The parent owns the line. The object name lets style sheets and findChild() reach it.
QFrame* horizontalLine(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QLabel* iconLabel(QWidget* parent, const char* name, const QString& path)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(kIconSize, kIconSize);
    // Rendered at the label's own size of 24 by 24, so the picture keeps its proportions inside
    // the fixed square.
    label->setPixmap(QIcon(path).pixmap(kIconSize, kIconSize));
    label->setScaledContents(true);
    return label;
}

} // namespace

void Ui_FirmwareDialog::setupUi(QDialog* dialog,
                                const Common::Communication::ISerialPortLister* ports)
{
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("FirmwareDialog"));
    // The maximum width equals the dialog's initial width of 520, so the user cannot make it
    // wider.
    dialog->setMaximumSize(520, 700);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    labelInstructionDisconnected = new QLabel(dialog);
    labelInstructionDisconnected->setObjectName(QStringLiteral("labelInstructionDisconnected"));
    labelInstructionDisconnected->setTextFormat(Qt::RichText);
    // Word wrap makes the label's height depend on its width, and the dialog's height fit relies
    // on the layout reporting that.
    labelInstructionDisconnected->setWordWrap(true);
    verticalLayout->addWidget(labelInstructionDisconnected);
    // Occupies the same place as the label above: setOfflineMode() shows one and hides the other,
    // and a hidden widget takes no room in the layout.
    labelInstructionConnected = new QLabel(dialog);
    labelInstructionConnected->setObjectName(QStringLiteral("labelInstructionConnected"));
    labelInstructionConnected->setTextFormat(Qt::RichText);
    labelInstructionConnected->setWordWrap(true);
    verticalLayout->addWidget(labelInstructionConnected);
    line_3 = horizontalLine(dialog, "line_3");
    verticalLayout->addWidget(line_3);
    labelBeAware = new QLabel(dialog);
    labelBeAware->setObjectName(QStringLiteral("labelBeAware"));
    labelBeAware->setTextFormat(Qt::RichText);
    labelBeAware->setWordWrap(true);
    verticalLayout->addWidget(labelBeAware);
    // Belongs to the connection frame below; the dialog shows and hides the two together.
    lineDescription = horizontalLine(dialog, "lineDescription");
    verticalLayout->addWidget(lineDescription);

    // The caption, the check box and the port widget are children of this frame, so hiding it
    // takes them off the screen as well.
    frameConnectionParams = new QFrame(dialog);
    frameConnectionParams->setObjectName(QStringLiteral("frameConnectionParams"));
    frameConnectionParams->setMinimumHeight(130);
    connectionLayout = new QVBoxLayout(frameConnectionParams);
    connectionLayout->setObjectName(QStringLiteral("connectionLayout"));
    label_2 = new QLabel(frameConnectionParams);
    label_2->setObjectName(QStringLiteral("label_2"));
    connectionLayout->addWidget(label_2);
    checkBoxInitBootloader = new QCheckBox(frameConnectionParams);
    checkBoxInitBootloader->setObjectName(QStringLiteral("checkBoxInitBootloader"));
    connectionLayout->addWidget(checkBoxInitBootloader);
    // A null lister is passed on as it is, and the widget then falls back to the system's ports.
    portWidget = new SerialPortSettingsWidget(frameConnectionParams, ports);
    portWidget->setObjectName(QStringLiteral("portWidget"));
    connectionLayout->addWidget(portWidget);
    verticalLayout->addWidget(frameConnectionParams);

    // Separates the message from the parts above; showMessage() hides the line and the label while
    // the text is empty.
    lineMessage = horizontalLine(dialog, "lineMessage");
    verticalLayout->addWidget(lineMessage);
    labelMessage = new QLabel(dialog);
    labelMessage->setObjectName(QStringLiteral("labelMessage"));
    labelMessage->setWordWrap(true);
    verticalLayout->addWidget(labelMessage);
    line = horizontalLine(dialog, "line");
    verticalLayout->addWidget(line);

    // Created without a parent; addLayout() below hands it to the main layout, which then owns it.
    fileLayout = new QHBoxLayout;
    fileLayout->setObjectName(QStringLiteral("fileLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    fileLayout->addWidget(label);
    fileLine = new QLineEdit(dialog);
    fileLine->setObjectName(QStringLiteral("fileLine"));
    fileLayout->addWidget(fileLine);
    browseButton = new QPushButton(dialog);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    fileLayout->addWidget(browseButton);
    verticalLayout->addLayout(fileLayout);
    startButton = new QPushButton(dialog);
    startButton->setObjectName(QStringLiteral("startButton"));
    verticalLayout->addWidget(startButton);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Stays hidden until beginUpload() shows it, and setFinished() hides it again.
    cancelButton->hide();
    verticalLayout->addWidget(cancelButton);
    line_2 = horizontalLine(dialog, "line_2");
    verticalLayout->addWidget(line_2);
    progressBar = new QProgressBar(dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setValue(0);
    // The percentage appears in the status label instead of on the bar.
    progressBar->setTextVisible(false);
    verticalLayout->addWidget(progressBar);

    statusFrame = new QFrame(dialog);
    statusFrame->setObjectName(QStringLiteral("statusFrame"));
    statusLayout = new QHBoxLayout(statusFrame);
    statusLayout->setObjectName(QStringLiteral("statusLayout"));
    // Both icons share the row with the status text. They are visible at first, until showStatus()
    // leaves the one that fits the result, or none.
    successIcon = iconLabel(statusFrame, "successIcon", QStringLiteral(":/icons/confirm-icon.svg"));
    statusLayout->addWidget(successIcon);
    failureIcon = iconLabel(statusFrame, "failureIcon", QStringLiteral(":/icons/red-x-icon.svg"));
    statusLayout->addWidget(failureIcon);
    statusLabel = new QLabel(statusFrame);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The stretch of 1 gives the label all the width the icons leave, so the text stays next to
    // them.
    statusLayout->addWidget(statusLabel, 1);
    verticalLayout->addWidget(statusFrame);

    // Must come last, since it writes to widgets created above.
    retranslateUi(dialog);
}

// Needs a form that setupUi() has built. It overwrites every text it sets, so texts that depend on
// the dialog's state have to be set again afterwards.
void Ui_FirmwareDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FirmwareDialog", "Firmware"));
    // Context and English text together form the lookup key: a reworded text appears in English
    // until the translations are updated to match.
    labelInstructionDisconnected->setText(QCoreApplication::translate(
        "FirmwareDialog",
        "The program is currently not connected to any device. If you want to upload firmware, "
        "you need to:<br><br>Option 1:<ul><li>close this dialog</li><li>search for a decive</li>"
        "<li>connect to desired device</li><li>click 'firmware' from main menu</li></ul>"
        "Option 2:<ul><li>set connection parameters manually</li><li>choose firmware file</li>"
        "<li>click 'Upload' button</li></ul>"));
    labelInstructionConnected->setText(QCoreApplication::translate(
        "FirmwareDialog",
        "If you want to upload firmware, you need to:<ul><li>choose firmware file</li>"
        "<li>click 'Upload' button</li></ul>"));
    labelBeAware->setText(QCoreApplication::translate(
        "FirmwareDialog",
        "Be aware that:<ul><li>upload may take several minutes</li><li>if the file is invalid, "
        "it can cause the device to work incorrectly</li></ul>"));
    label_2->setText(QCoreApplication::translate("FirmwareDialog", "Connection parameters"));
    checkBoxInitBootloader->setText(QCoreApplication::translate(
        "FirmwareDialog", "Init bootloader (uncheck if the bootloader is already set up)"));
    label->setText(QCoreApplication::translate("FirmwareDialog", "Firmware file: "));
    browseButton->setText(QCoreApplication::translate("FirmwareDialog", "Browse"));
    startButton->setText(QCoreApplication::translate("FirmwareDialog", "Upload"));
    cancelButton->setText(QCoreApplication::translate("FirmwareDialog", "Cancel"));
    // A default only; the dialog replaces it with the current status.
    statusLabel->setText(QCoreApplication::translate("FirmwareDialog", "Status"));
}
