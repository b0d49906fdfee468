#pragma once

class AppControls;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTableView;
class QVBoxLayout;
class QWidget;

namespace Ryn::Stand {

// The stand view's form: the program column (the program row, the program
// controls and the three large buttons) beside the two plot places, which a
// vertical splitter keeps over the results table. Its texts are translated in
// the context "CTabStandView".
class StandViewForm
{
public:
    static constexpr int kManualProgram = 4;
    // Where a manual or profile panel goes in the main column.
    static constexpr int kPanelPosition = 2;

    void setupUi(QWidget* widget);
    void retranslateUi();

    QHBoxLayout* horizontalLayout_3 = nullptr;
    QSplitter* splitter = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* appRow = nullptr;
    QLabel* label = nullptr;
    QComboBox* appBox = nullptr;
    AppControls* appControls = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* redButton = nullptr;
    QVBoxLayout* timeLayout = nullptr;
    QVBoxLayout* distanceLayout = nullptr;
    QTableView* tableView = nullptr;
};

} // namespace Ryn::Stand
