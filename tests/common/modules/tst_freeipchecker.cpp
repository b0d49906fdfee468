/*
 * Tests the search for a free IPv4 address in a subnet and the ping that lies beneath it.
 * FreeIpChecker is run with FakeProber, which answers from a prepared set, so the order and number
 * of probes can be compared exactly; start begins a scan and the finished signal delivers the
 * result. PingCommand is checked on its arguments and on how it reads output and exit codes.
 * PingProber is then run with real processes that stand in for ping, to see that one probe gives
 * one verdict.
 */
#include "common/modules/FreeIpChecker.h"
#include "common/modules/PingCommand.h"
#include "common/modules/PingProber.h"
#include "tests/support/TimeFactor.h"

#include <QHostAddress>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using Common::Communication::FreeIpChecker;
using Common::Communication::IAddressProber;
using Common::Communication::PingCommand;

namespace {

// Gives the address in host byte order, the form that the checker and the probers exchange. Text
// that is not an IPv4 address would give 0.
quint32 ip(const char* text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

// Answers from the event loop: in use for the listed addresses (or every
// address), free otherwise; or that the probe could not run.
class FakeProber : public IAddressProber
{
public:
    // The address is noted at once but the verdict is delivered later. A direct call to done could
    // finish the scan inside start, before the test waits for the signal, and would nest one probe
    // in another. The lambda copies both values because the locals are gone when it runs.
    void probe(quint32 address, Done done) override
    {
        probed.append(QHostAddress(address).toString());
        const Verdict verdict = cannotRun ? Verdict::Failed
            : (allInUse || inUse.contains(address)) ? Verdict::InUse
                                                    : Verdict::Free;
        QTimer::singleShot(0, [done, verdict] { done(verdict); });
    }

    QStringList probed;
    QSet<quint32> inUse;
    bool allInUse = false;
    bool cannotRun = false;
};

} // namespace

class TestFreeIpChecker : public QObject
{
    Q_OBJECT

private slots:
    void scans_data();
    void scans();
    void secondStartIsRefused();
    void pingCommands();
    void pingProcesses_data();
    void pingProcesses();
};

void TestFreeIpChecker::scans_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<bool>("allInUse");
    QTest::addColumn<bool>("cannotRun");
    QTest::addColumn<QStringList>("firstProbed");
    QTest::addColumn<QString>("lastProbed");
    QTest::addColumn<int>("probes");
    QTest::addColumn<QString>("found");  // empty: finished(false, 0)

    QTest::newRow("first free after two in use")
        << "192.168.1.20" << "255.255.255.0" << false << false
        << QStringList{"192.168.1.2", "192.168.1.3", "192.168.1.4"} << "192.168.1.4" << 3
        << "192.168.1.4";
    // The last candidate is broadcast - 2: from .2 to .253 makes 253 - 2 + 1 = 252 probes. The
    // configured .20 is among them and is not skipped.
    QTest::newRow("every address in use")
        << "192.168.1.20" << "255.255.255.0" << true << false
        << QStringList{"192.168.1.2", "192.168.1.3"} << "192.168.1.253" << 252 << "";
    // Network .0 and broadcast .3 leave only .2, which is tried although broadcast - 2 would be
    // .1.
    QTest::newRow("/30 tries one address") << "10.0.0.1" << "255.255.255.252" << true << false
                                           << QStringList{"10.0.0.2"} << "10.0.0.2" << 1 << "";
    // A probe that cannot run says nothing about the address, so the scan gives up after the first
    // one instead of taking it as free.
    QTest::newRow("ping cannot start") << "10.0.0.1" << "255.255.255.0" << false << true
                                       << QStringList{"10.0.0.2"} << "10.0.0.2" << 1 << "";
    QTest::newRow("/31 has no candidate") << "10.0.0.1" << "255.255.255.254" << false << false
                                          << QStringList{} << "" << 0 << "";
    QTest::newRow("/32 has no candidate") << "10.0.0.1" << "255.255.255.255" << false << false
                                          << QStringList{} << "" << 0 << "";
    // A zero mask would span the whole address space; it ends without a probe instead.
    QTest::newRow("null mask is no subnet") << "10.0.0.1" << "0.0.0.0" << false << false
                                            << QStringList{} << "" << 0 << "";
}

