#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The about dialog's form: the text beside or above the logo, an OK button.
class Ui_AboutDialog
{
public:
    QVBoxLayout* verticalLayout;
    QHBoxLayout* hLayoutMain;
    QWidget* widget;
    QVBoxLayout* verticalLayout_2;
    QLabel* labelLogoSide;
    QSpacerItem* verticalSpacer;
    QVBoxLayout* vLayoutContent;
    QLabel* labelInfo;
    QLabel* labelLogoBottom;
    QSpacerItem* verticalSpacer_2;
    QHBoxLayout* hLayoutButton;
    QSpacerItem* horizontalSpacer;
    QPushButton* okButton;

    void setupUi(QDialog* dialog);
};
