/*
 * Checks how ModuleSearch finds network modules, with sockets and simulated modules on loopback
 * addresses instead of a real network. A search broadcasts on each usable IPv4 address, joins the
 * reply parts of each sender and port until a reply is whole, reads modules in the PC's subnet at
 * once and puts the others off for a pause. Discovery bundles one search with its log and results,
 * while the segment records the datagrams and supplies the clock for both sides, so the times of
 * requests and finds can be compared.
 */
#include "common/communication/log/Logger.h"
#include "common/modules/AbstractInterfaceModule.h"
#include "common/search/discovery/ModuleSearch.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/FixedNetworkInterfaceLister.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedEspModule.h"
#include "tests/support/modules/SimulatedModuleSegment.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

using Common::Communication::AbstractInterfaceModule;
using Common::Communication::LogRecord;
using Common::Communication::Logger;
using Common::Communication::ModuleSearch;
using TestSupport::FixedNetworkInterfaceLister;
using TestSupport::SimulatedEspModule;
using TestSupport::SimulatedModuleSegment;
using TestSupport::SimulatedTibboModule;

namespace {

const QHostAddress kNarrowMask(QStringLiteral("255.255.255.252"));  // 127.0.0.0 .. 127.0.0.3

struct Found
{
    // A copy, because the module object is freed as soon as it has been recorded.
    DevNetworkInterface iface;
    qint64 atMs = 0;
};

// A discovery over the given interfaces and ports, its log lines and the
// modules it found (freed once recorded).
struct Discovery
{
    Discovery(const Common::Communication::ModuleEnvironment& env,
              const SimulatedModuleSegment& segment, int deferralMs = 300,
              const QHostAddress& netmask = QHostAddress(QStringLiteral("255.255.255.0")))
        : lister(netmask)
    {
        // The search gets the address of the lister, so a test can still edit lister.list between
        // building a Discovery and calling sendBroadcasts().
        ModuleSearch::Setup setup{&lister, env, deferralMs};
        search = std::make_unique<ModuleSearch>(
            [this, &segment](AbstractInterfaceModule* module) {
                // The callback has to free the module. deleteLater() leaves the object alive until
                // control is back in the event loop, so the code that made this call can still
                // finish with it. The segment is held by reference and must outlive the Discovery.
                found.append({module->devNetworkInterface(), segment.elapsedMs()});
                module->deleteLater();
            },
            setup);
        search->setLogger(logger);
        QObject::connect(search.get(), &ModuleSearch::newLogLine,
                         [this](const QString& line) { lines.append(line); });
    }

    // Every record logged so far.
    const QList<LogRecord>& records()
    {
        // Reading the logger empties it, so the records are moved to taken. The returned list
        // therefore only grows, and a test can compare its size before and after a step.
        while (logger.hasData())
            taken.append(logger.takeFirst());
        return taken;
    }

    // Modules are children of the search while they exist, so this counts those that are waiting,
    // being read, or found but not yet freed.
    int moduleObjects() const { return search->findChildren<AbstractInterfaceModule*>().size(); }

    // Null when no module with this address was found. The pointer leads into found and is good
    // only until another module is appended.
    const Found* foundAt(const QHostAddress& address) const
    {
        for (const Found& module : found) {
            if (module.iface.deviceIp() == address)
                return &module;
        }
        return nullptr;
    }

    Logger logger;
    // Declared before search, so it is destroyed after it; the search was given its address.
    FixedNetworkInterfaceLister lister;
    std::unique_ptr<ModuleSearch> search;
    QStringList lines;
    QList<Found> found;
    QList<LogRecord> taken;
};

// Time on the segment's clock of the first datagram holding `data`, or -1.
qint64 firstSeen(const SimulatedModuleSegment& segment, const QByteArray& data)
{
    for (const SimulatedModuleSegment::Datagram& datagram : segment.datagrams()) {
        if (datagram.data == data)
            return datagram.atMs;
    }
    return -1;
}

} // namespace

