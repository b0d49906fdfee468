/*
 * Checks that keyboard focus entering a scroll area brings a span of readings into view, while a
 * click, or focus going to a field elsewhere, leaves the scroll position alone. Each row names a
 * focus reason, a target and whether scrolling is expected. The test builds the window, starts
 * with focus outside and the area at its top, moves the focus and then looks at where the widgets
 * lie.
 */
#include "common/data/widgets/KeepInViewWhileFocused.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

// A field low in a short scroll area, readings that take no focus below it,
// and a field outside the area: the field and the readings fit in sight
// together, neither is in sight at first.
class TestKeepInViewWhileFocused : public QObject
{
    Q_OBJECT

private slots:
    void readingsFollowTheKeyboard_data();
    void readingsFollowTheKeyboard();
};

void TestKeepInViewWhileFocused::readingsFollowTheKeyboard_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("inArea");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("Tab to a field of the area") << Qt::TabFocusReason << true << true;
    QTest::newRow("Backtab to a field of the area") << Qt::BacktabFocusReason << true << true;
    QTest::newRow("shortcut to a field of the area") << Qt::ShortcutFocusReason << true << true;
    // Nothing moves under the pointer.
    QTest::newRow("click on a field of the area") << Qt::MouseFocusReason << true << false;
    QTest::newRow("Tab to a field outside") << Qt::TabFocusReason << false << false;
}

void TestKeepInViewWhileFocused::readingsFollowTheKeyboard()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, inArea);
    QFETCH(bool, scrolls);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    // The 400 of spacing above the field exceeds this height, which puts the field and the
    // readings below the visible part at scroll value 0.
    area->setFixedHeight(160);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* field = new QLineEdit;
    column->addSpacing(400);
    column->addWidget(field);
    column->addSpacing(20);
    auto* first = new QLabel(QStringLiteral("Device"));
    auto* last = new QLabel(QStringLiteral("Force: 12.50"));
    column->addWidget(first);
    column->addWidget(last);
    area->setWidget(content);
    auto* outside = new QLineEdit;
    layout->addWidget(area);
    layout->addWidget(outside);
    new Common::KeepInViewWhileFocused(first, last);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A widget gets keyboard focus only in the active window, so activation has to come before the
    // setFocus calls.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Starting outside makes giving focus to the field a real change; a widget that already has
    // focus gets no new focus event.
    outside->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(outside->hasFocus());
    // Undoes any scrolling during the set-up, so that a value above 0 later comes from the focus
    // change.
    area->verticalScrollBar()->setValue(0);

    QLineEdit* target = inArea ? field : outside;
    target->setFocus(reason);
    QTRY_VERIFY(target->hasFocus());
    const QRect viewport = area->viewport()->rect();
    const auto inSight = [&](QWidget* widget) {
        // Scrolling shows as a shifted position in viewport coordinates. The whole rectangle has
        // to lie inside, so a half hidden widget counts as out of sight.
        const QPoint at = widget->mapTo(area->viewport(), QPoint(0, 0));
        return viewport.contains(QRect(at, widget->size()));
    };
    QCOMPARE(inSight(first) && inSight(last), scrolls);
    QCOMPARE(area->verticalScrollBar()->value() > 0, scrolls);
    // Scrolling down to the readings must not push the field being edited out at the top.
    QCOMPARE(inSight(field), scrolls);
}

QTEST_MAIN(TestKeepInViewWhileFocused)
#include "tst_keepinviewwhilefocused.moc"
