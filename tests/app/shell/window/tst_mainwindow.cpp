#include "app/shell/MainWindowTrProvider.h"
#include "app/shell/window/AbstractMainWindowController.h"
#include "app/shell/window/MainWindow.h"
#include "common/shell/statusbar/StatusBarHandler.h"
#include "common/shell/tabs/AbstractGuiTab.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/translation/IAppRetranlator.h"
#include "common/shell/translation/TrProviderBase.h"
#include "common/shell/window/Ui_MainWindowForm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

namespace {

class PageTrProvider : public Common::TrProviderBase
{
public:
    PageTrProvider() : TrProviderBase({"Search"}) {}
};

class Page : public Common::AbstractGuiTab
{
public:
    explicit Page(const Common::TranslatedText& title) : AbstractGuiTab(title) { createTabButton(QString()); }
    void retranslate() override {}
};

class Switcher : public Common::IAppRetranlator
{
public:
    bool setLanguage(QLocale::Language) override { return true; }
    QLocale::Language language() const override { return QLocale::English; }
};

class Controller : public Ryn::AbstractMainWindowController
{
public:
    void onFirmware() override { calls << "firmware"; }
    void onForceStop() override { calls << "force stop"; }
    void onGoHome() override { calls << "home"; }
    // Leaves no entry in the calls, so a stop key would not show up in the list compared below.
    bool onStopKey(bool) override { return false; }
    QStringList calls;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs ahead of the test, so any path asked of QStandardPaths while the window is built lies
    // in the test locations, not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void standButtonsAndFirmwareReachTheController();
};

void TestMainWindow::standButtonsAndFirmwareReachTheController()
{
    // Set before QSettings is used, because a default QSettings picks its store by the application
    // name; the title and the About entry are compared with it too.
    QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
    // A failed check returns before the clear at the end, so values left by such a run are removed
    // here.
    QSettings().clear();
    PageTrProvider pageTexts;
    MainWindowTrProvider texts;
    Switcher switcher;
    Common::StatusBarHandler statusBar;
    Controller controller;
    // Index 0 picks "Search" from the page's texts, which the window's title label shows as
    // "SEARCH". The objects passed in are declared before the window, so they are destroyed after
    // it.
    Common::MainWindowForm::Deps deps{switcher, statusBar, {new Page({&pageTexts, 0})}, {}, {}};
    Ryn::MainWindow window(deps, texts, controller);

    QCOMPARE(window.windowTitle(), QStringLiteral("Varnek Morvane"));
    QCOMPARE(window.form().tabTitle->text(), QStringLiteral("SEARCH"));
    QCOMPARE(statusBar.label(0)->text(), QStringLiteral("DISCONNECTED"));
    QCOMPARE(window.form().actionAbout_App->text(), QStringLiteral("About Varnek Morvane"));
    // Compares the whole list: another entry, a separator or a different order fails.
    QCOMPARE(window.form().menuGlobal->actions(),
             (QList<QAction*>{window.forceStopAction()->action(), window.goHomeAction()->action()}));
    QCOMPARE(window.forceStopAction()->action()->text(), QStringLiteral("Force stop"));
    QCOMPARE(window.goHomeAction()->button()->toolTip(), QStringLiteral("Go to base position"));
    QCOMPARE(window.forceStopAction()->button()->toolTip(),
             QStringLiteral("Force stop\nF12 stops the stand from any window, also while a dialog is open."));

    // click() does nothing on a disabled button, so this also needs force stop to be enabled while
    // the status reads DISCONNECTED.
    window.forceStopAction()->button()->click();
    window.goHomeAction()->action()->trigger();
    window.firmwareAction()->trigger();
    QCOMPARE(controller.calls, (QStringList{"force stop", "home", "firmware"}));

    // The checks follow without a turn of the event loop, so the state must change within the
    // emit.
    emit controller.setStandButtonsEnabled(false);
    QVERIFY(!window.forceStopAction()->button()->isEnabled());
    QVERIFY(!window.goHomeAction()->action()->isEnabled());
    emit controller.setStandButtonsEnabled(true);
    QVERIFY(window.goHomeAction()->button()->isEnabled());
    QSettings().clear();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
