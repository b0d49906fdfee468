/*
 * Drives a real main window built over three small pages and checks page switching, closing,
 * stored geometry, language marking, header actions and the about texts. makeWindow() joins the
 * fixture's text provider, language switcher and status bar handler with pages it has just made,
 * and the tests then reach the widgets through form(). Settings are emptied before and after each
 * test, because the window keeps its geometry and state there and one test would otherwise change
 * the next. The close tests pass in a function that stands for the program's answer to a close
 * request.
 */
#include "common/shell/close/IClose.h"
#include "common/shell/statusbar/StatusBarHandler.h"
#include "common/shell/tabs/AbstractGuiTab.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/translation/IAppRetranlator.h"
#include "common/shell/translation/TrProviderBase.h"
#include "common/shell/window/AboutDialog.h"
#include "common/shell/window/MainWindowForm.h"
#include "common/shell/window/Ui_MainWindowForm.h"
#include "tests/support/MarkingTranslator.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <memory>

using Common::MainWindowForm;

namespace {

// Texts are picked by position: 0 to 2 are the page titles, 3 is the tool's text and 4 the about
// text. Add new ones at the end, or the indexes used in the tests shift.
class PageTrProvider : public Common::TrProviderBase
{
public:
    PageTrProvider() : TrProviderBase({"Search", "Stand view", "Terminal", "Start", "About text"}) {}
};

class Page : public Common::AbstractGuiTab
{
public:
    Page(const Common::TranslatedText& title, const Common::TranslatedText& tool) : AbstractGuiTab(title)
    {
        createTabButton(QStringLiteral(":/icons_lifting_2/home.svg"));
        addIconAction(QIcon(), tool);
    }
    // The page has no texts beyond the title and tool handed to the base class.
    void retranslate() override {}
};

// Remembers the language asked for. With accept set to false it refuses and leaves current as it
// was, so a test can see what the window does after a failed switch.
class Switcher : public Common::IAppRetranlator
{
public:
    bool setLanguage(QLocale::Language language) override
    {
        if (!accept)
            return false;
        current = language;
        return true;
    }
    QLocale::Language language() const override { return current; }
    QLocale::Language current = QLocale::English;
    bool accept = true;
};

} // namespace

class TestMainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstPageShownWithItsToolsAndMenu();
    void switchingPagesMovesHeaderAndCurrentMenu();
    void refusedCloseSavesNothing();
    void acceptedCloseSavesAndRestoresGeometry();
    void heldCloseDisablesWindowAndClosesLater();
    void languageEntriesAndTexts();
    void globalActionsSitBeforeTheTitle();
    void withoutAboutTextTheAboutMenuIsHidden();
    void aboutTextNamesWhatTheProgramUses();

private:
    // close gets the handle of a pending close and returns whether the window may close now.
    // Without withAbout the window gets an empty about text.
    std::unique_ptr<MainWindowForm> makeWindow(std::function<bool(std::unique_ptr<Common::IClose>)> close = {},
                                               bool withAbout = true);

    // Handed out by pointer in the texts of pages and windows, so it has to outlive the windows
    // that the tests hold as locals.
    PageTrProvider m_texts;
    Switcher m_switcher;
    Common::StatusBarHandler m_statusBar;
    // The pages of the window made last: another makeWindow() call overwrites the list.
    QList<Page*> m_pages;
};

