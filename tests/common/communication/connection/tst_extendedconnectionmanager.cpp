/*
 * Drives an ExtendedConnectionManager by hand and checks how it turns an inner manager's reports
 * into dispatcher calls and signals of its own. A test builds a Fixture, emits the inner manager's
 * signals and the getter's finished signal in a chosen order, then looks at the requests passed
 * inward, the dispatcher's calls and the signals seen outside. With a getter for the target, a
 * connection counts as made once the device's identity has been read, so the tests let that read
 * end well, badly or too late. Storage starts with the serial number "old" and the getter delivers
 * "read", which shows whose data each report carries.
 */
#include "common/communication/connection/AbstractConnectionManager.h"
#include "common/communication/connection/ExtendedConnectionManager.h"
#include "common/communication/engine/AbstractConnectionDeviceInfoGetter.h"
#include "common/communication/records/IConnectionStateChangeDispatcher.h"
#include "common/search/SearchResultStorage.h"

#include <QTest>

using namespace Common::Communication;

namespace {

constexpr int kTargetWithGetter = 0;
constexpr int kTargetWithoutGetter = 1;

// The inner manager as the extended one meets it: requests are recorded and
// answered as the test says, outcomes are emitted by the test.
class ScriptedManager : public AbstractConnectionManager
{
public:
    bool requestConnect(const ConnectionInfo&, int targetId) override
    {
        requests << QStringLiteral("connect(%1)").arg(targetId);
        return accept;
    }
    bool requestDisconnect() override
    {
        requests << QStringLiteral("disconnect");
        return accept;
    }
    int connectedTargetId() const override { return targetId; }

    QStringList requests;
    // The answer to both kinds of request. A request is recorded before it is answered, so a
    // refused disconnect still shows up in requests.
    bool accept = true;
    int targetId = kTargetWithGetter;
};

class ScriptedGetter : public AbstractConnectionDeviceInfoGetter
{
public:
    bool start() override
    {
        ++starts;
        return startAccepted;
    }
    DeviceInfo deviceInfo() const override { return info; }

    int starts = 0;
    bool startAccepted = true;
    DeviceInfo info;
};

// Each call as "connected(<serial number>)", "disconnected(<sn>,<reason>)", ...
class RecordingDispatcher : public IConnectionStateChangeDispatcher
{
public:
    void couldNotConnect(const DeviceConnectionInfo& i) override { add("couldNotConnect", i); }
    void connected(const DeviceConnectionInfo& i) override { add("connected", i); }
    void connecting(const DeviceConnectionInfo& i) override { add("connecting", i); }
    void disconnected(const DeviceConnectionInfo& i, int reason) override
    {
        add("disconnected", i, QString::number(reason));
    }

    void add(const QString& name, const DeviceConnectionInfo& i, const QString& extra = {})
    {
        // The comma appears only with an extra: serial number "read" and reason 3 give
        // "disconnected(read,3)", and without a reason the text is "connected(read)".
        calls << name + '(' + i.device.serialNumber + (extra.isEmpty() ? "" : "," + extra) + ')';
    }

    QStringList calls;
};

DeviceInfo deviceInfo(const QString& serialNumber)
{
    DeviceInfo info;
    info.serialNumber = serialNumber;
    return info;
}

struct Fixture
{
    // The member initialisers have run by now, so ext was built while storage and getters were
    // still empty. Both are filled here, before a test emits its first signal.
    Fixture()
    {
        DeviceConnectionInfo stored;
        stored.connection = found;
        stored.device = deviceInfo(QStringLiteral("old"));
        storage.addItem(stored);
        getter.info = deviceInfo(QStringLiteral("read"));
        getters.insert(kTargetWithGetter, &getter);
        QObject::connect(&ext, &ExtendedConnectionManager::connectedToDevice, &ext,
                         [this](const QVariant& ci, const QVariant& di) {
                             // F stands for the stored connection and ? for a different one. An
                             // invalid device variant is written out as "invalid", so a missing
                             // record cannot be mistaken for one with an empty serial number.
                             signalsSeen << QStringLiteral("connectedToDevice(%1,%2)")
                                                .arg(ci.value<ConnectionInfo>() == found ? "F" : "?",
                                                     di.isValid() ? di.value<DeviceInfo>().serialNumber
                                                                  : "invalid");
                         });
        QObject::connect(&ext, &ExtendedConnectionManager::disconnectedFromDevice, &ext,
                         [this] { signalsSeen << "disconnectedFromDevice"; });
        QObject::connect(&ext, &ExtendedConnectionManager::connectingToDevice, &ext,
                         [this] { signalsSeen << "connectingToDevice"; });
        QObject::connect(&ext, &ExtendedConnectionManager::failedToConnectToDevice, &ext,
                         [this] { signalsSeen << "failedToConnectToDevice"; });
        QObject::connect(&ext, &ExtendedConnectionManager::disconnectionFinished, &ext,
                         [this] { signalsSeen << "disconnectionFinished"; });
    }

