/*
 * Drives a ConnectionManager through connecting, disconnecting, failing and losing its link, and
 * checks the exact order of its signals. The manager and its target live in the communication
 * thread, while the test thread sends requests and collects the signals as short strings in
 * ManagerBench::events. A request's return value only says whether it was accepted; the outcome
 * arrives later as events, so the tests wait for a number of them and then compare the list. Each
 * test builds its own bench.
 */
#include "common/communication/connection/ConnectionCreator.h"
#include "common/communication/connection/ConnectionManager.h"
#include "common/communication/device/DevEngineTarget.h"
#include "common/communication/device/TargetManager.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/SearchStorageDevInfoGetter.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/DeviceEngineBench.h"
#include "tests/support/search/PtyInterfaceFactory.h"

#include <QTest>

using namespace Common::Communication;
using namespace TestSupport;

namespace {

constexpr int kTargetId = 1;
// An upper limit, not a fixed delay: the waits return as soon as their condition holds, so only a
// failing test takes this long.
const int kWaitMs = TestSupport::scaledMs(3000);

// A real connection target over the engine bench's pty, registered under
// kTargetId, and the connection manager in the communication thread; its
// signals are recorded as "connectingTo(A)", "disconnectedFrom(A,2)", ...
struct ManagerBench : DeviceEngineBench
{
    ManagerBench()
    {
        // The target is created inside the communication thread, so it belongs to that thread from
        // the start. It has to be registered under its id before a request can name it.
        target = comm.run([this] { return new DevEngineTarget(engine); });
        targets.setTarget(kTargetId, target);
        manager = new ConnectionManager(targets, creator, comm.thread());
        // The context object lives in the test thread, so signals from the communication thread
        // are queued and their handlers run here. The event list thus needs no lock, but it grows
        // only while this thread's event loop runs, as it does inside the waits.
        QObject::connect(manager, &AbstractConnectionManager::connectingTo, &context,
                         [this](const QVariant& ci) { add("connectingTo", ci); });
        QObject::connect(manager, &AbstractConnectionManager::connectedTo, &context,
                         [this](const QVariant& ci) { add("connectedTo", ci); });
        QObject::connect(manager, &AbstractConnectionManager::disconnectedFrom, &context,
                         [this](const QVariant& ci, int reason) {
                             add("disconnectedFrom", ci, QString::number(reason));
                         });
        QObject::connect(manager, &AbstractConnectionManager::couldNotConnect, &context,
                         [this](const QVariant& ci) { add("couldNotConnect", ci); });
        QObject::connect(manager, &AbstractConnectionManager::disconnectionFinished, &context,
                         [this] { events << QStringLiteral("disconnectionFinished()"); });
    }

    ~ManagerBench()
    {
        // The manager goes before the target it works with, and both go before the members they
        // were built from are destroyed.
        comm.destroy(manager);
        comm.destroy(target);
    }

    // Shortens a record to one letter so that whole event lists can be compared: A is the working
    // port, M the missing one and L a record with LAN data. The reason, if given, follows a comma,
    // as in "disconnectedFrom(A,2)".
    void add(const QString& name, const QVariant& ci, const QString& extra = {})
    {
        const ConnectionInfo c = ci.value<ConnectionInfo>();
        QString who = QStringLiteral("?");
        if (c == a)
            who = QStringLiteral("A");
        else if (c == missing)
            who = QStringLiteral("M");
        else if (c.hasLan())
            who = QStringLiteral("L");
        events << name + '(' + who + (extra.isEmpty() ? QString() : ',' + extra) + ')';
    }

    // Succeeds once the connection is reported, not when the request is accepted. An older
    // "connectedTo(A)" in the list would satisfy it at once, so clear the events before using it a
    // second time.
    bool connectA()
    {
        return manager->requestConnect(a, kTargetId)
               && QTest::qWaitFor([&] { return events.contains("connectedTo(A)"); }, kWaitMs);
    }

    // The count is the total since the list was last cleared, not the number of new events. It
    // proves that enough arrived, not that no more will; tests that care about extras wait a
    // little longer afterwards.
    bool settle(int count)
    {
        return QTest::qWaitFor([&] { return events.size() >= count; }, kWaitMs);
    }

    ConnectionInfo a{SerialConnectionInfo(pty.slavePath())};
    ConnectionInfo missing{SerialConnectionInfo(QStringLiteral("/dev/pts/no-such-port"))};
    // Members are initialised in the order they are declared: the storage is needed by found, and
    // found and interfaces by creator. Reordering them would hand over objects not yet
    // constructed.
    SearchResultStorage storage;
    SearchStorageDevInfoGetter found{storage};
    PtyInterfaceFactory interfaces;
    ConnectionCreator creator{found, interfaces};
    TargetManager targets;
    DevEngineTarget* target = nullptr;
    ConnectionManager* manager = nullptr;
    QObject context;
    QStringList events;
};

ConnectionInfo lanRecord()
{
    LanClientInfo client;
    client.deviceIp = QHostAddress(QStringLiteral("127.0.0.2"));
    client.port = 1001;
    return ConnectionInfo(LanConnectionInfo(client));
}

} // namespace

