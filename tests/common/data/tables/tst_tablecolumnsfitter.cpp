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

} // namespace

class TestTableColumnsFitter : public QObject
{
    Q_OBJECT

private slots:
    void claimsTheWidthOfItsColumns();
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

QTEST_MAIN(TestTableColumnsFitter)
#include "tst_tablecolumnsfitter.moc"
