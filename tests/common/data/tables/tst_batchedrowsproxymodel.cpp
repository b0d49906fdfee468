/*
 * Exercises a proxy that holds back rows appended to its source until showPendingRows() is called,
 * while other source changes show up straight away. The first test follows one batch from append
 * to release, checking signals and index mapping. The second runs a table of changes against three
 * shown and two pending rows, then releases the rest and compares proxy and source row by row. In
 * both, an item model tester is attached before the source is set, so its consistency checks also
 * cover that switch.
 */
#include "common/data/tables/BatchedRowsProxyModel.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The second cell is the text plus an apostrophe, so "a" gives "a|a'" in texts() and a mix-up of
// columns shows in the comparison. The model takes ownership of the items.
void appendRow(QStandardItemModel& model, const QString& text)
{
    model.appendRow({new QStandardItem(text), new QStandardItem(text + QStringLiteral("'"))});
}

// Both columns of every row as the model shows them.
QStringList texts(const QAbstractItemModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data().toString() + QLatin1Char('|')
                + model.index(row, 1).data().toString();
    return out;
}

} // namespace

class TestBatchedRowsProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void appendedRowsArriveAsOneBlock();
    void otherChangesReachTheViewAtOnce_data();
    void otherChangesReachTheViewAtOnce();
};

void TestBatchedRowsProxyModel::appendedRowsArriveAsOneBlock()
{
    QStandardItemModel source(0, 2);
    source.setHorizontalHeaderLabels({"Time", "Force"});
    Common::BatchedRowsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // This row exists before the source is set, so the proxy shows it at once instead of counting
    // it as pending.
    appendRow(source, "a");
    proxy.setSourceModel(&source);
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Force"));

    QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
    for (const char* text : {"b", "c", "d"})
        appendRow(source, text);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.pendingRows(), 3);
    // Until release, a pending row must not leak out through an index, through mapping from the
    // source or through a vertical header.
    QVERIFY(!proxy.index(1, 0).isValid());
    QVERIFY(!proxy.mapFromSource(source.index(2, 0)).isValid());
    QVERIFY(!proxy.headerData(2, Qt::Vertical).isValid());

    proxy.showPendingRows();
    QCOMPARE(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last row: with "a" at row 0, the batch
    // b, c, d fills rows 1 to 3.
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(inserted.first().at(2).toInt(), 3);
    QCOMPARE(texts(proxy), (QStringList{"a|a'", "b|b'", "c|c'", "d|d'"}));
    QCOMPARE(proxy.mapFromSource(source.index(2, 1)), proxy.index(2, 1));
    QCOMPARE(proxy.mapToSource(proxy.index(3, 0)), source.index(3, 0));
    // With nothing pending, a second call must stay silent.
    proxy.showPendingRows();
    QCOMPARE(inserted.count(), 1);
}

void TestBatchedRowsProxyModel::otherChangesReachTheViewAtOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("seen");

    // Rows a b c shown, d e pending.
    QTest::newRow("insert among shown rows") << "insert 1" << QStringList{"a", "x", "b", "c"};
    // Source row 3 is the border between c and d, so x joins the pending rows and the source reads
    // a b c x d e.
    QTest::newRow("insert at the view's end waits") << "insert 3" << QStringList{"a", "b", "c"};
    // Takes c and d, one from each side of the border, which leaves e as the single pending row.
    QTest::newRow("remove across shown and pending") << "remove 2 2" << QStringList{"a", "b"};
    QTest::newRow("remove pending only") << "remove 3 2" << QStringList{"a", "b", "c"};
    QTest::newRow("remove all") << "remove 0 5" << QStringList{};
    QTest::newRow("edit a shown row") << "set 1" << QStringList{"a", "x", "c"};
    QTest::newRow("edit a pending row") << "set 4" << QStringList{"a", "b", "c"};
    QTest::newRow("reorder: all shown") << "sort" << QStringList{"e", "d", "c", "b", "a"};
    QTest::newRow("reset: all shown") << "clear" << QStringList{};
}

// What the view sees right after the change, and that showing the pending
// rows then makes the view equal to the source.
void TestBatchedRowsProxyModel::otherChangesReachTheViewAtOnce()
{
    QFETCH(QString, change);
    QFETCH(QStringList, seen);

    QStandardItemModel source(0, 2);
    Common::BatchedRowsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    // These arrive after the source was set, so they need the release below to become the shown
    // part.
    for (const char* text : {"a", "b", "c"})
        appendRow(source, text);
    proxy.showPendingRows();
    for (const char* text : {"d", "e"})
        appendRow(source, text);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);

    const QStringList words = change.split(QLatin1Char(' '));
    const int row = words.value(1).toInt();
    if (words.first() == QLatin1String("insert"))
        source.insertRow(row, {new QStandardItem("x"), new QStandardItem("x'")});
    else if (words.first() == QLatin1String("remove"))
        source.removeRows(row, words.value(2).toInt());
    else if (words.first() == QLatin1String("set"))
        source.setData(source.index(row, 0), QStringLiteral("x"));
    else if (words.first() == QLatin1String("sort"))
        source.sort(0, Qt::DescendingOrder);
    else
        source.clear();

    QStringList firstColumn;
    for (int r = 0; r < proxy.rowCount(); ++r)
        firstColumn << proxy.index(r, 0).data().toString();
    QCOMPARE(firstColumn, seen);
    // Only the edit of shown row 1 may signal; editing e at row 4 must not announce a row the view
    // doesn't have.
    QCOMPARE(changed.count(), change == QLatin1String("set 1") ? 1 : 0);
    proxy.showPendingRows();
    QCOMPARE(texts(proxy), texts(source));
}

QTEST_MAIN(TestBatchedRowsProxyModel)
#include "tst_batchedrowsproxymodel.moc"
