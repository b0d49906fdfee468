/*
 * Builds the main window from a form and a list of tabs, and keeps page, tab button, tool row and
 * menu in step. One index serves as both the stacked-widget position and the button id of a tab,
 * so the two must stay equal. Tab buttons and View menu entries both end in showPage(), which
 * swaps title, tool row and menu. A language click goes to the switcher, and the LanguageChange
 * event makes changeEvent() renew the texts. Closing is put to the callback first, and the
 * window's geometry is saved only if it agrees.
 */
#include "common/shell/window/MainWindowForm.h"

#include "common/data/settings/store/SettingsWriteCheck.h"
#include "common/shell/close/IClose.h"
#include "common/shell/statusbar/IStatusBarPreparator.h"
#include "common/shell/style/StyleSheet.h"
#include "common/shell/tabs/AbstractGuiTab.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/translation/IAppRetranlator.h"
#include "common/shell/window/AboutDialog.h"
#include "common/shell/window/MainWindowClose.h"
#include "common/shell/window/Ui_MainWindowForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Common {

namespace {

constexpr int kHeaderSpacing = 3;
constexpr int kGlobalIconSize = 24;
// Font weights on Qt 5's scale, where QFont::Bold is 75 and QFont::Normal is 50.
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;

} // namespace

MainWindowForm::MainWindowForm(const Deps& deps, const TranslatedText& aboutText, QWidget* parent)
    : QMainWindow(parent),
      m_ui(new Ui_MainWindowForm),
      m_buttons(new QButtonGroup),
      m_languageSwitcher(deps.languageSwitcher),
      m_statusBarPreparator(deps.statusBarPreparator),
      m_pageAdded(deps.pageAdded),
      m_closeCallback(deps.closeCallback),
      m_aboutText(aboutText)
{
    m_ui->setupUi(this);
    // The form's own menu counts as the shown one, so the first showPage() hides it in favour of
    // the tab's menu.
    m_shownMenu = m_ui->menuCurrent->menuAction();

    m_ui->viewTabMenu->setChecked(true);
    m_ui->viewIconMenu->setChecked(true);
    m_ui->headerLayout->setSpacing(kHeaderSpacing);
    m_ui->line->setStyleSheet(QStringLiteral("QFrame { color: lightgray; }"));

    // An empty description, as from a default TranslatedText, means the program has no About menu.
    if (!m_aboutText.text().isEmpty()) {
        updateAboutAction();
        connect(m_ui->actionAbout_Qt, &QAction::triggered, this,
                [this] { QMessageBox::aboutQt(this, QString()); });
        connect(m_ui->actionAbout_App, &QAction::triggered, this, [this] { showAbout(); });
    } else {
        m_ui->menuAbout->menuAction()->setVisible(false);
    }
    applyLanguageFonts();

    QSettings settings;
    // Needs the widgets from setupUi(). On a first run both values are empty and Qt leaves the
    // form's layout unchanged.
    restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray());
    restoreState(settings.value(QLatin1String(kStateKey)).toByteArray());

    connect(m_ui->viewIconMenu, &QAction::toggled, m_ui->iconsMenu, &QWidget::setVisible);
    connect(m_ui->viewTabMenu, &QAction::toggled, m_ui->tabsMenu, &QWidget::setVisible);
    // Must be connected before the pages are added: checking the first button in addPage() relies
    // on it to show page 0.
    connect(m_buttons, &QButtonGroup::idToggled, this, &MainWindowForm::changePage);
    connect(m_ui->actionPolish, &QAction::triggered, this, [this] { switchLanguage(QLocale::Polish); });
    connect(m_ui->actionEnglish, &QAction::triggered, this, [this] { switchLanguage(QLocale::English); });

    // A product word: the same in every language.
    m_firmwareAction = new QAction(QStringLiteral("Firmware"), m_ui->menubar);
    m_ui->menubar->addAction(m_firmwareAction);
    connect(m_firmwareAction, &QAction::triggered, this, &MainWindowForm::firmwareClicked);

    for (int index = 0; index < deps.tabs.size(); ++index)
        addPage(deps.tabs.at(index), index);
}

MainWindowForm::~MainWindowForm()
{
    // The group has no parent, so it is deleted here, while its buttons still exist; they go later
    // with the window's children.
    delete m_buttons;
    delete m_ui;
}

void MainWindowForm::addPage(AbstractGuiTab* tab, int index)
{
    m_ui->subPages->addWidget(tab);
    QAction* menuAction = tab->menuAction();
    // Adding an action to a menu does not transfer ownership, so the form's action becomes the
    // entry's parent.
    menuAction->setParent(m_ui->viewTabMenu);
    m_ui->menuView->addAction(menuAction);
    if (!tab->tabButton())
        tab->createTabButton(QString());
    m_ui->mainIconLayout->insertWidget(index, tab->tabButton());
    m_buttons->addButton(tab->tabButton(), index);
    // Emits idToggled, so page 0 is already showing when the callback below runs for it.
    if (index == 0)
        tab->tabButton()->setChecked(true);
    if (m_pageAdded)
        m_pageAdded(tab, index);
    connect(menuAction, &QAction::triggered, this, [this, index] { showPage(index); });
}