void TestMainWindowForm::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A default-constructed QSettings finds its storage by these two names, so they are set before
    // init() first clears it. The application name also appears in the about texts compared below.
    QCoreApplication::setOrganizationName(QStringLiteral("VarnekTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
}

void TestMainWindowForm::init()
{
    // A geometry left by an earlier run would defeat the check of the default size.
    QSettings().clear();
    // Puts back English and accept = true, whatever the language test left behind.
    m_switcher = Switcher();
}

void TestMainWindowForm::cleanup()
{
    QSettings().clear();
}

std::unique_ptr<MainWindowForm> TestMainWindowForm::makeWindow(
    std::function<bool(std::unique_ptr<Common::IClose>)> close, bool withAbout)
{
    m_pages = {new Page({&m_texts, 0}, {&m_texts, 3}), new Page({&m_texts, 1}, {&m_texts, 3}),
               new Page({&m_texts, 2}, {&m_texts, 3})};
    MainWindowForm::Deps deps{m_switcher, m_statusBar, {}, {}, std::move(close)};
    // The order counts: the first page is the one expected at the start, and buttons and View menu
    // entries are expected in the same order.
    for (Page* page : qAsConst(m_pages))
        deps.tabs.append(page);
    auto window = std::make_unique<MainWindowForm>(
        deps, withAbout ? Common::TranslatedText(&m_texts, 4) : Common::TranslatedText());
    window->refreshCurrentPage();
    return window;
}

void TestMainWindowForm::firstPageShownWithItsToolsAndMenu()
{
    auto window = makeWindow();
    Common::Ui_MainWindowForm& ui = window->form();
    QCOMPARE(window->currentPage(), m_pages.first());
    QVERIFY(m_pages.first()->tabButton()->isChecked());
    // The header shows the page title "Search" in capitals.
    QCOMPARE(ui.tabTitle->text(), QStringLiteral("SEARCH"));
    QCOMPARE(window->size(), QSize(878, 646)); // no stored geometry
    QCOMPARE(ui.mainIconLayout->indexOf(m_pages.at(2)->tabButton()), 2);
    // The first three entries of the View menu are not pages, so the comparison starts after them.
    QCOMPARE(ui.menuView->actions().mid(3),
             (QList<QAction*>{m_pages.at(0)->menuAction(), m_pages.at(1)->menuAction(),
                              m_pages.at(2)->menuAction()}));
    QVERIFY(ui.headerLayout->indexOf(m_pages.first()->toolRow()) >= 0);

    const QList<QAction*> bar = ui.menubar->actions();
    // The current page's own menu must stand directly before View in the menu bar.
    const int current = bar.indexOf(m_pages.first()->menu()->menuAction());
    QCOMPARE(bar.at(current + 1), ui.menuView->menuAction());
    QVERIFY(!ui.menuCurrent->menuAction()->isVisible());
    QCOMPARE(bar.last()->text(), QStringLiteral("Firmware"));
}

// Switches once by tab button and once by menu entry; both ways must move the title, the button's
// checked state and the page's menu together.
void TestMainWindowForm::switchingPagesMovesHeaderAndCurrentMenu()
{
    auto window = makeWindow();
    // isVisible() is true for a child widget only when its window is shown, so the tool row checks
    // need this.
    window->show();
    Common::Ui_MainWindowForm& ui = window->form();
    m_pages.at(2)->tabButton()->click();
    QCOMPARE(window->currentPage(), m_pages.at(2));
    QCOMPARE(ui.tabTitle->text(), QStringLiteral("TERMINAL"));
    QVERIFY(m_pages.at(2)->toolRow()->isVisible());
    QVERIFY(!m_pages.at(0)->toolRow()->isVisible());
    QVERIFY(m_pages.at(2)->menu()->menuAction()->isVisible());
    QVERIFY(!m_pages.at(0)->menu()->menuAction()->isVisible());
    QVERIFY(!m_pages.at(0)->tabButton()->isChecked());

    m_pages.at(1)->menuAction()->trigger();
    QCOMPARE(window->currentPage(), m_pages.at(1));
    QVERIFY(m_pages.at(1)->tabButton()->isChecked());
    QVERIFY(!m_pages.at(2)->menu()->menuAction()->isVisible());
    QCOMPARE(ui.tabTitle->text(), QStringLiteral("STAND VIEW"));
}

void TestMainWindowForm::refusedCloseSavesNothing()
{
    int asked = 0;
    // The handle is dropped on return, so nothing can finish this close later.
    auto window = makeWindow([&](std::unique_ptr<Common::IClose>) {
        ++asked;
        return false;
    });
    window->show();
    QVERIFY(!window->close());
    QCOMPARE(asked, 1);
    QVERIFY(window->isVisible());
    QVERIFY(!QSettings().contains(MainWindowForm::kGeometryKey));
    QVERIFY(!QSettings().contains(MainWindowForm::kStateKey));
}

void TestMainWindowForm::acceptedCloseSavesAndRestoresGeometry()
{
    {
        // The block destroys this window before the next is made, so the size can reach the second
        // one only through the settings.
        auto window = makeWindow([](std::unique_ptr<Common::IClose>) { return true; });
        window->show();
        // Differs from the default 878 by 646, so the last check cannot pass with a window that
        // ignored the stored geometry.
        window->resize(700, 500);
        QVERIFY(window->close());
    }
    QVERIFY(!QSettings().value(MainWindowForm::kGeometryKey).toByteArray().isEmpty());
    QVERIFY(!QSettings().value(MainWindowForm::kStateKey).toByteArray().isEmpty());
    auto again = makeWindow();
    QCOMPARE(again->size(), QSize(700, 500));
}

void TestMainWindowForm::heldCloseDisablesWindowAndClosesLater()
{
    std::unique_ptr<Common::IClose> held;
    bool ready = false;
    // The first request is put off: the window is disabled, the handle is kept beyond the call,
    // and false makes the present close() fail.
    auto window = makeWindow([&](std::unique_ptr<Common::IClose> close) {
        if (ready)
            return true;
        close->disable();
        held = std::move(close);
        return false;
    });
    window->show();
    QVERIFY(!window->close());
    QVERIFY(!window->isEnabled());
    // Set before held->close(): if that asks again, the answer is now yes instead of a second
    // delay.
    ready = true;
    held->close();
    QVERIFY(!window->isVisible());
    QVERIFY(QSettings().contains(MainWindowForm::kGeometryKey));
}

void TestMainWindowForm::languageEntriesAndTexts()
{
    auto window = makeWindow();
    Common::Ui_MainWindowForm& ui = window->form();
    // On the font weight scale used here 75 is bold and 50 normal; bold marks the language in use.
    QCOMPARE(ui.actionEnglish->font().weight(), 75);
    QCOMPARE(ui.actionPolish->font().weight(), 50);

    // A refused switch must leave the mark on English.
    m_switcher.accept = false;
    ui.actionPolish->trigger();
    QCOMPARE(ui.actionEnglish->font().weight(), 75);

    m_switcher.accept = true;
    ui.actionPolish->trigger();
    QCOMPARE(m_switcher.current, QLocale::Polish);
    QCOMPARE(ui.actionPolish->font().weight(), 75);
    QCOMPARE(ui.actionEnglish->font().weight(), 50);
    ui.actionEnglish->trigger();
    QCOMPARE(m_switcher.current, QLocale::English);

    {
        // Translates by marking each text, for this block only, so a text that was not passed
        // through translation or not refreshed shows up unmarked.
        MarkedLanguage polish;
        QCOMPARE(ui.menuView->title(), MarkingTranslator::marked("View"));
        QCOMPARE(ui.menuAbout->title(), MarkingTranslator::marked("About menu"));
        // Only "About" is translated; the program's name is added to it unmarked.
        QCOMPARE(ui.actionAbout_App->text(), MarkingTranslator::marked("About") + " Varnek Morvane");
        // Capitals are applied after translation, so the marking is capitalised too.
        QCOMPARE(ui.tabTitle->text(), MarkingTranslator::marked("Search").toUpper());
        // A language's entry is written in that language and stays unmarked.
        QCOMPARE(ui.actionPolish->text(), QStringLiteral("Polski"));
    }
    // With the marking gone the window must have gone back to its source texts by itself.
    QCOMPARE(ui.menuView->title(), QStringLiteral("View"));
}

void TestMainWindowForm::globalActionsSitBeforeTheTitle()
{
    auto window = makeWindow();
    Common::Ui_MainWindowForm& ui = window->form();
    auto first = std::make_unique<GuiIconAction>(QIcon(), Common::TranslatedText(&m_texts, 3));
    auto second = std::make_unique<GuiIconAction>(QIcon(), Common::TranslatedText(&m_texts, 0));
    // The window gets a bare pointer; the test keeps ownership, and the actions are destroyed
    // before the window.
    window->addGlobalIconAction(first.get());
    window->addGlobalIconAction(second.get());
    QCOMPARE(ui.headerLayout->indexOf(first->button()), 0);
    QCOMPARE(ui.headerLayout->indexOf(second->button()), 1);
    // Each action goes after the earlier ones but before the title, which moves to place 2 after
    // two of them.
    QCOMPARE(ui.headerLayout->indexOf(ui.tabTitle), 2);
    QCOMPARE(ui.menuGlobal->actions(), (QList<QAction*>{first->action(), second->action()}));
    QCOMPARE(first->button()->iconSize(), QSize(24, 24));
    // Installed after the actions were made, so this checks that existing ones follow a language
    // change.
    MarkedLanguage polish;
    QCOMPARE(first->action()->text(), MarkingTranslator::marked("Start"));
}

void TestMainWindowForm::withoutAboutTextTheAboutMenuIsHidden()
{
    auto window = makeWindow({}, false);
    // This is the action's own flag, so it can be read without showing the window.
    QVERIFY(!window->form().menuAbout->menuAction()->isVisible());
    auto with = makeWindow();
    QVERIFY(with->form().menuAbout->menuAction()->isVisible());
    QCOMPARE(with->form().actionAbout_App->text(), QStringLiteral("About Varnek Morvane"));
}

void TestMainWindowForm::aboutTextNamesWhatTheProgramUses()
{
    QTextDocument document;
    // Read back as plain text, so the checks depend on the wording and line breaks and not on the
    // HTML tags.
    document.setHtml(Common::AboutDialog::infoText(QStringLiteral("A description.")));
    QString plain = document.toPlainText();
    // The version is blank because init() emptied the settings it is read from.
    QVERIFY2(plain.startsWith("About Varnek Morvane\n\nVersion \n\nA description."), qPrintable(plain));
    QVERIFY(plain.contains("Varnek Morvane uses Qt under LGPLv3 license:\n{Install Location}/licenses/Qt_license.txt"));
    QVERIFY(plain.contains("is based in part on the work of the Qwt project:"));
    QVERIFY(plain.contains("{Install Location}/licenses/Qwt_license.txt"));
    QVERIFY(!plain.contains("LimeReport"));

    // Stored before the dialog is built, so that its label can show it.
    QSettings().setValue(QStringLiteral("Version"), QStringLiteral("25.09.15"));
    Common::AboutDialog dialog(Common::TranslatedText(&m_texts, 4));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Varnek Morvane"));
    // Found by object name: if the label is renamed this is null and the next line crashes.
    auto* info = dialog.findChild<QLabel*>(QStringLiteral("labelInfo"));
    QVERIFY(info->openExternalLinks());
    document.setHtml(info->text());
    QVERIFY(document.toPlainText().contains("Version 25.09.15\n\nAbout text"));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("labelLogoBottom"))->pixmap(Qt::ReturnByValue).isNull());

    // The licence files the text names are in the tree.
    for (const char* file : {"Qt_license.txt", "Qwt_license.txt"})
        QVERIFY2(QFile::exists(QStringLiteral(MORVANE_TESTS_DIR "/../licenses/") + file), file);
}

QTEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