class TestModuleSearch : public QObject
{
    Q_OBJECT

private slots:
    void broadcastsOnEveryIpv4AddressOfUsableInterfaces();
    void noUsableInterface();
    void repliesAreGatheredUntilWhole_data();
    void repliesAreGatheredUntilWhole();
    void subnetModulesAtOnceOthersLaterOneByOne();
    void stopAndCleanUpLeaveDeferredModulesUnread();
};

void TestModuleSearch::broadcastsOnEveryIpv4AddressOfUsableInterfaces()
{
    SimulatedModuleSegment segment;
    QUdpSocket tibbo, esp, espUpper;
    QVERIFY(tibbo.bind(TestSupport::kModuleAddress, 0));
    // Port 0 lets the system choose a free port; the choice is read back with localPort() and
    // passed to the environment.
    QVERIFY(esp.bind(TestSupport::kModuleAddress, 0));
    QVERIFY(espUpper.bind(TestSupport::kModuleAddress, 0));
    for (QUdpSocket* socket : {&tibbo, &esp, &espUpper})
        QVERIFY(segment.listen(socket->localPort()));
    Discovery discovery(TestSupport::loopbackModuleEnvironment(
                            tibbo.localPort(), esp.localPort(), espUpper.localPort()),
                        segment);
    // A second address on the usable interface, and one that is not IPv4.
    discovery.lister.list[1].entries.append(
        {QHostAddress(QStringLiteral("127.0.0.4")), QHostAddress(QStringLiteral("255.255.255.0"))});
    // An IPv6 entry must yield neither a log line nor a datagram; the exact lists below would show
    // either.
    discovery.lister.list[1].entries.append({QHostAddress::LocalHostIPv6, QHostAddress()});

    QVERIFY(discovery.search->sendBroadcasts());

    // eth0 is entry 1 of the lister's list, so at least one of the two refused interfaces stands
    // after it. Both are nevertheless reported before the first broadcast.
    QCOMPARE(discovery.lines,
             (QStringList{"lo: This is loopack interface.", "wlan0: This interface is 'down'.",
                          "eth0: 127.0.0.1  Now broadcasting 'Echo command'",
                          "eth0: 127.0.0.4  Now broadcasting 'Echo command'"}));
    QStringList sent;
    for (const LogRecord& record : discovery.records()) {
        QVERIFY(!record.incoming);
        sent.append(record.interface + " " + QString::fromLatin1(record.data));
    }
    // The log gives the ports 65535, 65534 and 65533, although the datagrams really go to the
    // loopback ports chosen above; those are checked separately through the segment.
    const QStringList perAddress{"BROADCAST, 65535 X", "BROADCAST, 65534 AT+ASTATUS?\r\n",
                                 "BROADCAST, 65533 AT+ASTATUS?\r\n"};
    // All three requests go out on the first address before the second address is used.
    QCOMPARE(sent, perAddress + perAddress);
    // The datagrams arrive through the event loop, so they are waited for: 2 addresses times 3
    // ports.
    QTRY_COMPARE(segment.datagrams().size(), 6);
    QCOMPARE(segment.dataOn(tibbo.localPort()), (QList<QByteArray>{"X", "X"}));
    QCOMPARE(segment.dataOn(esp.localPort()),
             (QList<QByteArray>{"AT+ASTATUS?\r\n", "AT+ASTATUS?\r\n"}));
    QCOMPARE(segment.dataOn(espUpper.localPort()),
             (QList<QByteArray>{"AT+ASTATUS?\r\n", "AT+ASTATUS?\r\n"}));
    // A set, because only the sender addresses matter here: each request must leave from the
    // address it is sent for, not from a single one for both.
    QSet<QString> senders;
    for (const SimulatedModuleSegment::Datagram& datagram : segment.datagrams())
        senders.insert(datagram.sender.toString());
    QCOMPARE(senders, (QSet<QString>{"127.0.0.1", "127.0.0.4"}));
}

