/*
 * Checks that a table model stays in step with the storage of search results. The tests change the
 * storage and then read the model, without telling the table about it, which shows that the
 * wrapper follows the storage by itself. The connection mark is the exception: it is set by
 * calling the wrapper directly. Each test makes its own storage first and the wrapper on top of
 * it, so the storage outlives the wrapper.
 */
#include "common/search/SearchResultStorage.h"
#include "common/search/tab/SearchTableModelWrapper.h"

#include <QTest>

using namespace Common::Communication;
using Common::SearchTableModelWrapper;

namespace {

// The tool tip expected for unreachable reason 2. It must match the wrapper's text letter by
// letter.
const QString kReason2 =
    QStringLiteral("Device not reachable (address set in device not in local subnet)");

// Builds a reachable record with all the fields the table shows. The serial number is derived from
// the model, so "FG-500" gives "FG-500-SN" and a mixed-up row is easy to spot.
DeviceConnectionInfo serialRecord(const QString& port, const QString& model)
{
    DeviceConnectionInfo item;
    item.connection = ConnectionInfo(SerialConnectionInfo(port, 115200, QStringLiteral("USB")));
    item.device.model = model;
    item.device.serialNumber = model + QStringLiteral("-SN");
    item.device.productionDate = QStringLiteral("2024-03");
    item.device.firmware = QStringLiteral("1.07");
    item.deviceTypeId = 1;
    return item;
}

// Reads a row through its items, so each cell must have one: item() returns null for a cell that
// was never filled.
QStringList rowTexts(const QStandardItemModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.item(row, column)->text();
    return texts;
}

QStringList rowToolTips(const QStandardItemModel& model, int row)
{
    QStringList tips;
    for (int column = 0; column < model.columnCount(); ++column)
        tips << model.item(row, column)->toolTip();
    return tips;
}

// The expected tool tips of one row, as a row carries the same tip in all of its columns.
QStringList repeated(const QString& text)
{
    QStringList texts;
    for (int column = 0; column < SearchTableModelWrapper::ColumnCount; ++column)
        texts << text;
    return texts;
}

QStringList headers(const QStandardItemModel& model)
{
    QStringList labels;
    for (int column = 0; column < model.columnCount(); ++column)
        labels << model.headerData(column, Qt::Horizontal).toString();
    return labels;
}

} // namespace

class TestSearchTableModelWrapper : public QObject
{
    Q_OBJECT

private slots:
    void rowsMirrorTheStorage()
    {
        SearchResultStorage storage;
        SearchTableModelWrapper table(&storage);
        QStandardItemModel& model = *table.model();
        // The columns first come from retranslate(), which sets the headers. A new wrapper has
        // none.
        QCOMPARE(model.columnCount(), 0);
        table.retranslate();
        QCOMPARE(headers(model), QStringList({"State", "Interface", "Model", "S/N", "Prod date",
                                              "Firmware"}));
        QVERIFY(table.isEmpty());

        storage.addItem(serialRecord("ttyUSB0", "FG-500"));
        DeviceConnectionInfo module = serialRecord("ttyUSB1", "ST-2");
        // Two reasons are given, but the tool tip checked below is the text of reason 2 alone.
        module.unreachableReasons = {2, 4};
        storage.addItem(module);

        QCOMPARE(model.rowCount(), 2);
        QVERIFY(!table.isEmpty());
        QCOMPARE(rowTexts(model, 0), QStringList({"", "ttyUSB0 (USB,115200)", "FG-500",
                                                  "FG-500-SN", "2024-03", "1.07"}));
        QCOMPARE(rowToolTips(model, 0), repeated(QString()));
        // For an unreachable device the Model column carries the notice and the columns after it
        // stay empty, although the record has a model, a serial number and the rest.
        QCOMPARE(rowTexts(model, 1),
                 QStringList({"", "ttyUSB1 (USB,115200)", "Not reachable!", "", "", ""}));
        QCOMPARE(rowToolTips(model, 1), repeated(kReason2));
        for (int column = 0; column < model.columnCount(); ++column) {
            const Qt::ItemFlags flags = model.item(1, column)->flags();
            QVERIFY(!(flags & Qt::ItemIsEditable));
            QVERIFY(flags & Qt::ItemIsSelectable);
            QVERIFY(flags & Qt::ItemIsEnabled);
        }
    }

