/*
 * Looks up a peer's MAC address in a kernel ARP table kept as a text file, and checks how table
 * text is cut down to address and MAC pairs. The lookup rows go through
 * ServersManager::macForAddress with sources bound to a fixture file, so they don't depend on the
 * neighbours of the machine running them. The parser gets its text directly, and the unreadable
 * case points at a path that was never created.
 */
#include "common/communication/links/KernelArpTable.h"
#include "common/communication/links/ServersManager.h"
#include "common/communication/links/SystemPeerMacSources.h"
#include "common/communication/records/DevNetworkInterface.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Common::Communication;

namespace {

const QString kTableFixture =
    QStringLiteral(MORVANE_TESTS_DIR "/common/communication/links/data/proc_net_arp.txt");

} // namespace

class TestSystemPeerMacSources : public QObject
{
    Q_OBJECT
private slots:
    void peerFoundInTheKernelTable_data();
    void peerFoundInTheKernelTable();
    void tableBecomesAddressMacPairs();
    void unreadableTableGivesNoListing();
};

void TestSystemPeerMacSources::peerFoundInTheKernelTable_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("mac");

    QTest::newRow("first entry of the exact address, not of a longer one")
        << QStringLiteral("127.0.0.2") << QByteArray("00:1a:2b:3c:4d:5e");
    QTest::newRow("completed among other flags, upper case kept")
        << QStringLiteral("127.0.0.3") << QByteArray("00:1A:2B:3C:4D:5F");
    // An empty expected MAC stands for "no answer": the lookup has to give up on this address, not
    // hand out a partial one.
    QTest::newRow("entry still being resolved") << QStringLiteral("127.0.0.4") << QByteArray();
    QTest::newRow("MAC cut short") << QStringLiteral("127.0.0.5") << QByteArray();
    QTest::newRow("not in the table") << QStringLiteral("127.0.0.6") << QByteArray();
}

void TestSystemPeerMacSources::peerFoundInTheKernelTable()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, mac);
    SystemPeerMacSources sources(kTableFixture);
    const QByteArray found = ServersManager::macForAddress(address, sources, 100);
    QCOMPARE(found, mac);
    if (!mac.isEmpty())
        QVERIFY(macFromText(found) != 0);
}

void TestSystemPeerMacSources::tableBecomesAddressMacPairs()
{
    // Three rows must be dropped, for a bad address, flags that are no number and a MAC with
    // dashes. The last row is split by tabs and has no line end, yet it comes out with one.
    const QByteArray table =
        "IP address       HW type     Flags       HW address            Mask     Device\n"
        "10.0.0.7         0x1         0x2         00:1a:2b:3c:4d:5e     *        eth0\n"
        "not-an-address   0x1         0x2         00:1a:2b:3c:4d:5f     *        eth0\n"
        "10.0.0.8         0x1         zz          00:1a:2b:3c:4d:60     *        eth0\n"
        "10.0.0.9         0x1         0x2         00-1a-2b-3c-4d-61     *        eth0\n"
        "10.0.0.10\t0x1\t0x2\t00:1a:2b:3c:4d:62\t*\teth0";
    QCOMPARE(arpListingFromKernelTable(table),
             QByteArray("10.0.0.7 00:1a:2b:3c:4d:5e\n10.0.0.10 00:1a:2b:3c:4d:62\n"));
    QCOMPARE(arpListingFromKernelTable(QByteArray()), QByteArray());
}

void TestSystemPeerMacSources::unreadableTableGivesNoListing()
{
    QTemporaryDir dir;
    // An unreadable table yields no value at all, which callers can tell apart from a readable
    // table with no entries.
    SystemPeerMacSources missing(dir.filePath(QStringLiteral("arp")));
    QVERIFY(!missing.arpListing(100).has_value());
#ifdef Q_OS_LINUX
    // The kernel's own table is always there to read, even when empty.
    SystemPeerMacSources system;
    QVERIFY(system.arpListing(100).has_value());
#endif
}

QTEST_GUILESS_MAIN(TestSystemPeerMacSources)
#include "tst_systempeermacsources.moc"
