/*
 * Checks a proxy model that puts a bracketed unit at the end of a column header on a line of its
 * own and passes on everything else unchanged. The table-driven test covers the text rule on a
 * single column. The other test covers row headers, another role, cell data and a header changed
 * after the proxy was connected.
 */
#include "common/data/tables/UnitBelowHeaderProxyModel.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

class TestUnitBelowHeaderProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void columnHeader_data();
    void columnHeader();
    void restStaysAsTheSourceHasIt();
};

void TestUnitBelowHeaderProxyModel::columnHeader_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::newRow("unit") << "Distance [mm]" << "Distance\n[mm]";
    QTest::newRow("polish") << "Siła [N]" << "Siła\n[N]";
    QTest::newRow("last bracket") << "Time [mm:ss.zzz]" << "Time\n[mm:ss.zzz]";
    QTest::newRow("no unit") << "Time" << "Time";
    // A bracket counts as a unit only at the end of the text; here a word follows it, so nothing
    // is split.
    QTest::newRow("bracket inside") << "Note [draft] copy" << "Note [draft] copy";
    // With no name ahead of the bracket the text stays whole, leading blank included.
    QTest::newRow("unit alone") << " [mm]" << " [mm]";
}

void TestUnitBelowHeaderProxyModel::columnHeader()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({source});
    Common::UnitBelowHeaderProxyModel proxy;
    proxy.setSourceModel(&model);
    QCOMPARE(proxy.headerData(0, Qt::Horizontal).toString(), shown);
}

// Row numbers, other roles, cells and later header changes.
void TestUnitBelowHeaderProxyModel::restStaysAsTheSourceHasIt()
{
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({"Force [N]", "Position [mm]"});
    model.setVerticalHeaderLabels({"Row [1]"});
    model.setHeaderData(0, Qt::Horizontal, "Force [N]", Qt::ToolTipRole);
    model.setItem(0, 0, new QStandardItem("-12.5 [N]"));
    Common::UnitBelowHeaderProxyModel proxy;
    proxy.setSourceModel(&model);

    // Row label, tool tip and cell all end in a bracket, so a split applied too widely would show
    // up here.
    QCOMPARE(proxy.headerData(0, Qt::Vertical).toString(), QStringLiteral("Row [1]"));
    QCOMPARE(proxy.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Force [N]"));
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("-12.5 [N]"));

    // Attached after the set-up, so the count of 1 below covers just the change to column 1.
    QSignalSpy changed(&proxy, &QAbstractItemModel::headerDataChanged);
    model.setHeaderData(1, Qt::Horizontal, "Pozycja [in]");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(proxy.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Pozycja\n[in]"));
}

QTEST_GUILESS_MAIN(TestUnitBelowHeaderProxyModel)
#include "tst_unitbelowheaderproxymodel.moc"
