/*
 * Builds the form in code and fills in its texts in a separate pass. setupUi creates the children
 * under the given widget, which then owns them, and stores plain pointers that are unset until it
 * has run. Row 0 holds the port label, list and refresh button, row 1 the baud label and list. No
 * signal is connected here, and both lists start empty.
 */
#include "common/communication/firmware/dialog/Ui_SerialPortSettingsWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

void Ui_SerialPortSettingsWidget::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("SerialPortSettingsWidget"));
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    labelPort = new QLabel(widget);
    labelPort->setObjectName(QStringLiteral("labelPort"));
    gridLayout->addWidget(labelPort, 0, 0);
    comboBoxPort = new QComboBox(widget);
    comboBoxPort->setObjectName(QStringLiteral("comboBoxPort"));
    comboBoxPort->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(comboBoxPort, 0, 1);
    buttonRefresh = new QPushButton(widget);
    buttonRefresh->setObjectName(QStringLiteral("buttonRefresh"));
    gridLayout->addWidget(buttonRefresh, 0, 2);
    labelBaud = new QLabel(widget);
    labelBaud->setObjectName(QStringLiteral("labelBaud"));
    gridLayout->addWidget(labelBaud, 1, 0);
    comboBoxBaud = new QComboBox(widget);
    comboBoxBaud->setObjectName(QStringLiteral("comboBoxBaud"));
    // Starts at column 1 and spans two, so the list ends flush with the refresh button above it.
    gridLayout->addWidget(comboBoxBaud, 1, 1, 1, 2);
    // Must come last: it dereferences the labels and the button created above.
    retranslateUi(widget);
}

void Ui_SerialPortSettingsWidget::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("SerialPortSettingsWidget", "Form"));
    labelPort->setText(QCoreApplication::translate("SerialPortSettingsWidget", "Port"));
    buttonRefresh->setText(QCoreApplication::translate("SerialPortSettingsWidget", "Refresh ports"));
    labelBaud->setText(QCoreApplication::translate("SerialPortSettingsWidget", "BaudRate"));
}
