/*
 * Drives SearchContext through searches, connections and disconnections with scripted doubles
 * around it. The doubles write down the calls they get and answer as told, while the test itself
 * reports the outcomes through methods such as onDisconnectionFinished() and nonConnection(). The
 * main rule under test is the order: the connected device is let go first, if need be after a
 * preparer has finished, and the engine starts once the disconnection is reported. Fixture ties
 * the doubles, a storage with one record and a list of events together.
 */
#include "common/communication/connection/IConnectionManager.h"
#include "common/communication/connection/ILinkReleasePreparer.h"
#include "common/search/ISearchInfo.h"
#include "common/search/ISearchModeSettings.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/search/engine/SearchEngineInterface.h"

#include <QSignalSpy>
#include <QTest>

using namespace Common::Communication;

namespace {

// Records calls and searches nothing, so a test ends the search by emitting searchingFinished()
// itself. Bools are written as 1 or 0: start(1,0,1,...) means serial on, network off, direct on.
class ScriptedEngine : public SearchEngineInterface
{
public:
    void startSearch(bool useSerial, bool useNetwork, bool useDirect, QHostAddress address,
                     int port) override
    {
        calls << QStringLiteral("start(%1,%2,%3,%4,%5)")
                     .arg(useSerial).arg(useNetwork).arg(useDirect).arg(address.toString()).arg(port);
    }
    void stopSearch() override { calls << "stop"; }
    QStringList calls;
};

// Notes a request before answering, so a refused one is in calls as well. The answer says whether
// the request was taken on; its outcome is reported later by the test.
class ScriptedManager : public IConnectionManager
{
public:
    bool requestConnect(const ConnectionInfo&, int id) override
    {
        calls << QStringLiteral("connect(%1)").arg(id);
        return accept;
    }
    bool requestDisconnect() override
    {
        calls << "disconnect";
        return accept;
    }
    int connectedTargetId() const override { return 0; }
    QStringList calls;
    bool accept = true;
};

// Says whether it has work before the link goes; its `done` is run by the test.
class ScriptedPreparer : public ILinkReleasePreparer
{
public:
    void stopAhead() override { ++stoppedAhead; }
    void keepLink() override { ++kept; }
    bool prepareRelease(std::function<void(bool)> done) override
    {
        ++asked;
        // Runs done before this method returns. The caller then gets the callback first and the
        // answer true after it, and must still send its request a single time.
        if (finishAtOnce)
            done(true);
        else
            pending = std::move(done);
        // False means that there is nothing to stop: the caller has to go on without waiting for
        // done, which stays in pending.
        return works;
    }
    bool works = true;
    bool finishAtOnce = false;
    int asked = 0;
    int stoppedAhead = 0;
    int kept = 0;
    std::function<void(bool)> pending;
};

// networkAllowed is the one switch, the other answers are fixed. It is read on each call, so a
// test may change it after the context has been built.
class Filter : public ISearchInfo
{
public:
    QVector<int> baudRates() const override { return {9600}; }
    SearchFlags searchFlags() const override
    {
        SearchFlags flags;
        flags.networkAllowed = networkAllowed;
        return flags;
    }
    QVector<int> deviceTypes() const override { return {0}; }
    int networkProbeType() const override { return -1; }
    bool stopsAtFound(int) const override { return true; }
    bool typesOuter() const override { return false; }
    bool networkAllowed = false;
};

class Modes : public ISearchModeSettings
{
public:
    bool network() const override { return true; }
    bool serial() const override { return true; }
};

// The context works on the members named in its initialiser, so they are declared before it:
// members are built in this order and destroyed in reverse.
struct Fixture
{
    Fixture()
    {
        DeviceConnectionInfo record;
        record.connection = stored;
        // The record becomes row 0, the number seen in "connected:0" and "disconnected:0".
        storage.addItem(record);
        // QObject:: is spelled out because plain connect would name the method of Fixture. With
        // the context as receiver, the connections end when it is destroyed.
        QObject::connect(&context, &SearchContext::connectionStateChanged, &context,
                         [this] { events << QStringLiteral("state"); });
        QObject::connect(&storage, &SearchResultStorage::cleared, &context,
                         [this] { events << QStringLiteral("cleared"); });
        QObject::connect(&context, &SearchContext::connectedToIdx, &context,
                         [this](int idx) { events << QStringLiteral("connected:%1").arg(idx); });
        QObject::connect(&context, &SearchContext::disconnectedFromIdx, &context,
                         [this](int idx) { events << QStringLiteral("disconnected:%1").arg(idx); });
    }

    QVariant ci(const ConnectionInfo& c) const { return QVariant::fromValue(c); }

