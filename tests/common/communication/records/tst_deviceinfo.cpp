/*
 * Checks the record that pairs a connection with the texts a device reports about itself, and the
 * registration that lets Qt carry such records around. Equality looks at connection and device
 * texts only, while copies through QVariant must keep the remaining fields too. The last test
 * sends the records to an object in another thread over a connection made by signature. That works
 * only after registerRecordMetaTypes has run, so it is called once before the other tests.
 */
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/communication/records/RecordMetaTypes.h"

#include <QThread>
#include <QtTest>

using Common::Communication::ConnectionInfo;
using Common::Communication::DeviceConnectionInfo;
using Common::Communication::DeviceInfo;
using Common::Communication::SerialConnectionInfo;

namespace {

// The six texts differ from one another, so a field that was swapped or copied to the wrong place
// can't pass unnoticed.
DeviceInfo sampleInfo()
{
    return DeviceInfo{"line0", "12345", "2024-03-01", "1.07", "line5", "FG-500"};
}

DeviceConnectionInfo sampleRecord()
{
    DeviceConnectionInfo record;
    record.connection = ConnectionInfo(SerialConnectionInfo("COM3", 115200, "USB"));
    record.device = sampleInfo();
    return record;
}

// Emits the records as they are, so that a queued connection by signature
// needs the registered names.
class Sender : public QObject
{
    Q_OBJECT
signals:
    void found(const Common::Communication::DeviceConnectionInfo& record,
               const Common::Communication::ConnectionInfo& connection,
               const Common::Communication::DeviceInfo& device);
};

// Keeps copies of what arrives, so that the test can compare them after the worker thread has
// ended.
class Receiver : public QObject
{
    Q_OBJECT
public slots:
    void onFound(const Common::Communication::DeviceConnectionInfo& record,
                 const Common::Communication::ConnectionInfo& connection,
                 const Common::Communication::DeviceInfo& device)
    {
        lastRecord = record;
        lastConnection = connection;
        lastDevice = device;
        ++calls;
    }

public:
    DeviceConnectionInfo lastRecord;
    ConnectionInfo lastConnection;
    DeviceInfo lastDevice;
    int calls = 0;
};

} // namespace

class TestDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void deviceInfoComparesAllTexts_data();
    void deviceInfoComparesAllTexts();
    void recordEqualityIgnoresSearchFieldsAndModule();
    void recordTravelsInVariantWithEveryField();
    void recordsCrossThreadsBySignature();
};

void TestDeviceInfo::initTestCase()
{
    // QtTest runs initTestCase before the test functions, so the type names are known by the time
    // a lookup or a connection by signature needs them.
    Common::Communication::registerRecordMetaTypes();
}

void TestDeviceInfo::defaults()
{
    const DeviceConnectionInfo record;
    QVERIFY(record.connection.isEmpty());
    QCOMPARE(record.connection.serial().baudRate(), 9600);
    QVERIFY(record.device == DeviceInfo{});
    QVERIFY(record.device.model.isEmpty() && record.device.serialNumber.isEmpty());
    QCOMPARE(record.deviceTypeId, -1);
    QVERIFY(record.unreachableReasons.isEmpty());
    QVERIFY(!record.module.isValid());
}

