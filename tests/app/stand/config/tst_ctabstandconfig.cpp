/*
 * Tests the configuration tab as a plain view, with a recording controller in place of the real
 * one. The tab takes its texts from a provider, registers itself with the controller, and passes
 * on changes of the application box, the save and load actions and the marker's menu; the tests
 * compare the resulting list of calls. Most of them clear the list after building the tab, since
 * registration is itself a call. The last test builds the tab under a Polish translator and then
 * removes it, to see the texts change in place.
 */
#include "app/stand/config/CTabStandConfig.h"
#include "app/measurement/texts/TabConfigTranslationProvider.h"
#include "app/stand/config/ITabConfigController.h"
#include "common/shell/tabs/GuiIconAction.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Records what the tab asks of its controller.
struct RecordingController : Ryn::ITabConfigController
{
    QStringList calls;
    Ryn::ITabConfig* tab = nullptr;
    // Keeps the pointer too, so that the first test can check that the tab registered itself.
    void setTab(Ryn::ITabConfig* t) override
    {
        tab = t;
        calls << "setTab";
    }
    void changeApp(int index) override { calls << QStringLiteral("changeApp(%1)").arg(index); }
    void loadWorkspace() override { calls << "load"; }
    void saveWorkspace() override { calls << "save"; }
    void attachConfigWidget() override { calls << "attach"; }
    void clearUnsaved() override { calls << "markSaved"; }
};

// The page's own provider of its title and action texts.
struct Texts : TabConfigTranslationProvider
{
    Texts() : TabConfigTranslationProvider(nullptr) {}
};

QStringList items(const QComboBox* box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

} // namespace

class TestCTabStandConfig : public QObject
{
    Q_OBJECT

private slots:
    void formAndActions();
    void setAppIndex_data();
    void setAppIndex();
    void actionsReachTheController();
    void markerMenu();
    void dismissedMenuCallsNothing();
    void polish();
};

void TestCTabStandConfig::formAndActions()
{
    Texts texts;
    RecordingController controller;
    CTabStandConfig tab(texts, controller);
    // Registration is the only call: filling the application box with its four entries must not be
    // reported as a change of application.
    QCOMPARE(controller.calls, QStringList{"setTab"});
    QCOMPARE(controller.tab, static_cast<Ryn::ITabConfig*>(&tab));
    QCOMPARE(tab.objectName(), QStringLiteral("CTabStandConfig"));
    QCOMPARE(tab.title(), QStringLiteral("Tab Stand Config"));
    QVERIFY(tab.tabButton());
    QCOMPARE(tab.findChild<QLabel*>("label")->text(), QStringLiteral("Application:"));
    QCOMPARE(items(tab.appBox()), (QStringList{"Peak", "Cycle", "Step", "Advanced"}));
    QCOMPARE(tab.unsavedLabel()->text(), QStringLiteral("*"));
    QCOMPARE(tab.unsavedLabel()->toolTip(), QStringLiteral("Unsaved changes"));
    QCOMPARE(tab.unsavedLabel()->contextMenuPolicy(), Qt::CustomContextMenu);
    // A child of a hidden window is never visible, so without this the next check would pass
    // whatever the marker's own state.
    tab.show();
    QVERIFY(!tab.unsavedLabel()->isVisible());
    tab.setUnsavedVisible(true);
    QVERIFY(tab.unsavedLabel()->isVisible());
    QCOMPARE(tab.iconActions().size(), 2);
    QCOMPARE(tab.iconActions().at(0), tab.saveAction());
    QCOMPARE(tab.saveAction()->action()->text(), QStringLiteral("Save workspace to file"));
    QCOMPARE(tab.loadAction()->action()->text(), QStringLiteral("Load workspace from file"));

    QWidget content;
    tab.addWidget(&content);
    QCOMPARE(content.parentWidget(), static_cast<QWidget*>(&tab));
    // The widget is on the stack, so it is taken back from the tab, which as its parent would
    // count it among the children it deletes.
    content.setParent(nullptr);
}

void TestCTabStandConfig::setAppIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("silent") << 2 << true << QStringList{};
    QTest::newRow("reported") << 2 << false << QStringList{"changeApp(2)"};
    // The box starts at index 0 and signals real changes only, so setting 0 again reports nothing
    // even when reporting is wanted.
    QTest::newRow("same index, reported") << 0 << false << QStringList{};
}

