#pragma once

class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QTableView;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace Common {

// The search tab's form: buttons and progress on top, the log beside the
// direct-connection form, the found devices, the connect button.
class Ui_TabSearching
{
public:
    QVBoxLayout* verticalLayout_3;
    QVBoxLayout* verticalLayout_2;
    QWidget* tabSearch_2;
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout;
    QPushButton* searchButton;
    QPushButton* stopButton;
    QProgressBar* pbSearching;
    QHBoxLayout* detailsLayout;
    QTextEdit* teDetails;
    QTableView* tableView;
    QHBoxLayout* horizontalLayout_2;
    QSpacerItem* horizontalSpacer;
    QPushButton* connectButton;

    void setupUi(QWidget* tab);
    void retranslateUi(QWidget* tab);
};

} // namespace Common