class TestConnectionManager : public QObject
{
    Q_OBJECT

private slots:
    void connectsAndDisconnectsOneRequestAtATime()
    {
        ManagerBench bench;
        QCOMPARE(bench.manager->thread(), bench.comm.thread());
        QVERIFY(bench.manager->requestConnect(bench.a, kTargetId));
        // While the first request is pending, neither another connect nor a disconnect is
        // accepted, and the events below show that the refused calls leave no trace.
        QVERIFY(!bench.manager->requestConnect(bench.a, kTargetId));
        QVERIFY(!bench.manager->requestDisconnect());
        QVERIFY(bench.settle(2));
        QCOMPARE(bench.events, QStringList({"connectingTo(A)", "connectedTo(A)"}));
        QCOMPARE(bench.manager->connectedTargetId(), kTargetId);

        QVERIFY(bench.manager->requestDisconnect());
        QVERIFY(bench.settle(4));
        // The reason is 2 when the link is closed by request, and also when a new connect closes
        // it; the lost link further down gives 3.
        QCOMPARE(bench.events.mid(2),
                 QStringList({"disconnectedFrom(A,2)", "disconnectionFinished()"}));
        // Idle again.
        QVERIFY(bench.manager->requestDisconnect());
        QVERIFY(bench.settle(5));
        QCOMPARE(bench.events.last(), QStringLiteral("disconnectionFinished()"));
    }

    void disconnectWhileIdleOnlyFinishes()
    {
        ManagerBench bench;
        QVERIFY(bench.manager->requestDisconnect());
        QVERIFY(bench.settle(1));
        // Leaves time for an unwanted extra event, such as a disconnectedFrom without a
        // connection, before the list is compared.
        QTest::qWait(TestSupport::scaledMs(50));
        QCOMPARE(bench.events, QStringList({"disconnectionFinished()"}));
    }

    void connectWhileConnected_data()
    {
        QTest::addColumn<bool>("sameRecord");
        QTest::addColumn<QStringList>("after");
        // Asking for another record closes the current link first and then tries the new one,
        // without a disconnectionFinished in between. Asking for the connected record again works
        // as a switch: it disconnects and does not reconnect.
        QTest::newRow("another record") << false
            << QStringList({"disconnectedFrom(A,2)", "connectingTo(M)", "couldNotConnect(M)"});
        QTest::newRow("the same record") << true << QStringList({"disconnectedFrom(A,2)"});
    }

    void connectWhileConnected()
    {
        QFETCH(bool, sameRecord);
        QFETCH(QStringList, after);
        ManagerBench bench;
        QVERIFY(bench.connectA());
        bench.events.clear();
        QVERIFY(bench.manager->requestConnect(sameRecord ? bench.a : bench.missing, kTargetId));
        QVERIFY(bench.settle(after.size()));
        QTest::qWait(TestSupport::scaledMs(100));
        QCOMPARE(bench.events, after);
        // The request has ended either way.
        QVERIFY(bench.manager->requestDisconnect());
        QVERIFY(bench.settle(after.size() + 1));
    }

    void failedAttemptsEndThePendingRequest_data()
    {
        QTest::addColumn<int>("targetId");
        QTest::addColumn<bool>("lan");
        QTest::addColumn<QStringList>("expected");
        // No target registered under the id.
        QTest::newRow("unknown target") << 7 << false << QStringList({"couldNotConnect(A)"});
        // The factory builds no link for the record: the target's earlier
        // serial link must not be opened instead.
        QTest::newRow("no link built") << kTargetId << true
                                       << QStringList({"connectingTo(L)", "couldNotConnect(L)"});
    }

    void failedAttemptsEndThePendingRequest()
    {
        QFETCH(int, targetId);
        QFETCH(bool, lan);
        QFETCH(QStringList, expected);
        ManagerBench bench;
        // Connecting and disconnecting once leaves the target with an earlier serial link, which
        // the LAN row needs. That takes four events: connectingTo, connectedTo, disconnectedFrom
        // and disconnectionFinished. They are then cleared.
        QVERIFY(bench.connectA());
        QVERIFY(bench.manager->requestDisconnect());
        QVERIFY(bench.settle(4));
        bench.events.clear();

        QVERIFY(bench.manager->requestConnect(lan ? lanRecord() : bench.a, targetId));
        QVERIFY(bench.settle(expected.size()));
        QTest::qWait(TestSupport::scaledMs(200));
        QCOMPARE(bench.events, expected);
        QVERIFY(bench.manager->requestDisconnect());
        QVERIFY(bench.settle(expected.size() + 1));
        QCOMPARE(bench.events.last(), QStringLiteral("disconnectionFinished()"));
    }

    void missingPortFails()
    {
        ManagerBench bench;
        QVERIFY(bench.manager->requestConnect(bench.missing, kTargetId));
        QVERIFY(bench.settle(2));
        QCOMPARE(bench.events, QStringList({"connectingTo(M)", "couldNotConnect(M)"}));
        // Acceptance is the point here: the failed attempt must not leave its request pending and
        // block the next one.
        QVERIFY(bench.manager->requestConnect(bench.a, kTargetId));
    }

    void lostLinkLeavesTheManagerIdle()
    {
        ManagerBench bench;
        QVERIFY(bench.connectA());
        // The link drops with nobody asking, as after a failed echo.
        bench.comm.run([&] { bench.target->dropInterface(false); });
        QVERIFY(bench.settle(3));
        // Nobody asked for this disconnection, so no disconnectionFinished follows it. The later
        // requestDisconnect() finds no link to close and adds just that one event.
        QCOMPARE(bench.events.last(), QStringLiteral("disconnectedFrom(A,3)"));
        QVERIFY(bench.manager->requestDisconnect());
        QVERIFY(bench.settle(4));
        QCOMPARE(bench.events.last(), QStringLiteral("disconnectionFinished()"));
    }
};

QTEST_GUILESS_MAIN(TestConnectionManager)
#include "tst_connectionmanager.moc"
