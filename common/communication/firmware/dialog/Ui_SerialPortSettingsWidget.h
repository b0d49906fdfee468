#pragma once

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// The port choice of an offline upload: the port with a refresh button, the baud rate.
class Ui_SerialPortSettingsWidget
{
public:
    QGridLayout* gridLayout;
    QLabel* labelPort;
    QComboBox* comboBoxPort;
    QPushButton* buttonRefresh;
    QLabel* labelBaud;
    QComboBox* comboBoxBaud;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};
