/*
 * Checks a GUI tab together with the icon actions added to it, and the style sheets its buttons
 * use. Each text is given as a provider and an index, which lets the tab look it up again when the
 * language changes. An icon action is a button in the tab's tool row paired with an entry in the
 * tab's menu; the tests operate one side and expect the other to follow, with one signal per user
 * action.
 */
#include "common/shell/style/StyleSheet.h"
#include "common/shell/tabs/AbstractGuiTab.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/translation/TrProviderBase.h"
#include "tests/support/MarkingTranslator.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// The position in this list is the index the tests pass with the provider: 0 is the tab's title, 1
// and 2 are the icon actions.
class TextsTrProvider : public Common::TrProviderBase
{
public:
    TextsTrProvider() : TrProviderBase({"Search", "Start", "Stop"}) {}
};

class PlainTab : public Common::AbstractGuiTab
{
public:
    explicit PlainTab(const Common::TranslatedText& title) : AbstractGuiTab(title) {}
    // Only counts the calls and does not forward to the base class. The tab's own title, menu and
    // action texts still have to change, so they must not depend on this override.
    void retranslate() override { ++retranslations; }
    int retranslations = 0;
};

} // namespace

class TestAbstractGuiTab : public QObject
{
    Q_OBJECT

private slots:
    void styleSheetsAreCompiledIn_data();
    void styleSheetsAreCompiledIn();
    void tabCarriesTitleButtonAndMenuEntry();
    void iconActionsJoinToolRowAndMenu();
    void textsFollowLanguageSwitch();
    void buttonAndMenuEntryEmitClickedOnce();
    void checkableActionKeepsButtonAndEntryInStep();
    void disablingAndHiding();

private:
    // The tabs and actions are given a pointer to this provider; as a member of the test object it
    // outlives the tabs, which are local to each test.
    TextsTrProvider m_texts;
};

void TestAbstractGuiTab::styleSheetsAreCompiledIn_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QByteArray>("selector");
    QTest::newRow("card button") << 0 << QByteArray("QToolButton");
    QTest::newRow("toolbar button") << 1 << QByteArray("QToolButton");
    QTest::newRow("progress bar") << 2 << QByteArray("QProgressBar");
    QTest::newRow("connect") << 3 << QByteArray("QPushButton");
    QTest::newRow("red") << 4 << QByteArray("QPushButton");
    QTest::newRow("yellow") << 5 << QByteArray("QPushButton");
    QTest::newRow("green") << 6 << QByteArray("QPushButton");
    QTest::newRow("normal") << 7 << QByteArray("QPushButton");
    QTest::newRow("focus frame") << 8 << QByteArray("QAbstractScrollArea:focus");
    // An empty selector means that no style sheet is expected: numbers outside 0 to 8 must give
    // empty contents.
    QTest::newRow("above the table") << 9 << QByteArray();
    QTest::newRow("negative") << -1 << QByteArray();
}

void TestAbstractGuiTab::styleSheetsAreCompiledIn()
{
    QFETCH(int, sheet);
    QFETCH(QByteArray, selector);
    const QByteArray contents = Common::styleSheet(Common::StyleSheet(sheet));
    if (selector.isEmpty())
        QVERIFY(contents.isEmpty());
    else
        QVERIFY2(contents.contains(selector), contents.constData());
}

void TestAbstractGuiTab::tabCarriesTitleButtonAndMenuEntry()
{
    PlainTab tab({&m_texts, 0});
    QCOMPARE(tab.title(), QStringLiteral("Search"));
    QCOMPARE(tab.menuAction()->text(), QStringLiteral("Search"));
    // The menu has a fixed title of its own; the tab's title goes to the menu action instead.
    QCOMPARE(tab.menu()->title(), QStringLiteral("Current"));
    // The tab button does not exist until createTabButton() is called, so callers have to expect
    // null before that.
    QVERIFY(!tab.tabButton());

    tab.createTabButton(QStringLiteral(":/icons_lifting_2/home.svg"));
    QToolButton* button = tab.tabButton();
    QVERIFY(button);
    QVERIFY(button->isCheckable());
    QCOMPARE(button->iconSize(), QSize(60, 60));
    QCOMPARE(button->toolTip(), QStringLiteral("Search"));
    // With an icon-only button the title appears only as its tool tip.
    QVERIFY(button->text().isEmpty());
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->styleSheet().toUtf8(), Common::styleSheet(Common::CardButton));

    auto* layout = qobject_cast<QHBoxLayout*>(tab.toolRow()->layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 3);
    QCOMPARE(layout->contentsMargins(), QMargins());
}

