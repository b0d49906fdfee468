#pragma once

class QGridLayout;
class QHBoxLayout;
class QSplitter;
class QTableView;
class QVBoxLayout;
class QWidget;

// The terminal tab's form: the log table (left) and the command rows (right)
// in a splitter.
class Ui_TabTerminal
{
public:
    QGridLayout* gridLayout;
    QSplitter* splitter;
    QWidget* horizontalLayoutWidget_2;
    QHBoxLayout* sendLayout;
    QTableView* logTableView;
    QWidget* layoutWidget;
    QVBoxLayout* verticalLayout;
    QWidget* serviceWidget;
    QVBoxLayout* verticalLayout_2;

    void setupUi(QWidget* tab);
};