void TestCTabStandConfig::setAppIndex()
{
    QFETCH(int, index);
    QFETCH(bool, silent);
    Texts texts;
    RecordingController controller;
    CTabStandConfig tab(texts, controller);
    // Removes the "setTab" entry, so that the silent row can expect an empty list.
    controller.calls.clear();
    tab.setAppIndex(index, silent);
    QCOMPARE(tab.appIndex(), index);
    QTEST(controller.calls, "calls");
    // Still connected afterwards.
    tab.appBox()->setCurrentIndex(3);
    // A silent change must mute the box for that one change only. The last entry is compared
    // because the "reported" row already holds one from before.
    QCOMPARE(controller.calls.last(), QStringLiteral("changeApp(3)"));
}

void TestCTabStandConfig::actionsReachTheController()
{
    Texts texts;
    RecordingController controller;
    CTabStandConfig tab(texts, controller);
    controller.calls.clear();
    // Saving goes through the tool button and loading through the action, so both ways of starting
    // an icon action are used.
    tab.saveAction()->button()->click();
    tab.loadAction()->action()->trigger();
    tab.onClearUnsaved();
    QCOMPARE(controller.calls, (QStringList{"save", "load", "markSaved"}));
}

void TestCTabStandConfig::markerMenu()
{
    Texts texts;
    RecordingController controller;
    CTabStandConfig tab(texts, controller);
    controller.calls.clear();
    // Made without a parent, the menu belongs to the caller, hence the smart pointer.
    std::unique_ptr<QMenu> menu(tab.createUnsavedMenu(nullptr));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Mark as saved"));
    menu->actions().at(0)->trigger();
    QCOMPARE(controller.calls, QStringList{"markSaved"});
}

void TestCTabStandConfig::dismissedMenuCallsNothing()
{
    Texts texts;
    RecordingController controller;
    CTabStandConfig tab(texts, controller);
    tab.show();
    tab.setUnsavedVisible(true);
    controller.calls.clear();
    // Minus one means that the timer never found a menu, which differs from a menu with no
    // entries.
    int seenEntries = -1;
    // Started before the menu opens, because the call below comes back only when the menu is
    // closed; the popup is reached from the event loop running meanwhile.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seenEntries = menu->actions().size();
            menu->close();
        }
    });
    tab.showUnsavedContextMenu(QPoint(1, 1));
    QCOMPARE(seenEntries, 1);
    QVERIFY(controller.calls.isEmpty());
}

void TestCTabStandConfig::polish()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/polish.qm")));
    Texts texts;
    RecordingController controller;
    // Installed before the tab is built, so its first texts are already Polish. The application
    // does not own the translator, which therefore has to be removed before it goes out of scope.
    QCoreApplication::installTranslator(&polish);
    CTabStandConfig tab(texts, controller);
    QCOMPARE(tab.findChild<QLabel*>("label")->text(), QStringLiteral("Aplikacja:"));
    QCOMPARE(items(tab.appBox()), (QStringList{"Peak", "Cykle", "Kroki", "Zaawansowany"}));
    QCOMPARE(tab.unsavedLabel()->toolTip(), QStringLiteral("Niezapisane zmiany"));
    std::unique_ptr<QMenu> menu(tab.createUnsavedMenu(nullptr));
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Oznacz jako zapisane"));
    QCOMPARE(tab.title(), QStringLiteral("Konfiguracja statywu"));
    QCOMPARE(tab.saveAction()->action()->text(), QStringLiteral("Zapisz obszar roboczy do pliku"));
    QCoreApplication::removeTranslator(&polish);
    // Removing the translator makes Qt post a language change to the widgets, so the new text
    // needs the event loop to run first. Once the label has changed, the box entry can be compared
    // directly.
    QTRY_COMPARE(tab.findChild<QLabel*>("label")->text(), QStringLiteral("Application:"));
    QCOMPARE(tab.appBox()->itemText(1), QStringLiteral("Cycle"));
}

QTEST_MAIN(TestCTabStandConfig)
#include "tst_ctabstandconfig.moc"
