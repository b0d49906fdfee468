#include "common/data/tables/TableColumnsFitter.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// What the view shows once laid out: frame, row numbers, the columns as the
// header sized them, and the scroll bar kept free.
int shownWidth(const QTableView& view)
{
    const QHeaderView* columns = view.horizontalHeader();
    int width = 2 * view.frameWidth() + view.verticalHeader()->sizeHint().width()
                + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                            view.verticalScrollBar());
    for (int column = 0; column < columns->count(); ++column)
        width += columns->sectionSize(column);
    return width;
}

// Cells the view would cut, as "row,column".
QStringList cutCells(QTableView& view)
{
    QStringList cut;
    const int grid = view.showGrid() ? 1 : 0;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            const QModelIndex index = view.model()->index(row, column);
            const int room = view.horizontalHeader()->sectionSize(column) - grid;
            if (view.sizeHintForIndex(index).width() > room)
                cut << QStringLiteral("%1,%2").arg(row).arg(column);
        }
    }
    return cut;
}

} // namespace

class TestTableColumnsFitter : public QObject
{
    Q_OBJECT

private slots:
    void claimsTheWidthOfItsColumns();
    void arrivingRowsShowWhole_data();
    void arrivingRowsShowWhole();
};

// Short cells in columns far narrower than the header's default section
// size: the view claims what its columns take, grows with a longer cell and
// starts over when the rows are cleared.
void TestTableColumnsFitter::claimsTheWidthOfItsColumns()
{
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels({"A", "B", "C", "D"});
    for (int row = 0; row < 3; ++row)
        model.appendRow({new QStandardItem("1"), new QStandardItem("2"), new QStandardItem("3"),
                         new QStandardItem("4")});
    QTableView view;
    auto* fitter = new Common::TableColumnsFitter(&view);
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.horizontalHeader()->sectionSize(0) < view.horizontalHeader()->defaultSectionSize());
    QTRY_COMPARE(view.minimumWidth(), shownWidth(view));
    QCOMPARE(fitter->neededWidth(), view.minimumWidth());

    const int narrow = view.minimumWidth();
    model.setItem(1, 2, new QStandardItem(QStringLiteral("-1234567.891 and more")));
    QTRY_COMPARE(view.minimumWidth(), shownWidth(view));
    QVERIFY(view.minimumWidth() > narrow);

    const int wide = view.minimumWidth();
    model.removeRows(0, model.rowCount());
    QTRY_COMPARE(view.minimumWidth(), shownWidth(view));
    QVERIFY(view.minimumWidth() < wide);
}

// Rows appended one by one, as a run streams them: the header sizes its
// columns to their contents when cells change, not when rows come, so each
// longer number showed cut ("1...") until the run ended; and a long number
// scrolled out of sight keeps its width.
void TestTableColumnsFitter::arrivingRowsShowWhole_data()
{
    QTest::addColumn<QStringList>("forces");
    QTest::addColumn<int>("shortRowsAfter");
    QTest::newRow("longer number by number")
        << QStringList{"0", "1.25", "12.50", "166.70", "-1234.56"} << 0;
    QTest::newRow("long number, then a screenful and more") << QStringList{"-4999.99"} << 300;
}

void TestTableColumnsFitter::arrivingRowsShowWhole()
{
    QFETCH(QStringList, forces);
    QFETCH(int, shortRowsAfter);
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({"T", "F"});
    QTableView view;
    new Common::TableColumnsFitter(&view);
    view.setModel(&model);
    view.resize(400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (const QString& force : forces) {
        model.appendRow(
            {new QStandardItem(QString::number(model.rowCount())), new QStandardItem(force)});
        QCoreApplication::sendPostedEvents();
        QVERIFY2(cutCells(view).isEmpty(), qPrintable(force + ": " + cutCells(view).join(' ')));
    }
    for (int row = 0; row < shortRowsAfter; ++row)
        model.appendRow({new QStandardItem(QStringLiteral("1")),
                         new QStandardItem(QStringLiteral("2"))});
    view.scrollToBottom();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QVERIFY2(cutCells(view).isEmpty(), qPrintable(cutCells(view).join(' ')));
}

QTEST_MAIN(TestTableColumnsFitter)
#include "tst_tablecolumnsfitter.moc"
