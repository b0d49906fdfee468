/*
 * Checks that a table view stays at its last row while records are appended, leaves its position
 * alone once the scroll bar has been moved off the maximum, and follows again after the bar is put
 * back there. Each step appends through one lambda, which calls the handler after the whole batch,
 * and then compares the bar with its maximum.
 */
#include "common/data/tables/CustomTableModel.h"
#include "common/data/tables/TableViewBottomScrollHandler.h"

#include "TestRecord.h"

#include <QScrollBar>
#include <QTableView>
#include <QtTest>

class TestTableViewBottomScrollHandler : public QObject
{
    Q_OBJECT

private slots:
    void followsUntilUserScrollsAway();
};

void TestTableViewBottomScrollHandler::followsUntilUserScrollsAway()
{
    Common::CustomTableModel model(1);
    QTableView view;
    view.setModel(&model);
    view.resize(200, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Common::TableViewBottomScrollHandler handler(&view);
    QScrollBar *bar = view.verticalScrollBar();

    auto addRows = [&](int count) {
        for (int i = 0; i < count; ++i)
            model.appendRecord(new TestRecord({model.rowCount()}));
        handler.scrollToBottomIfFollowing();
    };

    addRows(40);
    // With no range to scroll, value and maximum would both be 0 and the next comparison would
    // prove nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    addRows(10);
    QCOMPARE(bar->value(), bar->maximum());

    // The user scrolls up: new rows no longer move the view.
    bar->setValue(3);
    addRows(10);
    QCOMPARE(bar->value(), 3);
    // The range reaches past 3, so staying at 3 is not the same as standing at the bottom.
    QVERIFY(bar->maximum() > 3);

    // Back at the bottom, following resumes.
    bar->setValue(bar->maximum());
    addRows(10);
    QCOMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(TestTableViewBottomScrollHandler)
#include "tst_tableviewbottomscrollhandler.moc"
