/*
 * Checks the list in which found devices are kept: when a record becomes a new row, how a
 * connection is looked up and which signals a change sends. Each test fills a storage of its own
 * with small made-up records. Where signals matter, a Recorder turns them into text, so that their
 * order and row numbers are compared together. The getter that reads from the storage is checked
 * along with the lookup.
 */
#include "common/search/SearchResultStorage.h"
#include "common/search/SearchStorageDevInfoGetter.h"

#include <QSignalSpy>
#include <QTest>

using namespace Common::Communication;

namespace {

ConnectionInfo serial(const QString& port, int baud, const QString& label = QString())
{
    return ConnectionInfo(SerialConnectionInfo(port, baud, label));
}

// The model is the same in every record, so the device texts of two records differ by the serial
// number alone.
DeviceConnectionInfo found(const ConnectionInfo& connection, const QString& serialNumber,
                           int type = 0)
{
    DeviceConnectionInfo item;
    item.connection = connection;
    item.device.serialNumber = serialNumber;
    item.device.model = QStringLiteral("XY-300");
    item.deviceTypeId = type;
    return item;
}

// Every signal of the storage as text, in order of emission.
struct Recorder
{
    // Notes only what is emitted after it was built, so the place where a test creates it decides
    // what the log holds. The lambdas capture this: the recorder must not be moved and must
    // outlast the calls it listens to.
    explicit Recorder(SearchResultStorage& storage)
    {
        QObject::connect(&storage, &SearchResultStorage::cleared, [this] { log << "cleared"; });
        QObject::connect(&storage, &SearchResultStorage::itemUpdated,
                         [this](int i) { log << QStringLiteral("updated(%1)").arg(i); });
        QObject::connect(&storage, &SearchResultStorage::newItemAdded,
                         [this](int i) { log << QStringLiteral("added(%1)").arg(i); });
    }
    QStringList log;
};

} // namespace

class TestSearchResultStorage : public QObject
{
    Q_OBJECT

private slots:
    void addsOnlyRecordsNotYetListed()
    {
        SearchResultStorage storage;
        Recorder rec(storage);
        storage.addItem(found(serial("ttyUSB0", 9600), "SN1", 0));
        // Same connection and texts: the type does not make it new.
        storage.addItem(found(serial("ttyUSB0", 9600, "FTDI"), "SN1", 1));
        // Same connection, other device texts: a new row.
        storage.addItem(found(serial("ttyUSB0", 9600), "SN2"));
        // The rate is part of the connection, so a known port and serial number at 115200 make a
        // third row.
        storage.addItem(found(serial("ttyUSB0", 115200), "SN1"));
        QCOMPARE(rec.log, QStringList({"added(0)", "added(1)", "added(2)"}));
        QCOMPARE(storage.count(), 3);
        // The refused duplicate had type 1. The stored row keeps its 0, so adding never
        // overwrites.
        QCOMPARE(storage.itemAt(0)->deviceTypeId, 0);
    }

    void looksUpTheFirstRecordOfAConnection()
    {
        SearchResultStorage storage;
        storage.addItem(found(serial("ttyUSB1", 9600), "A"));
        storage.addItem(found(serial("ttyUSB0", 9600), "B"));
        storage.addItem(found(serial("ttyUSB0", 9600), "C"));
        // Rows 1 and 2 share this connection. The lower index wins, and the differing label plays
        // no part in the match.
        QCOMPARE(storage.indexOf(serial("ttyUSB0", 9600, "other label")), 1);
        QCOMPARE(storage.findItem(serial("ttyUSB0", 9600))->device.serialNumber, QString("B"));
        QCOMPARE(storage.indexOf(serial("ttyUSB0", 19200)), -1);
        QVERIFY(!storage.findItem(serial("ttyUSB0", 19200)));
        // An empty record reaches nothing, not even another empty one.
        QCOMPARE(storage.indexOf(ConnectionInfo()), -1);

        // The getter is asked for a connection that is listed and for one that is not, and answers
        // as findItem does.
        SearchStorageDevInfoGetter getter(storage);
        QCOMPARE(getter.deviceConnectionInfo(serial("ttyUSB1", 9600))->device.serialNumber,
                 QString("A"));
        QVERIFY(!getter.deviceConnectionInfo(serial("ttyUSB2", 9600)));
    }

    void itemAtRefusesIndicesOutsideTheList_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("present");
        QTest::newRow("minus one") << -1 << false;
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 1 << true;
        // With two records the valid indices are 0 and 1, so 2, the count itself, is already
        // outside.
        QTest::newRow("count") << 2 << false;
    }

    void itemAtRefusesIndicesOutsideTheList()
    {
        QFETCH(int, index);
        QFETCH(bool, present);
        SearchResultStorage storage;
        storage.addItem(found(serial("a", 9600), "1"));
        storage.addItem(found(serial("b", 9600), "2"));
        QCOMPARE(storage.itemAt(index).has_value(), present);
    }

    void updateOverwritesTheFirstMatchWhole()
    {
        SearchResultStorage storage;
        storage.addItem(found(serial("a", 9600), "1"));
        storage.addItem(found(serial("b", 9600), "2"));
        storage.addItem(found(serial("b", 9600), "3"));
        // Attached after the three adds, so that the log holds the updates alone.
        Recorder rec(storage);
        DeviceConnectionInfo fresh = found(serial("b", 9600, "FTDI"), "fresh", 1);
        // found() does not set this field. Finding it in the stored row shows that the whole
        // record was replaced, not just its device texts.
        fresh.unreachableReasons = {4};
        storage.updateItem(serial("b", 9600), fresh);
        // No row has this connection: the update adds nothing and emits nothing.
        storage.updateItem(serial("c", 9600), found(serial("c", 9600), "x"));
        QCOMPARE(rec.log, QStringList({"updated(1)"}));
        const DeviceConnectionInfo stored = *storage.itemAt(1);
        QCOMPARE(stored.device.serialNumber, QString("fresh"));
        QCOMPARE(stored.connection.serial().label(), QString("FTDI"));
        QCOMPARE(stored.deviceTypeId, 1);
        QCOMPARE(stored.unreachableReasons, QList<qint32>({4}));
        QCOMPARE(storage.itemAt(2)->device.serialNumber, QString("3"));
        QCOMPARE(storage.count(), 3);
    }

    void clearEmitsEvenWhenEmpty()
    {
        SearchResultStorage storage;
        Recorder rec(storage);
        storage.clear();
        storage.addItem(found(serial("a", 9600), "1"));
        storage.clear();
        // The first clear removed nothing and is still reported, so a listener may get the signal
        // without a row having gone.
        QCOMPARE(rec.log, QStringList({"cleared", "added(0)", "cleared"}));
        QCOMPARE(storage.count(), 0);
        QVERIFY(!storage.itemAt(0));
    }
};

QTEST_GUILESS_MAIN(TestSearchResultStorage)
#include "tst_searchresultstorage.moc"
