/*
 * Checks that addInScrollArea() adds one expanding QScrollArea to the given layout and puts the
 * content in a vertical layout on the area itself.
 */
#include "app/shell/ScrollArea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>

class TestScrollArea : public QObject
{
    Q_OBJECT

private slots:
    void widgetSitsInTheAreasOwnLayout();
};

void TestScrollArea::widgetSitsInTheAreasOwnLayout()
{
    // Owns the layout, the area and the content through Qt's parent chain, so nothing else here
    // deletes them.
    QWidget page;
    auto* layout = new QHBoxLayout(&page);
    auto* content = new QLabel(QStringLiteral("results"));
    Ryn::addInScrollArea(content, layout);

    QCOMPARE(layout->count(), 1);
    auto* area = qobject_cast<QScrollArea*>(layout->itemAt(0)->widget());
    QVERIFY(area);
    QCOMPARE(area->parentWidget(), &page);
    QCOMPARE(area->minimumWidth(), 300);
    // Only the width has a lower limit; the area may shrink to any height.
    QCOMPARE(area->minimumHeight(), 0);
    QCOMPARE(area->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(area->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QVERIFY(!area->widget()); // not the scrolled widget
    QVERIFY(qobject_cast<QVBoxLayout*>(area->layout()));
    QCOMPARE(area->layout()->indexOf(content), 0);
    QCOMPARE(content->parentWidget(), area);
    QCOMPARE(content->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

QTEST_MAIN(TestScrollArea)
#include "tst_scrollarea.moc"