void MainWindowForm::changePage(int id, bool toggled)
{
    // Switching pages also reports the old button being unchecked; only the newly checked one
    // matters.
    if (toggled)
        showPage(id);
}

void MainWindowForm::showPage(int index)
{
    auto* tab = qobject_cast<AbstractGuiTab*>(m_ui->subPages->widget(index));
    if (!tab)
        return;
    // Lets the button lead. With page 0 shown, the menu entry for page 2 finds button 2 unchecked
    // and checks it; idToggled(2, true) calls showPage(2) again, and that second pass gets beyond
    // this test and does the work.
    if (QAbstractButton* button = m_buttons->button(index); button && !button->isChecked()) {
        button->setChecked(true);  // comes back here through idToggled
        return;
    }
    m_ui->subPages->setCurrentIndex(index);
    refreshTitle();

    QWidget* toolRow = tab->toolRow();
    if (m_shownToolRow && m_shownToolRow != toolRow)
        m_shownToolRow->hide();
    // Looked up each time because global buttons and earlier tool rows shift it. A row is inserted
    // once and afterwards only hidden and shown.
    const int placeholder = m_ui->headerLayout->indexOf(m_ui->tabIconsMenu);
    if (m_ui->headerLayout->indexOf(toolRow) < 0)
        m_ui->headerLayout->insertWidget(placeholder, toolRow);
    toolRow->show();
    m_shownToolRow = toolRow;

    // Inserting a menu that is already in the bar moves it rather than adding a second entry, so
    // repeated visits are harmless.
    QAction* menu = m_ui->menubar->insertMenu(m_ui->menuView->menuAction(), tab->menu());
    if (m_shownMenu && m_shownMenu != menu)
        m_shownMenu->setVisible(false);
    menu->setVisible(true);
    m_shownMenu = menu;
}

void MainWindowForm::refreshCurrentPage()
{
    // Calls showPage() directly, because checking an already checked button emits nothing. With no
    // pages the index is -1 and nothing happens.
    showPage(m_ui->subPages->currentIndex());
}

void MainWindowForm::prepareStatusBar()
{
    // The constructor does not fill the status bar; the window's creator has to call this.
    m_statusBarPreparator.prepare(m_ui->statusbar);
}

AbstractGuiTab* MainWindowForm::currentPage() const
{
    return qobject_cast<AbstractGuiTab*>(m_ui->subPages->currentWidget());
}

void MainWindowForm::addGlobalIconAction(GuiIconAction* action)
{
    action->button()->setIconSize(QSize(kGlobalIconSize, kGlobalIconSize));
    action->button()->setStyleSheet(QString::fromUtf8(Common::styleSheet(ToolbarButton)));
    // Global buttons take the first header positions in order of arrival: with two present, the
    // next goes to position 2. The append below must therefore come after this insertion.
    m_ui->headerLayout->insertWidget(m_globalActions.size(), action->button());
    m_ui->menuGlobal->addAction(action->action());
    m_globalActions.append(action);
}

void MainWindowForm::firmwareClicked()
{
    onFirmware();
}

void MainWindowForm::onFirmware() {}

void MainWindowForm::showAbout()
{
    AboutDialog dialog(m_aboutText, nullptr);
    dialog.exec();
}

void MainWindowForm::closeEvent(QCloseEvent* event)
{
    // The callback receives its own closer for this window. If it answers false, nothing is saved
    // and the window stays open; a later close() through that object raises a new close event and
    // asks the callback again.
    if (m_closeCallback && !m_closeCallback(std::make_unique<MainWindowClose>(this))) {
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings.setValue(QLatin1String(kStateKey), saveState());
    SettingsWriteCheck::written(settings);
    QMainWindow::closeEvent(event);
}

void MainWindowForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Runs first because it rewrites the form's texts; the composed About entry and the page
        // title are then set over them.
        m_ui->retranslateUi(this);
        if (!m_aboutText.text().isEmpty())
            updateAboutAction();
        refreshTitle();
        for (GuiIconAction* action : qAsConst(m_globalActions))
            action->updateTranslation();
    }
    QMainWindow::changeEvent(event);
}

void MainWindowForm::applyLanguageFonts()
{
    // Any language other than Polish marks the English entry as the active one.
    const bool polish = m_languageSwitcher.language() == QLocale::Polish;
    QFont polishFont = m_ui->actionPolish->font();
    polishFont.setWeight(polish ? kBoldWeight : kNormalWeight);
    m_ui->actionPolish->setFont(polishFont);
    QFont englishFont = m_ui->actionEnglish->font();
    englishFont.setWeight(polish ? kNormalWeight : kBoldWeight);
    m_ui->actionEnglish->setFont(englishFont);
}

void MainWindowForm::switchLanguage(int language)
{
    // A refused switch leaves the bold entry on the language still in use.
    if (m_languageSwitcher.setLanguage(QLocale::Language(language)))
        applyLanguageFonts();
}

void MainWindowForm::updateAboutAction()
{
    m_ui->actionAbout_App->setText(tr("About") + QLatin1Char(' ') + QCoreApplication::applicationName());
}

void MainWindowForm::refreshTitle()
{
    if (AbstractGuiTab* tab = currentPage())
        m_ui->tabTitle->setText(tab->title().toUpper());
}

} // namespace Common

#include "moc_MainWindowForm.cpp"