void TestModuleSearch::noUsableInterface()
{
    SimulatedModuleSegment segment;
    Discovery discovery(TestSupport::loopbackModuleEnvironment(1), segment);
    // Removes eth0, the one interface that can be used; the refused ones stay in the list.
    discovery.lister.list.removeAt(1);

    QVERIFY(!discovery.search->sendBroadcasts());
    QCOMPARE(discovery.lines.last(), QStringLiteral("No networks available!"));
    QVERIFY(discovery.records().isEmpty());
}

void TestModuleSearch::repliesAreGatheredUntilWhole_data()
{
    // Each datagram starts with the port it comes from: T Tibbo's, E and U
    // the ESP ports, O any other; the module objects made after each.
    QTest::addColumn<QList<QByteArray>>("datagrams");
    // Entry i is the number of module objects expected after datagram i, so both lists of a row
    // must have the same length.
    QTest::addColumn<QList<int>>("modulesAfter");
    QTest::addColumn<quint64>("mac");

    // A whole Tibbo reply with its five slashes. The MAC is written as decimal bytes, so
    // 10.11.12.13.14.15 is 0x0A0B0C0D0E0F.
    const QByteArray echo = "A10.11.12.13.14.15/1001/NS-I-/ES/first/second";
    QTest::newRow("Tibbo reply split after its first slash")
        << QList<QByteArray>{"TA10.11.12.13.14.15/1001", "T/NS-I-/ES/first/second"}
        << QList<int>{0, 1} << 0x0A0B0C0D0E0FULL;
    QTest::newRow("four slashes are not a whole Tibbo reply")
        << QList<QByteArray>{"TA10.11.12.13.14.15/1001/NS-I-/ES/first"} << QList<int>{0} << 0ULL;
    QTest::newRow("ESP reply completed by a later comma")
        << QList<QByteArray>{"E0012AB34CD56", "E,3"} << QList<int>{0, 1} << 0x0012AB34CD56ULL;
    QTest::newRow("upper-case ESP port") << QList<QByteArray>{"U0012AB34CD56,3"} << QList<int>{1}
                                         << 0x0012AB34CD56ULL;
    // The data has the five slashes and also a comma, so it would be whole by either rule; only
    // the port it comes from rules it out.
    QTest::newRow("any other port never") << QList<QByteArray>{"O" + echo + ","} << QList<int>{0}
                                          << 0ULL;
    // The ESP part arrives between the two Tibbo parts. If parts were joined by address alone, it
    // would end up in the middle of the Tibbo reply.
    QTest::newRow("parts of two ports of one sender are kept apart")
        << QList<QByteArray>{"TA10.11.12.13.14.15/1001", "E0012AB34CD56", "T/NS-I-/ES/first/second"}
        << QList<int>{0, 0, 1} << 0x0A0B0C0D0E0FULL;
    // 5000 bytes exceed the limit of 4096. If they were kept, the echo would be appended to them
    // and the reply would no longer start with its MAC.
    QTest::newRow("a part beyond 4 KiB is dropped")
        << QList<QByteArray>{"T" + QByteArray(5000, 'a'), "T" + echo} << QList<int>{0, 1}
        << 0x0A0B0C0D0E0FULL;
}

