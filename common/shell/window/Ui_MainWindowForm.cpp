/*
 * Builds the main window's actions, central area, menus and status bar, and gives them their
 * texts. setupUi creates everything once and ends by calling retranslateUi, which can be called
 * again on its own whenever the language changes. The objects end up owned by the window through
 * their parents or layouts, while the form only keeps plain pointers to them. No action is
 * connected to anything here, and the tab column, page stack and some menus start without entries,
 * ready to be filled through those pointers.
 */
#include "common/shell/window/Ui_MainWindowForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace Common {

namespace {

// Start size in pixels; the window can still be resized afterwards.
constexpr int kInitialWidth = 878;
constexpr int kInitialHeight = 646;
constexpr int kTabButtonSpacing = 5;
constexpr int kTabColumnMargin = 4;
// Upper bound for the logo label, while kLogoShownSize is the box the picture itself is scaled
// into. The shown size has to stay below this bound or the label would cut the picture.
constexpr int kLogoMaxSize = 200;
constexpr int kLogoShownSize = 72;

} // namespace

// Expects a window that has not been set up before. The order matters: actions come before the
// menus that list them, and both come before the texts, because retranslateUi uses those pointers
// without checking them.
void Ui_MainWindowForm::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindowForm"));
    window->resize(kInitialWidth, kInitialHeight);
    // A style sheet on the window also reaches its descendants, so splitters inside pages added
    // later get the same grey handle.
    window->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #989898; }"));

    viewTabMenu = new QAction(window);
    viewTabMenu->setObjectName(QStringLiteral("viewTabMenu"));
    // Checkable makes the action a toggle, but it starts unchecked; the initial state has to be
    // set by the user of the form.
    viewTabMenu->setCheckable(true);
    viewIconMenu = new QAction(window);
    viewIconMenu->setObjectName(QStringLiteral("viewIconMenu"));
    viewIconMenu->setCheckable(true);
    actionPolish = new QAction(window);
    actionPolish->setObjectName(QStringLiteral("actionPolish"));
    actionEnglish = new QAction(window);
    actionEnglish->setObjectName(QStringLiteral("actionEnglish"));
    actionAbout_Qt = new QAction(window);
    actionAbout_Qt->setObjectName(QStringLiteral("actionAbout_Qt"));
    actionAbout_App = new QAction(window);
    actionAbout_App->setObjectName(QStringLiteral("actionAbout_App"));

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout = new QGridLayout(centralwidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));

    tabsMenu = new QFrame(centralwidget);
    tabsMenu->setObjectName(QStringLiteral("tabsMenu"));
    tabsMenu->setFrameShape(QFrame::StyledPanel);
    // A fixed horizontal policy holds the column at the width its buttons and logo ask for, so
    // widening the window does not widen the column.
    tabsMenu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mainIconLayout = new QVBoxLayout(tabsMenu);
    mainIconLayout->setObjectName(QStringLiteral("mainIconLayout"));
    mainIconLayout->setSpacing(kTabButtonSpacing);
    // Slim margins: the six buttons and the logo fit the default height.
    mainIconLayout->setContentsMargins(kTabColumnMargin, kTabColumnMargin, kTabColumnMargin,
                                       kTabColumnMargin);
    // Tab buttons are inserted above the stretch; the logo stays at the foot.
    mainIconLayout->addStretch(1);
    labelLogo = new QLabel(tabsMenu);
    labelLogo->setObjectName(QStringLiteral("labelLogo"));
    labelLogo->setMaximumSize(kLogoMaxSize, kLogoMaxSize);
    labelLogo->setAlignment(Qt::AlignCenter);
    // Scaling keeps the proportions within a 72 by 72 box: a picture twice as wide as high would
    // come out as 72 by 36.
    labelLogo->setPixmap(QPixmap(QStringLiteral(":/varnek-logo.svg"))
                             .scaled(kLogoShownSize, kLogoShownSize, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation));
    // The layout now holds the stretch at index 0 and the logo at index 1. A tab button therefore
    // has to be inserted at an index up to that of the stretch; a plain addWidget would put it
    // below the logo.
    mainIconLayout->addWidget(labelLogo);
    horizontalLayout_2->addWidget(tabsMenu);

    verticalLayout_14 = new QVBoxLayout;
    verticalLayout_14->setObjectName(QStringLiteral("verticalLayout_14"));
    iconsMenu = new QWidget(centralwidget);
    iconsMenu->setObjectName(QStringLiteral("iconsMenu"));
    horizontalLayout_6 = new QHBoxLayout(iconsMenu);
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    // Without margins the header lines up with the separator line and the page stack below it.
    horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
    headerLayout = new QHBoxLayout;
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    tabTitle = new QLabel(iconsMenu);
    tabTitle->setObjectName(QStringLiteral("tabTitle"));
    QFont titleFont = tabTitle->font();
    titleFont.setBold(true);
    // Relative to the label's own font, so the title follows the user's base size: 9 points become
    // 12. The font is a copy and takes effect only through setFont.
    titleFont.setPointSize(titleFont.pointSize() + 3);
    tabTitle->setFont(titleFont);
    headerLayout->addWidget(tabTitle);
    // An empty holder with no layout of its own yet, kept between the title and the spacer as the
    // place for a page's tools.
    tabIconsMenu = new QWidget(iconsMenu);
    tabIconsMenu->setObjectName(QStringLiteral("tabIconsMenu"));
    headerLayout->addWidget(tabIconsMenu);
    // Takes up the spare width, which keeps the title and the tools together at the left.
    tabIcons = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    headerLayout->addItem(tabIcons);
    horizontalLayout_6->addLayout(headerLayout);
    verticalLayout_14->addWidget(iconsMenu);

    line = new QFrame(centralwidget);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout_14->addWidget(line);

    subPages = new QStackedWidget(centralwidget);
    subPages->setObjectName(QStringLiteral("subPages"));
    // The stretch of 1 gives spare height to the pages; the header and the line, with stretch 0,
    // keep the height they need.
    verticalLayout_14->addWidget(subPages, 1);
    // The same idea sideways: the right-hand column gets the width that the tab column does not
    // take.
    horizontalLayout_2->addLayout(verticalLayout_14, 1);
    gridLayout->addLayout(horizontalLayout_2, 0, 0);
    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuView = new QMenu(menubar);
    menuView->setObjectName(QStringLiteral("menuView"));
    menuGlobal = new QMenu(menubar);
    menuGlobal->setObjectName(QStringLiteral("menuGlobal"));
    menuCurrent = new QMenu(menubar);
    menuCurrent->setObjectName(QStringLiteral("menuCurrent"));
    menuLanguage = new QMenu(menubar);
    menuLanguage->setObjectName(QStringLiteral("menuLanguage"));
    menuAbout = new QMenu(menubar);
    menuAbout->setObjectName(QStringLiteral("menuAbout"));
    window->setMenuBar(menubar);
    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);

    // The page's own menu takes the place of "Current", just before "View".
    menubar->addAction(menuCurrent->menuAction());
    // This action also marks a position: a menu inserted before it lands where "Current" stands,
    // so the order of these calls fixes the order on the bar.
    menubar->addAction(menuView->menuAction());
    menubar->addAction(menuGlobal->menuAction());
    menubar->addAction(menuLanguage->menuAction());
    menubar->addAction(menuAbout->menuAction());
    menuView->addAction(viewTabMenu);
    menuView->addAction(viewIconMenu);
    // Nothing follows the separator yet, and QMenu by default hides a separator at the end of a
    // menu. It shows once further entries are appended.
    menuView->addSeparator();
    menuLanguage->addAction(actionPolish);
    menuLanguage->addAction(actionEnglish);
    menuAbout->addAction(actionAbout_Qt);
    menuAbout->addAction(actionAbout_App);

    // Set once: the application's title and the page's title replace them.
    window->setWindowTitle(QCoreApplication::translate("Common::MainWindowForm", "Ostrel"));
    tabTitle->setText(QCoreApplication::translate("Common::MainWindowForm", "Unknown Tab"));
    // Runs after every action and menu exists, since it writes to all of them.
    retranslateUi(window);
}