    // Walks through a whole connection: the request, then the two reports that complete it. It
    // leaves "connect(1)" in manager.calls and "connected:0" in events, so tests that compare the
    // manager's calls clear them afterwards.
    void connect()
    {
        QVERIFY(context.connectTo(stored, 1));
        context.nonConnectingTo();
        context.nonConnection(ci(stored), QVariant());
    }

    ConnectionInfo stored{SerialConnectionInfo(QStringLiteral("ttyS3"))};
    Filter filter;
    Modes modes;
    ScriptedEngine engine;
    ScriptedManager manager;
    SearchResultStorage storage;
    SearchContext context{{filter, modes, engine, manager, storage}};
    QStringList events;
};

} // namespace

class TestSearchContext : public QObject
{
    Q_OBJECT

private slots:
    void searchStartsAfterTheDisconnection_data()
    {
        QTest::addColumn<bool>("networkAllowed");
        QTest::addColumn<QString>("start");
        // Modes allows the network in both rows, so the filter alone decides the second number of
        // the start call.
        QTest::newRow("network switched off by the filter") << false << "start(1,0,1,127.0.0.5,1001)";
        QTest::newRow("network allowed") << true << "start(1,1,1,127.0.0.5,1001)";
    }

    void searchStartsAfterTheDisconnection()
    {
        QFETCH(bool, networkAllowed);
        QFETCH(QString, start);
        Fixture f;
        f.filter.networkAllowed = networkAllowed;
        AddressPort direct;
        direct.set(QHostAddress(QStringLiteral("127.0.0.5")), 1001);
        // An empty confirm function will do, as nothing is connected. A disconnection is requested
        // all the same, and the engine has to wait for its end.
        QVERIFY(f.context.startSearching(direct, {}));
        QVERIFY(f.context.isSearching());
        QVERIFY(f.context.isConnectionInProgress());
        QCOMPARE(f.manager.calls, QStringList({"disconnect"}));
        QVERIFY(f.engine.calls.isEmpty());
        // A second start is turned down while the first one waits.
        QVERIFY(!f.context.startSearching(direct, {}));

        f.context.onDisconnectionFinished();
        // "cleared" follows both state changes, so a listener knows of the new state before the
        // old rows vanish.
        QCOMPARE(f.events, QStringList({"state", "state", "cleared"}));
        QCOMPARE(f.engine.calls, QStringList({start}));
        QCOMPARE(f.storage.count(), 0);
        // The waiting start is used up by the first report, so a repeated one must not start the
        // engine again.
        f.context.onDisconnectionFinished();
        QCOMPARE(f.engine.calls.size(), 1);

        emit f.engine.searchingFinished();
        QVERIFY(!f.context.isSearching());
    }

    // Two ways for a search not to begin while a device is connected. If the user declines, the
    // manager hears nothing; if the manager refuses, it has been asked once. The connection stays
    // in both cases.
    void startRefusals_data()
    {
        QTest::addColumn<bool>("confirmAnswer");
        QTest::addColumn<bool>("managerAccepts");
        QTest::addColumn<QStringList>("managerCalls");
        QTest::newRow("user declines") << false << true << QStringList();
        QTest::newRow("disconnect refused") << true << false << QStringList({"disconnect"});
    }

    void startRefusals()
    {
        QFETCH(bool, confirmAnswer);
        QFETCH(bool, managerAccepts);
        QFETCH(QStringList, managerCalls);
        Fixture f;
        f.connect();
        f.manager.calls.clear();
        f.manager.accept = managerAccepts;
        int asked = 0;
        QVERIFY(!f.context.startSearching(AddressPort(), [&] { ++asked; return confirmAnswer; }));
        QCOMPARE(asked, 1);
        QCOMPARE(f.manager.calls, managerCalls);
        QVERIFY(f.context.isConnected());
        QVERIFY(!f.context.isSearching());
    }

    void connectionOutcomesGiveRows()
    {
        Fixture f;
        f.connect();
        QVERIFY(f.context.isConnected());
        // ttyS4 is not in the storage and the text below is no ConnectionInfo, so both reports
        // give row -1. They are still passed on as signals.
        f.context.nonDisconnection(f.ci(ConnectionInfo(SerialConnectionInfo("ttyS4"))));
        f.context.nonConnection(QVariant(QStringLiteral("not a record")), QVariant());
        f.context.nonDisconnection(f.ci(f.stored));
        // Keeps the entries with a colon, which drops "state" and "cleared". The first entry stems
        // from f.connect().
        QCOMPARE(f.events.filter(":"),
                 QStringList({"connected:0", "disconnected:-1", "connected:-1", "disconnected:0"}));
        // A failure report also ends a disconnection that is under way.
        f.context.disconnectDevice();
        QVERIFY(f.context.isConnectionInProgress());
        f.context.nonFailedConnection();
        QVERIFY(!f.context.isConnectionInProgress());
    }