void TestModuleSearch::repliesAreGatheredUntilWhole()
{
    QFETCH(QList<QByteArray>, datagrams);
    QFETCH(QList<int>, modulesAfter);
    QFETCH(quint64, mac);

    // The module's ports, answering nothing to the settings read.
    QHash<char, QUdpSocket*> ports;
    // Owns the sockets; ports only points to them by their letter.
    std::vector<std::unique_ptr<QUdpSocket>> sockets;
    for (const char kind : {'T', 'E', 'U', 'O'}) {
        sockets.push_back(std::make_unique<QUdpSocket>());
        // All four share one address, so only the port tells the senders apart.
        QVERIFY(sockets.back()->bind(TestSupport::kModuleAddress, 0));
        ports.insert(kind, sockets.back().get());
    }
    SimulatedModuleSegment segment;
    // Only the Tibbo port is watched, so one datagram is expected below although the ESP ports are
    // sent to as well.
    QVERIFY(segment.listen(ports['T']->localPort()));
    Discovery discovery(TestSupport::loopbackModuleEnvironment(ports['T']->localPort(),
                                                               ports['E']->localPort(),
                                                               ports['U']->localPort()),
                        segment);
    QVERIFY(discovery.search->sendBroadcasts());
    QTRY_COMPARE(segment.datagrams().size(), 1);
    // The search sends from a port not known beforehand, so the target of the replies is taken
    // from its own broadcast.
    const QHostAddress pc = segment.datagrams().first().sender;
    const quint16 pcPort = segment.datagrams().first().senderPort;

    for (int i = 0; i < datagrams.size(); ++i) {
        const int logged = discovery.records().size();
        QUdpSocket* from = ports.value(datagrams.at(i).at(0));
        // The first character only selects the socket and is not sent.
        from->writeDatagram(datagrams.at(i).mid(1), pc, pcPort);
        QTRY_VERIFY(discovery.records().size() > logged);  // the reply was taken in
        QCOMPARE(discovery.records().last().interface,
                 QStringLiteral("127.0.0.2,%1").arg(from->localPort()));
        // An expected count of 0 would pass at once, so time is left for a wrongly made module to
        // appear.
        QTest::qWait(TestSupport::scaledMs(20));
        QTRY_COMPARE(discovery.moduleObjects(), modulesAfter.at(i));
    }
    // Rows that expect no module have no MAC to compare.
    if (modulesAfter.last() > 0) {
        const auto modules = discovery.search->findChildren<AbstractInterfaceModule*>();
        QCOMPARE(modules.first()->devNetworkInterface().intMac(), mac);
    }
}

void TestModuleSearch::subnetModulesAtOnceOthersLaterOneByOne()
{
    SimulatedTibboModule inside(TestSupport::kModuleAddress);
    // The environment has one Tibbo port for all modules, so the three simulated ones must listen
    // on the same number at different addresses.
    SimulatedTibboModule first(QHostAddress(QStringLiteral("127.0.0.5")), inside.port());
    SimulatedTibboModule second(QHostAddress(QStringLiteral("127.0.0.6")), inside.port());
    // The MACs differ in their last byte, so each module has a select command of its own:
    // 0x020000000005 is addressed as W2.0.0.0.0.5.
    first.setMac(0x020000000005ULL);
    second.setMac(0x020000000006ULL);
    inside.setReplyDelay(10);  // a read of about 160 ms
    SimulatedEspModule esp(TestSupport::kOtherModuleAddress, false);
    SimulatedModuleSegment segment;
    for (SimulatedTibboModule* module : {&inside, &first, &second})
        QVERIFY(segment.add(*module));
    QVERIFY(segment.add(esp));
    // Long enough for both subnet reads on a busy machine, each of which
    // waits the modules' reply time for its answers.
    const int deferralMs = TestSupport::scaledMs(2000);
    Discovery discovery(TestSupport::loopbackModuleEnvironment(inside.port(), esp.port()), segment,
                        deferralMs, kNarrowMask);

    QVERIFY(discovery.search->sendBroadcasts());
    QTRY_VERIFY(discovery.search->hasRunningReads());
    QTRY_COMPARE(discovery.found.size(), 2);
    QVERIFY(discovery.foundAt(TestSupport::kModuleAddress));
    QVERIFY(discovery.foundAt(TestSupport::kOtherModuleAddress));
    // The segment's clock started before the broadcasts, so a find below deferralMs must have come
    // before the pause ended.
    QVERIFY(discovery.found.at(1).atMs < deferralMs);
    QVERIFY(!discovery.search->hasRunningReads());
    QVERIFY(discovery.lines.contains("127.0.0.5 not in PC subnet - deferring query..."));
    QVERIFY(discovery.lines.contains("127.0.0.6 not in PC subnet - deferring query..."));
    // Shows that the pause is still running, so the two finds so far owe nothing to the deferred
    // queue.
    QVERIFY(!discovery.lines.contains("Querying devices detected outside of PC subnet"));

    // Allows for the rest of the pause and then for two reads, one after the other.
    QTRY_COMPARE_WITH_TIMEOUT(discovery.found.size(), 4, deferralMs + TestSupport::scaledMs(10000));
    QCOMPARE(discovery.lines.last(), QStringLiteral("Querying devices detected outside of PC subnet"));
    const Found* five = discovery.foundAt(first.address());
    const Found* six = discovery.foundAt(second.address());
    QVERIFY(five && six);
    QCOMPARE(five->iface.intMac(), first.mac());
    QCOMPARE(six->iface.udpPort(), 65535);
    // One at a time: the later one is selected only after the earlier one was read.
    const qint64 selectFive = firstSeen(segment, "W2.0.0.0.0.5");
    const qint64 selectSix = firstSeen(segment, "W2.0.0.0.0.6");
    // A coarse timer may fire up to 5 % early.
    const qint64 paused = deferralMs * 95 / 100;
    // With a deferral of 2000 ms the limit is 1900. A select command never seen gives -1 and fails
    // here too.
    QVERIFY2(selectFive >= paused && selectSix >= paused,
             qPrintable(QStringLiteral("%1 %2").arg(selectFive).arg(selectSix)));
    // Either module may be queried first; what counts is that the other's select command is not
    // sent before the first one's find.
    if (selectFive < selectSix)
        QVERIFY(selectSix >= five->atMs);
    else
        QVERIFY(selectFive >= six->atMs);
}