    QVariant ci(const ConnectionInfo& c) const { return QVariant::fromValue(c); }
    // Dereferences the search result without a check, so the record the constructor adds for found
    // must still be in storage.
    QString storedSerial() const { return storage.findItem(found)->device.serialNumber; }

    ConnectionInfo found{SerialConnectionInfo(QStringLiteral("ttyS7"), 115200)};
    ConnectionInfo unknown{SerialConnectionInfo(QStringLiteral("ttyS8"), 115200)};
    RecordingDispatcher dispatcher;
    ScriptedManager inner;
    SearchResultStorage storage;
    ScriptedGetter getter;
    QMap<int, AbstractConnectionDeviceInfoGetter*> getters;
    // Members are initialised in the order of their declaration, so ext has to stay below the four
    // it is built from. Moved above them, it would be handed objects that are not constructed yet.
    ExtendedConnectionManager ext{{dispatcher, inner, storage, getters}};
    QStringList signalsSeen;
};

} // namespace

class TestExtendedConnectionManager : public QObject
{
    Q_OBJECT

private slots:
    void identityReadBlocksRequestsAndIsWrittenBack()
    {
        Fixture f;
        emit f.inner.connectingTo(f.ci(f.found));
        emit f.inner.connectedTo(f.ci(f.found));
        QCOMPARE(f.getter.starts, 1);
        QVERIFY(f.ext.isBusy());
        // The inner manager would say yes here, as accept is still true. The refusal is therefore
        // the extended manager's own, and the empty request list proves that nothing was passed on
        // during the read.
        QVERIFY(!f.ext.requestConnect(f.unknown, 1));
        QVERIFY(!f.ext.requestDisconnect());
        QVERIFY(f.inner.requests.isEmpty());
        QCOMPARE(f.ext.connectedTargetId(), kTargetWithGetter);

        emit f.getter.finished(true);
        // "connecting" goes out before the read and carries the stored serial number, while
        // "connected" waits for the read and carries the new one.
        QCOMPARE(f.dispatcher.calls, QStringList({"connecting(old)", "connected(read)"}));
        QCOMPARE(f.signalsSeen, QStringList({"connectingToDevice", "connectedToDevice(F,read)"}));
        QCOMPARE(f.storedSerial(), QStringLiteral("read"));
        // The same request that was refused during the read is now passed inward, so the busy
        // state ended with the read.
        QVERIFY(f.ext.requestDisconnect());
        QCOMPARE(f.inner.requests, QStringList({"disconnect"}));
    }

    void failedIdentityReadIsAFailedConnection_data()
    {
        QTest::addColumn<bool>("startAccepted");
        QTest::addColumn<bool>("disconnectAccepted");
        QTest::newRow("read fails") << true << true;
        QTest::newRow("read refused at start") << false << true;
        // Another request reached the inner manager first.
        QTest::newRow("own disconnect refused") << true << false;
    }