void TestFreeIpChecker::scans()
{
    QFETCH(QString, address);
    QFETCH(QString, netmask);
    QFETCH(bool, allInUse);
    QFETCH(bool, cannotRun);
    QFETCH(QStringList, firstProbed);
    QFETCH(QString, lastProbed);
    QFETCH(int, probes);
    QFETCH(QString, found);

    FakeProber prober;
    prober.allInUse = allInUse;
    prober.cannotRun = cannotRun;
    prober.inUse = {ip("192.168.1.2"), ip("192.168.1.3")};
    FreeIpChecker checker(prober);
    QSignalSpy finished(&checker, &FreeIpChecker::finished);
    checker.setAddress(ip(address.toLatin1().constData()));
    checker.setNetmask(ip(netmask.toLatin1().constData()));
    QVERIFY(checker.start());
    // wait sees only signals that arrive after it is called, so finished must not be emitted from
    // within start, even when there is no candidate.
    QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
    // Leaves time for a second finished or a stray probe to show up before the counts are
    // compared.
    QTest::qWait(TestSupport::scaledMs(20));

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toBool(), !found.isEmpty());
    QCOMPARE(finished.first().at(1).value<quint32>(),
             found.isEmpty() ? 0u : ip(found.toLatin1().constData()));
    QCOMPARE(prober.probed.size(), probes);
    QCOMPARE(prober.probed.mid(0, firstProbed.size()), firstProbed);
    // Calling last on an empty list is not allowed, so rows without candidates skip this check.
    if (probes > 0)
        QCOMPARE(prober.probed.last(), lastProbed);
    QVERIFY(!checker.isRunning());
}

void TestFreeIpChecker::secondStartIsRefused()
{
    FakeProber prober;
    prober.allInUse = true;
    FreeIpChecker checker(prober);
    QSignalSpy finished(&checker, &FreeIpChecker::finished);
    checker.setAddress(ip("10.0.0.1"));
    // The /29 has network .0 and broadcast .7, so the candidates run from .2 to .5. Had the
    // refused start been taken up, addresses would appear twice in the list.
    checker.setNetmask(ip("255.255.255.248"));
    QVERIFY(checker.start());
    QVERIFY(!checker.start());
    QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
    QCOMPARE(prober.probed, (QStringList{"10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"}));
    // A finished scan may start again.
    QVERIFY(checker.start());
    QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
}

void TestFreeIpChecker::pingCommands()
{
    const PingCommand windows = PingCommand::windows();
    QCOMPARE(windows.program, QStringLiteral("ping"));
    QCOMPARE(windows.arguments(QStringLiteral("10.0.0.2")),
             (QStringList{"-n", "1", "-w", "1000", "10.0.0.2"}));
    // On Windows the text decides and the exit code does not: a reply with code 1 counts as
    // answered, and an unreachable host with code 0 does not.
    QVERIFY(windows.answered("Reply from 10.0.0.2: bytes=32 time<1ms TTL=128\r\n", 1));
    QVERIFY(!windows.answered("Reply from 10.0.0.1: Destination host unreachable.\r\n", 0));
    // The length 25 is 18 characters, the NUL and the 6 of "bytes="; without it the array would
    // end at the NUL. Text behind the NUL must not count as a reply.
    QVERIFY(!windows.answered(QByteArray("Request timed out.\0bytes=", 25), 0));

    const PingCommand posix = PingCommand::posix();
    QCOMPARE(posix.arguments(QStringLiteral("10.0.0.2")),
             (QStringList{"-c", "1", "-W", "1", "10.0.0.2"}));
    // The POSIX form goes by the exit code alone, the opposite of the Windows form.
    QVERIFY(posix.answered("", 0));
    QVERIFY(!posix.answered("64 bytes from 10.0.0.2", 1));
}

void TestFreeIpChecker::pingProcesses_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("verdict");

    // Stand-ins for "ping" that exit as a reply or a silence would.
    QTest::newRow("answered") << "true" << int(IAddressProber::Verdict::InUse);
    QTest::newRow("silent") << "false" << int(IAddressProber::Verdict::Free);
    // A process that never starts gives no finished signal, only an error, so this verdict must
    // come from the error path.
    QTest::newRow("cannot start") << "/nonexistent/ping" << int(IAddressProber::Verdict::Failed);
}

void TestFreeIpChecker::pingProcesses()
{
    QFETCH(QString, program);
    QFETCH(int, verdict);

    PingCommand command = PingCommand::posix();
    command.program = program;
    Common::Communication::PingProber prober(nullptr, command);
    QList<int> verdicts;
    prober.probe(ip("127.0.0.1"), [&](IAddressProber::Verdict v) { verdicts.append(int(v)); });
    QTRY_COMPARE(verdicts.size(), 1);
    QCOMPARE(verdicts.first(), verdict);
    // The process is freed once read.
    QTRY_VERIFY(prober.findChildren<QProcess*>().isEmpty());
    // Gives a second verdict for the same process time to arrive; done must be called once.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(verdicts.size(), 1);
}

QTEST_GUILESS_MAIN(TestFreeIpChecker)
#include "tst_freeipchecker.moc"
