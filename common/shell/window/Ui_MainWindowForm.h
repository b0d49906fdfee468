#pragma once

class QAction;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QSpacerItem;
class QStackedWidget;
class QStatusBar;
class QVBoxLayout;
class QWidget;

namespace Common {

// The main window's form: a column of tab buttons on the left, a header row
// with the page title and the page's tools, the page stack, the menus and
// the status bar.
class Ui_MainWindowForm
{
public:
    QAction* viewTabMenu;
    QAction* viewIconMenu;
    QAction* actionPolish;
    QAction* actionEnglish;
    QAction* actionAbout_Qt;
    QAction* actionAbout_App;
    QWidget* centralwidget;
    QGridLayout* gridLayout;
    QHBoxLayout* horizontalLayout_2;
    QFrame* tabsMenu;
    QVBoxLayout* mainIconLayout;
    QLabel* labelLogo;
    QVBoxLayout* verticalLayout_14;
    QWidget* iconsMenu;
    QHBoxLayout* horizontalLayout_6;
    QHBoxLayout* headerLayout;
    QLabel* tabTitle;
    QWidget* tabIconsMenu;
    QSpacerItem* tabIcons;
    QFrame* line;
    QStackedWidget* subPages;
    QMenuBar* menubar;
    QMenu* menuView;
    QMenu* menuGlobal;
    QMenu* menuCurrent;
    QMenu* menuLanguage;
    QMenu* menuAbout;
    QStatusBar* statusbar;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

} // namespace Common