void TestAbstractGuiTab::iconActionsJoinToolRowAndMenu()
{
    PlainTab tab({&m_texts, 0});
    GuiIconAction* start = tab.addIconActionFromPath(QStringLiteral(":/icons_lifting_2/home.svg"), {&m_texts, 1});
    GuiIconAction* stop = tab.addIconAction(QIcon(), {&m_texts, 2});

    // The order of adding is kept in three places: this list, the tool row's layout and the menu.
    QCOMPARE(tab.iconActions(), (QList<GuiIconAction*>{start, stop}));
    QCOMPARE(tab.toolRow()->layout()->indexOf(start->button()), 0);
    QCOMPARE(tab.toolRow()->layout()->indexOf(stop->button()), 1);
    QCOMPARE(start->button()->iconSize(), QSize(24, 24));
    QCOMPARE(start->button()->styleSheet().toUtf8(), Common::styleSheet(Common::ToolbarButton));
    QCOMPARE(tab.menu()->actions(), (QList<QAction*>{start->action(), stop->action()}));
    // The menu is the QAction's parent, while the GuiIconAction itself has no QObject parent.
    QCOMPARE(start->action()->parent(), tab.menu());
    QCOMPARE(start->action()->text(), QStringLiteral("Start"));
    QCOMPARE(start->button()->toolTip(), QStringLiteral("Start"));
    QVERIFY(start->button()->text().isEmpty());
    QVERIFY(!start->parent());
}

void TestAbstractGuiTab::textsFollowLanguageSwitch()
{
    PlainTab tab({&m_texts, 0});
    tab.createTabButton(QString());
    GuiIconAction* start = tab.addIconAction(QIcon(), {&m_texts, 1});
    {
        MarkedLanguage polish;
        // Nothing here calls retranslate() directly; the language change has to reach the tab by
        // itself, once on entering the block and once on leaving it, which makes 2 in the end.
        QCOMPARE(tab.retranslations, 1);
        QCOMPARE(tab.menuAction()->text(), MarkingTranslator::marked("Search"));
        QCOMPARE(tab.tabButton()->toolTip(), MarkingTranslator::marked("Search"));
        QCOMPARE(tab.menu()->title(), MarkingTranslator::marked("Current"));
        QCOMPARE(start->action()->text(), MarkingTranslator::marked("Start"));
        QCOMPARE(start->button()->toolTip(), MarkingTranslator::marked("Start"));
    }
    QCOMPARE(tab.retranslations, 2);
    QCOMPARE(tab.menuAction()->text(), QStringLiteral("Search"));
    QCOMPARE(start->action()->text(), QStringLiteral("Start"));
}

void TestAbstractGuiTab::buttonAndMenuEntryEmitClickedOnce()
{
    PlainTab tab({&m_texts, 0});
    GuiIconAction* start = tab.addIconAction(QIcon(), {&m_texts, 1});
    QSignalSpy clicked(start, &GuiIconAction::clicked);
    start->button()->click();
    // Either side must emit once. If the button and the menu entry also triggered each other, a
    // single click would be counted twice.
    QCOMPARE(clicked.count(), 1);
    start->action()->trigger();
    QCOMPARE(clicked.count(), 2);
}

void TestAbstractGuiTab::checkableActionKeepsButtonAndEntryInStep()
{
    PlainTab tab({&m_texts, 0});
    GuiIconAction* start = tab.addIconAction(QIcon(), {&m_texts, 1});
    start->setCheckable(true);
    start->setCheckable(true); // twice must not double the signals
    QSignalSpy toggled(start, &GuiIconAction::toggled);

    start->button()->click();
    QVERIFY(start->button()->isChecked());
    QVERIFY(start->action()->isChecked());
    // The click changes two checked states, the button's and the entry's, but must be reported as
    // a single toggle.
    QCOMPARE(toggled.count(), 1);

    start->action()->trigger();
    QVERIFY(!start->action()->isChecked());
    QVERIFY(!start->button()->isChecked());
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.last().at(0).toBool(), false);

    // Setting the state from code has to reach both sides, just as a user's click does.
    start->setChecked(true);
    QVERIFY(start->button()->isChecked());
    QVERIFY(start->action()->isChecked());
}

void TestAbstractGuiTab::disablingAndHiding()
{
    PlainTab tab({&m_texts, 0});
    GuiIconAction* start = tab.addIconAction(QIcon(), {&m_texts, 1});
    QSignalSpy enabled(start, &GuiIconAction::enabled);
    start->setEnabled(false);
    QVERIFY(!start->button()->isEnabled());
    QVERIFY(!start->action()->isEnabled());
    // One signal for the pair, carrying the new value, although both the button and the entry were
    // disabled.
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(enabled.first().at(0).toBool(), false);

    // A child of a hidden window always reports isVisible() as false, so without showing the tab
    // the button check below would pass whatever setVisible() did.
    tab.show();
    start->setVisible(false);
    QVERIFY(!start->button()->isVisible());
    // Hiding concerns the tool row only: the menu entry stays available. A QAction's visibility is
    // its own flag and does not depend on the menu being open.
    QVERIFY(start->action()->isVisible());
}

QTEST_MAIN(TestAbstractGuiTab)
#include "tst_abstractguitab.moc"