void TestModuleSearch::stopAndCleanUpLeaveDeferredModulesUnread()
{
    SimulatedTibboModule outside(QHostAddress(QStringLiteral("127.0.0.5")));
    SimulatedModuleSegment segment;
    QVERIFY(segment.add(outside));
    const int deferralMs = 150;
    Discovery discovery(TestSupport::loopbackModuleEnvironment(outside.port()), segment, deferralMs,
                        kNarrowMask);

    // Stopped: the deferred module reaches the queue, which starts nothing.
    QVERIFY(discovery.search->sendBroadcasts());
    // Called before the event loop runs again, so the module's reply is taken in by a search that
    // is already stopped.
    discovery.search->stop();
    QTRY_VERIFY(discovery.lines.contains("Querying devices detected outside of PC subnet"));
    QTest::qWait(TestSupport::scaledMs(deferralMs));
    // X is the broadcast itself; a read would have added further requests.
    QCOMPARE(outside.requestData(), QList<QByteArray>{"X"});
    discovery.search->cleanUp();
    QTRY_COMPARE(discovery.moduleObjects(), 0);

    // Cleaned up before the pause ends: nothing is queried afterwards.
    discovery.lines.clear();
    // The search can be used again after stop() and cleanUp().
    QVERIFY(discovery.search->sendBroadcasts());
    // The module must have been deferred before cleanUp() is called, or the test would not cover a
    // pending pause.
    QTRY_VERIFY(discovery.lines.contains("127.0.0.5 not in PC subnet - deferring query..."));
    discovery.search->cleanUp();
    // Twice the pause, so a timer that survived cleanUp() would have fired by now.
    QTest::qWait(TestSupport::scaledMs(2 * deferralMs));
    QVERIFY(!discovery.lines.contains("Querying devices detected outside of PC subnet"));
    // One X from each of the two broadcasts and nothing else.
    QCOMPARE(outside.requestData(), (QList<QByteArray>{"X", "X"}));
    QVERIFY(discovery.found.isEmpty());
    QCOMPARE(discovery.moduleObjects(), 0);
}

QTEST_GUILESS_MAIN(TestModuleSearch)
#include "tst_modulesearch.moc"