void TestDeviceInfo::deviceInfoComparesAllTexts_data()
{
    QTest::addColumn<int>("field");
    // Must list the fields in the same order as the pointer array in the test function. The row
    // number is the only link between them, and a mismatch would report a failure under the wrong
    // field's name.
    const char* names[] = {"replyLine0", "serialNumber", "productionDate",
                           "firmware", "replyLine5", "model"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(names[i]) << i;
}

void TestDeviceInfo::deviceInfoComparesAllTexts()
{
    QFETCH(int, field);
    DeviceInfo other = sampleInfo();
    QString* fields[] = {&other.replyLine0, &other.serialNumber, &other.productionDate,
                         &other.firmware, &other.replyLine5, &other.model};
    // Changes one text and leaves the other five alone: row 3 turns firmware "1.07" into "1.07x".
    // A comparison that forgets this field would still call the two equal.
    fields[field]->append('x');

    QVERIFY(sampleInfo() == sampleInfo());
    QVERIFY(sampleInfo() != other);

    DeviceConnectionInfo a = sampleRecord();
    DeviceConnectionInfo b = sampleRecord();
    // The connections still match, so the difference has to come from the device part.
    b.device = other;
    QVERIFY(a != b);
}

void TestDeviceInfo::recordEqualityIgnoresSearchFieldsAndModule()
{
    DeviceConnectionInfo a = sampleRecord();
    DeviceConnectionInfo b = sampleRecord();
    // Type id, reasons, module and label are changed together, and the records must still be
    // equal. What a search adds to a record therefore doesn't make it another device.
    b.deviceTypeId = 1;
    b.unreachableReasons = {2, 5};
    b.module.setValid();
    b.module.setPort(1001);
    b.connection = ConnectionInfo(SerialConnectionInfo("COM3", 115200, "another label"));
    QVERIFY(a == b);

    // Baud rate, unlike the label, belongs to the identity of the connection.
    b.connection = ConnectionInfo(SerialConnectionInfo("COM3", 9600, "USB"));
    QVERIFY(a != b);

    // Records without a connection never match, even with equal texts.
    QVERIFY(DeviceConnectionInfo() != DeviceConnectionInfo());
}

void TestDeviceInfo::recordTravelsInVariantWithEveryField()
{
    DeviceConnectionInfo record = sampleRecord();
    record.deviceTypeId = 1;
    record.unreachableReasons = {0, 6};
    record.module.setValid();
    record.module.setIntMac(0x001A2B3C4D5EULL);

    const QVariant variant = QVariant::fromValue(record);
    QVERIFY(variant.canConvert<DeviceConnectionInfo>());
    const DeviceConnectionInfo back = variant.value<DeviceConnectionInfo>();
    // Fields are compared one by one, because == skips the type id, the reasons and the module and
    // would pass even if the variant had lost them.
    QCOMPARE(back.connection.toString(), QString("COM3 (USB,115200)"));
    QVERIFY(back.device == record.device);
    QCOMPARE(back.deviceTypeId, 1);
    QCOMPARE(back.unreachableReasons, (QList<qint32>{0, 6}));
    QVERIFY(back.module.isValid());
    QCOMPARE(back.module.intMac(), 0x001A2B3C4D5EULL);
}

void TestDeviceInfo::recordsCrossThreadsBySignature()
{
    for (const char* name : {"Common::Communication::ConnectionInfo",
                             "Common::Communication::DeviceInfo",
                             "Common::Communication::DeviceConnectionInfo"}) {
        // Looks the type up by its run-time name, as a queued connection does, and gives
        // UnknownType for a name that was not registered.
        const int id = QMetaType::type(name);
        QVERIFY2(id != QMetaType::UnknownType, name);
        // Queued copies may be moved in memory; construction and destruction matter.
        const QMetaType::TypeFlags flags = QMetaType::typeFlags(id);
        QVERIFY2(flags.testFlag(QMetaType::MovableType), name);
        QVERIFY2(flags.testFlag(QMetaType::NeedsConstruction), name);
        QVERIFY2(flags.testFlag(QMetaType::NeedsDestruction), name);
    }

    QThread thread;
    Receiver receiver;
    // From here on queued calls to the receiver run in the worker thread, although the object
    // itself lives on this function's stack.
    receiver.moveToThread(&thread);
    thread.start();

    Sender sender;
    // A queued connection by signature needs to copy its arguments and finds their types by the
    // names written here. The names have to be fully qualified, as registered, or connect fails.
    QVERIFY(connect(&sender,
                    SIGNAL(found(Common::Communication::DeviceConnectionInfo,
                                 Common::Communication::ConnectionInfo,
                                 Common::Communication::DeviceInfo)),
                    &receiver,
                    SLOT(onFound(Common::Communication::DeviceConnectionInfo,
                                 Common::Communication::ConnectionInfo,
                                 Common::Communication::DeviceInfo)),
                    Qt::QueuedConnection));
    const DeviceConnectionInfo record = sampleRecord();
    // Returns before the slot has run: the arguments are copied into an event for the worker's
    // event loop.
    emit sender.found(record, record.connection, record.device);

    // Keeps polling while the event loop runs, up to a time limit, since the delivery takes an
    // unknown time.
    QTRY_COMPARE(receiver.calls, 1);
    thread.quit();
    // Once the thread has ended nothing else touches the receiver, so its fields can be read here
    // and it can be destroyed at the end of the function.
    thread.wait();
    QVERIFY(receiver.lastRecord == record);
    QVERIFY(receiver.lastConnection == record.connection);
    QVERIFY(receiver.lastDevice == record.device);
}

QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