    // A rewrite changes the texts but keeps the connected mark and the tool
    // tips the row got when it was added.
    void rewriteKeepsMarkAndToolTips()
    {
        SearchResultStorage storage;
        SearchTableModelWrapper table(&storage);
        QStandardItemModel& model = *table.model();
        const DeviceConnectionInfo first = serialRecord("ttyUSB0", "FG-500");
        storage.addItem(first);
        storage.addItem(serialRecord("ttyUSB1", "ST-2"));

        // The mark lives in column 0 of the model and is not part of the record, so a rewrite from
        // the storage has to leave that column alone.
        table.onItemConnectionStateChanged(0, true);
        QCOMPARE(model.item(0, 0)->text(), QStringLiteral("CON"));
        QCOMPARE(model.item(1, 0)->text(), QString());

        DeviceConnectionInfo rewritten = first;
        rewritten.device.firmware = QStringLiteral("1.08");
        // The record to replace is found by its connection, which is why the rewritten copy keeps
        // the same one.
        storage.updateItem(first.connection, rewritten);
        QCOMPARE(rowTexts(model, 0), QStringList({"CON", "ttyUSB0 (USB,115200)", "FG-500",
                                                  "FG-500-SN", "2024-03", "1.08"}));

        rewritten.unreachableReasons = {2};
        storage.updateItem(first.connection, rewritten);
        QCOMPARE(rowTexts(model, 0),
                 QStringList({"CON", "ttyUSB0 (USB,115200)", "Not reachable!", "", "", ""}));
        // The row was added as reachable, with empty tips, and turning unreachable later does not
        // fill them in.
        QCOMPARE(rowToolTips(model, 0), repeated(QString()));

        table.onItemConnectionStateChanged(0, false);
        QCOMPARE(model.item(0, 0)->text(), QString());
    }

    void outOfRangeIndicesChangeNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        // With one row in the table, 1 is the first index past the end.
        QTest::newRow("past the last row") << 1;
    }

    void outOfRangeIndicesChangeNothing()
    {
        QFETCH(int, index);
        SearchResultStorage storage;
        SearchTableModelWrapper table(&storage);
        storage.addItem(serialRecord("ttyUSB0", "FG-500"));
        const QStringList before = rowTexts(*table.model(), 0);
        // The three handlers are called directly, because the storage itself would report only
        // indices that exist. A mark set on the wrong row would show up as "CON" in the texts
        // compared below.
        table.onItemConnectionStateChanged(index, true);
        table.onItemUpdated(index);
        table.onNewItemAdded(index);
        QCOMPARE(table.model()->rowCount(), 1);
        QCOMPARE(rowTexts(*table.model(), 0), before);
    }

    void clearEmptiesRowsButKeepsHeaders()
    {
        SearchResultStorage storage;
        SearchTableModelWrapper table(&storage);
        table.retranslate();
        storage.addItem(serialRecord("ttyUSB0", "FG-500"));
        storage.clear();
        QVERIFY(table.isEmpty());
        // Index 5 is the last of the six headers, so its text shows that the columns survived the
        // clearing.
        QCOMPARE(headers(*table.model()).value(5), QStringLiteral("Firmware"));
        storage.addItem(serialRecord("ttyUSB3", "FG-10"));
        QCOMPARE(table.model()->item(0, 2)->text(), QStringLiteral("FG-10"));
    }
};

// A QStandardItemModel needs no widgets, so a core application without a GUI is enough to run
// these tests.
QTEST_GUILESS_MAIN(TestSearchTableModelWrapper)
#include "tst_searchtablemodelwrapper.moc"