// Sets the texts of actions and menus only, so it can be repeated safely after a language change
// without resetting the window title or the page title. The context string is part of the lookup
// key for translations: changing it would lose them, and translate would then return the English
// source text.
void Ui_MainWindowForm::retranslateUi(QMainWindow*)
{
    viewTabMenu->setText(QCoreApplication::translate("Common::MainWindowForm", "Tab menu"));
    viewIconMenu->setText(QCoreApplication::translate("Common::MainWindowForm", "Icon menu"));
    // Each language is named in its own words.
    actionPolish->setText(QStringLiteral("Polski"));
    actionEnglish->setText(QStringLiteral("English"));
    actionAbout_Qt->setText(QCoreApplication::translate("Common::MainWindowForm", "About Qt"));
    actionAbout_App->setText(QCoreApplication::translate("Common::MainWindowForm", "About App"));
    menuView->setTitle(QCoreApplication::translate("Common::MainWindowForm", "View"));
    menuGlobal->setTitle(QCoreApplication::translate("Common::MainWindowForm", "Global"));
    menuCurrent->setTitle(QCoreApplication::translate("Common::MainWindowForm", "Current"));
    menuLanguage->setTitle(QCoreApplication::translate("Common::MainWindowForm", "Language"));
    menuAbout->setTitle(QCoreApplication::translate("Common::MainWindowForm", "About menu"));
}

} // namespace Common