    void everyLetGoWaitsForTheRelease_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("works");
        QTest::addColumn<bool>("finishAtOnce");
        QTest::addColumn<QString>("request");  // what reaches the manager after the release
        QTest::newRow("disconnect, nothing to stop") << "disconnect" << false << false << "disconnect";
        QTest::newRow("disconnect, stopped later") << "disconnect" << true << false << "disconnect";
        QTest::newRow("disconnect, stopped at once") << "disconnect" << true << true << "disconnect";
        QTest::newRow("search, stopped later") << "search" << true << false << "disconnect";
        QTest::newRow("search, stopped at once") << "search" << true << true << "disconnect";
        QTest::newRow("search, nothing to stop") << "search" << false << false << "disconnect";
        QTest::newRow("another device, stopped later") << "switch" << true << false << "connect(1)";
        QTest::newRow("another device, nothing to stop") << "switch" << false << false << "connect(1)";
    }

    // A disconnection, a new search and a connection to another device all
    // let the connected one go through the same release.
    void everyLetGoWaitsForTheRelease()
    {
        QFETCH(QString, action);
        QFETCH(bool, works);
        QFETCH(bool, finishAtOnce);
        QFETCH(QString, request);
        Fixture f;
        ScriptedPreparer preparer;
        preparer.works = works;
        preparer.finishAtOnce = finishAtOnce;
        // Set before connecting, yet the count is 1 after the action: a connection made while no
        // device is connected asks for no release.
        f.context.setReleasePreparer(&preparer);
        f.connect();
        f.manager.calls.clear();
        const ConnectionInfo other{SerialConnectionInfo(QStringLiteral("ttyS5"))};
        if (action == QLatin1String("disconnect"))
            f.context.disconnectDevice();
        else if (action == QLatin1String("search"))
            QVERIFY(f.context.startSearching(AddressPort(), [] { return true; }));
        else
            QVERIFY(f.context.connectTo(other, 1));

        QCOMPARE(preparer.asked, 1);
        QVERIFY(!f.context.isConnected());
        QVERIFY(f.context.isConnectionInProgress());
        // A search counts as running from the request on, even while it waits for the link to be
        // released.
        QCOMPARE(f.context.isSearching(), action == QLatin1String("search"));
        // The request is held back when the preparer has work and has not called done. With works
        // and finishAtOnce both true, waiting is false and the request must already be there, once
        // and not twice.
        const bool waiting = works && !finishAtOnce;
        QCOMPARE(f.manager.calls, waiting ? QStringList() : QStringList({request}));
        if (waiting) {
            // Asked again while it waits: one preparation, nothing for the manager.
            f.context.disconnectDevice();
            QVERIFY(!f.context.connectTo(other, 1));
            QVERIFY(!f.context.startSearching(AddressPort(), {}));
            QCOMPARE(preparer.asked, 1);
            QVERIFY(f.manager.calls.isEmpty());
            // The test plays the end of the work. The request of the first action goes out now,
            // untouched by the calls made in between.
            preparer.pending(true);
            QCOMPARE(f.manager.calls, QStringList({request}));
        }
        // A switch sends "connect(1)" with no "disconnect" before it, so it ends with the report
        // of a connection. The other two actions end with that of a disconnection.
        if (action == QLatin1String("switch")) {
            f.context.nonConnection(f.ci(other), QVariant());
            QVERIFY(f.context.isConnected());
            return;
        }
        f.context.onDisconnectionFinished();
        QVERIFY(!f.context.isConnectionInProgress());
        // The same report starts the engine after a search request and leaves it alone after a
        // plain disconnection.
        QCOMPARE(f.engine.calls.size(), action == QLatin1String("search") ? 1 : 0);
    }

    void moduleUpdateReplacesTheStoredRecord()
    {
        Fixture f;
        QSignalSpy updated(&f.storage, &SearchResultStorage::itemUpdated);
        DevNetworkInterface iface;
        iface.setDeviceIp(QHostAddress(QStringLiteral("127.0.0.2")));
        iface.setRoutingMode(1);
        iface.setPort(1001);
        iface.setValid();
        // No record has this connection, so the update changes nothing and gives no signal.
        f.context.onNetworkInterfaceUpdated(ConnectionInfo(SerialConnectionInfo("ttyS9")), iface);
        QCOMPARE(updated.size(), 0);
        f.context.onNetworkInterfaceUpdated(f.stored, iface);
        QCOMPARE(updated.size(), 1);
        const DeviceConnectionInfo now = *f.storage.itemAt(0);
        // The record stays in row 0, but its connection is no longer the serial port ttyS3: it is
        // now the one made from the interface.
        QCOMPARE(now.connection, connectionInfoFromInterface(iface));
        QVERIFY(now.module.isValid());
    }
};

QTEST_GUILESS_MAIN(TestSearchContext)
#include "tst_searchcontext.moc"