    // Whether the read is refused at its start or ends with false, the manager itself asks for a
    // disconnect and reports a failed connection instead of a lost one. A refused start has no
    // outcome to wait for, so finished(false) is emitted only if the read began.
    void failedIdentityReadIsAFailedConnection()
    {
        QFETCH(bool, startAccepted);
        QFETCH(bool, disconnectAccepted);
        Fixture f;
        f.getter.startAccepted = startAccepted;
        f.inner.accept = disconnectAccepted;
        emit f.inner.connectedTo(f.ci(f.found));
        if (startAccepted)
            emit f.getter.finished(false);
        QCOMPARE(f.inner.requests, QStringList({"disconnect"}));
        // An accepted disconnect is reported back with reason 2, and that report must come out as
        // couldNotConnect, not as disconnected. After a refused one no report is emitted, yet the
        // failure must still be announced, exactly once in both cases.
        if (disconnectAccepted)
            emit f.inner.disconnectedFrom(f.ci(f.found), 2);
        QCOMPARE(f.dispatcher.calls, QStringList({"couldNotConnect(old)"}));
        QCOMPARE(f.signalsSeen, QStringList({"failedToConnectToDevice"}));
        QCOMPARE(f.storedSerial(), QStringLiteral("old"));
        QVERIFY(!f.ext.isBusy());

        // The next disconnection is an ordinary one again.
        f.getter.startAccepted = true;
        emit f.inner.connectedTo(f.ci(f.found));
        emit f.getter.finished(true);
        emit f.inner.disconnectedFrom(f.ci(f.found), 3);
        // Had the manager gone on treating disconnections as the end of a failed read, the last
        // entry would be another couldNotConnect. The serial number is now "read", since the
        // second read succeeded.
        QCOMPARE(f.dispatcher.calls.last(), QStringLiteral("disconnected(read,3)"));
        QCOMPARE(f.signalsSeen.last(), QStringLiteral("disconnectedFromDevice"));
    }

    void linkLostDuringTheReadIsNeverReportedConnected()
    {
        Fixture f;
        emit f.inner.connectedTo(f.ci(f.found));
        emit f.inner.disconnectedFrom(f.ci(f.found), 3);
        // The good result arrives after the link has gone and must change nothing: one
        // couldNotConnect remains the whole list, with no "connected" behind it.
        emit f.getter.finished(true);
        QCOMPARE(f.dispatcher.calls, QStringList({"couldNotConnect(old)"}));
        QCOMPARE(f.signalsSeen, QStringList({"failedToConnectToDevice"}));
        QVERIFY(f.ext.requestConnect(f.found, 0));
    }

    void withoutGetterOrRecord_data()
    {
        QTest::addColumn<bool>("inStorage");
        QTest::addColumn<QStringList>("dispatched");
        QTest::addColumn<QString>("connectedSignal");
        QTest::newRow("found device") << true << QStringList({"connecting(old)", "connected(old)", "disconnected(old,2)"})
                                      << "connectedToDevice(F,old)";
        // With no stored record there is nothing to hand to the dispatcher, so its list stays
        // empty. The connected signal still goes out, with an invalid device.
        QTest::newRow("not in the results") << false << QStringList()
                                            << "connectedToDevice(?,invalid)";
    }

    void withoutGetterOrRecord()
    {
        QFETCH(bool, inStorage);
        QFETCH(QStringList, dispatched);
        QFETCH(QString, connectedSignal);
        Fixture f;
        f.inner.targetId = kTargetWithoutGetter;
        const QVariant ci = f.ci(inStorage ? f.found : f.unknown);
        emit f.inner.connectingTo(ci);
        emit f.inner.connectedTo(ci);
        emit f.inner.disconnectedFrom(ci, 2);
        // A text where a connection info is expected: the dispatcher lists above hold no
        // couldNotConnect for it, but failedToConnectToDevice is expected in both rows.
        emit f.inner.couldNotConnect(QVariant(QStringLiteral("not a record")));
        emit f.inner.disconnectionFinished();
        QCOMPARE(f.getter.starts, 0);
        QCOMPARE(f.dispatcher.calls, dispatched);
        QStringList expected;
        // The connecting signal depends on a stored record. The other four come for an unknown
        // connection as well, in the order of the inner manager's reports.
        if (inStorage)
            expected << "connectingToDevice";
        expected << connectedSignal << "disconnectedFromDevice" << "failedToConnectToDevice"
                 << "disconnectionFinished";
        QCOMPARE(f.signalsSeen, expected);
    }
};

QTEST_GUILESS_MAIN(TestExtendedConnectionManager)
#include "tst_extendedconnectionmanager.moc"
