#include "app/search/SearchUtilsCreator.h"
#include "common/communication/log/Logger.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/search/COMSearch.h"
#include "common/search/ISearchInfo.h"
#include "common/search/SearchThreadHandler.h"
#include "common/search/SerialDeviceLoop.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/search/FixedPortLister.h"
#include "tests/support/search/PtyInterfaceFactory.h"
#include "tests/support/search/RateGatedEndpoint.h"

#include <QMutex>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace Common::Communication;
using Ryn::Communication::SearchUtilsCreator;
using TestSupport::FixedPortLister;
using TestSupport::PtyPair;

namespace {

SearchUtilsCreator::Timings shortReplies()
{
    SearchUtilsCreator::Timings timings;
    timings.replyTimeoutMs = TestSupport::scaledMs(150);
    timings.resends = 0;
    // A device that answers its identification late is not found on this
    // rate, and the next one is tried.
    timings.readInfoTimeoutMs = TestSupport::scaledMs(SearchUtilsCreator::kReadInfoTimeoutMs);
    return timings;
}

// A filter with the application's answers and the rates and flags a test chooses.
class TestFilter : public ISearchInfo
{
public:
    QVector<int> baudRates() const override { return rates; }
    SearchFlags searchFlags() const override { return flags; }
    QVector<int> deviceTypes() const override { return types; }
    int networkProbeType() const override { return -1; }
    bool stopsAtFound(int type) const override { return !continuing.contains(type); }
    bool typesOuter() const override { return outer; }

    QVector<int> rates{9600};
    QVector<int> types{1, 0};
    QVector<int> continuing;
    SearchFlags flags{false, true, true, false, true};
    bool outer = false;
};

// The application's probe factory, noting every probe asked for as
// "<port>@<rate>/<type>" and the thread it was asked in.
class NotingCreator : public ISearchUtilsCreator
{
public:
    NotingCreator() : m_creator(m_interfaces, m_log, shortReplies()) {}

    AbstractSearchUtils* createSearchUtils(int type, const ConnectionInfo& connection) override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_probes << QStringLiteral("%1@%2/%3")
                            .arg(connection.serial().portName())
                            .arg(connection.serial().baudRate())
                            .arg(type);
            m_threads.insert(QThread::currentThread());
        }
        return m_creator.createSearchUtils(type, connection);
    }

    QStringList probes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_probes;
    }
    int threadCount() const
    {
        QMutexLocker lock(&m_mutex);
        return m_threads.size();
    }

private:
    TestSupport::PtyInterfaceFactory m_interfaces;
    Logger m_log;
    SearchUtilsCreator m_creator;
    mutable QMutex m_mutex;
    QStringList m_probes;
    QSet<QThread*> m_threads;
};

QString portName(const PtyPair& pty)
{
    return SerialConnectionInfo::normalizedPortName(pty.slavePath());
}

// The probe's pauses, short for a quick suite, as long beside the replies
// on a slow machine as on a fast one.
AsyncDevInfoGetter::Timings pauses(int beforeReadInfoMs, int deferredSuccessMs)
{
    return {TestSupport::scaledMs(beforeReadInfoMs), TestSupport::scaledMs(deferredSuccessMs)};
}

// A COMSearch over chosen ports, with everything it reports recorded.
struct SearchBench
{
    explicit SearchBench(const AsyncDevInfoGetter::Timings& pauses = ::pauses(20, 40))
        : search({creator, filter, lister, pauses})
    {
        QObject::connect(&search, &COMSearch::newLogLine, [this](const QString& l) { log << l; });
        QObject::connect(&search, &COMSearch::progress, [this](int p) { progress << p; });
        QObject::connect(&search, &COMSearch::deviceFound, [this](const QVariant& v) {
            found << v.value<DeviceConnectionInfo>();
        });
    }

    void addPort(const QString& name, const QString& description, const QString& manufacturer)
    {
        lister.ports.append({name, description, manufacturer});
    }

    // Until every port has ended and its last report arrived: 100 comes with
    // the last port's finish, which its thread sends before its last fraction.
    bool run(int timeoutMs = TestSupport::scaledMs(15000))
    {
        search.start();
        return QTest::qWaitFor(
            [this] {
                return !progress.isEmpty() && progress.last() == 100 && search.runningPorts() == 0;
            },
            timeoutMs);
    }

    NotingCreator creator;
    TestFilter filter;
    FixedPortLister lister;
    COMSearch search;
    QStringList log;
    QList<int> progress;
    QList<DeviceConnectionInfo> found;
};

} // namespace

class TestCOMSearch : public QObject
{
    Q_OBJECT

private slots:
    void portClassesAndLabels_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("label");
        QTest::newRow("description wins") << "Bluetooth link" << "FTDI" << true << "Bluetooth";
        QTest::newRow("ftdi") << "USB serial" << "FTDI Ltd" << true << "FTDI";
        QTest::newRow("case-sensitive") << "USB serial" << "ftdi" << true << "ftdi";
        QTest::newRow("bluetooth lower case") << "bluetooth" << "Acme" << true << "Acme";
        QTest::newRow("tibbo left out") << "" << "Tibbo Technology" << false << "Tibbo";
        QTest::newRow("other") << "" << "Prolific" << true << "Prolific";
    }

    void portClassesAndLabels()
    {
        QFETCH(QString, description);
        QFETCH(QString, manufacturer);
        QFETCH(bool, kept);
        QFETCH(QString, label);
        bool isKept = !kept;
        QCOMPARE(COMSearch::portLabel({"COM1", description, manufacturer}, TestFilter().flags, &isKept),
                 label);
        QCOMPARE(isKept, kept);
    }

    void noPortLogsOneLine()
    {
        SearchBench b;
        b.addPort("ttyS9", "", "Tibbo");
        b.addPort("", "", "FTDI");
        QVERIFY(b.run());
        QCOMPARE(b.log, QStringList{"No serial ports found."});
        QCOMPARE(b.progress, QList<int>{100});
        QVERIFY(b.creator.probes().isEmpty());
    }

    void silentAndMissingPortsLogTheirEnd()
    {
        PtyPair silent;
        SearchBench b;
        b.filter.rates = {115200, 9600};
        b.addPort(silent.slavePath(), "", "Acme");
        b.addPort("/dev/pts/no-such-port", "", "FTDI Ltd");
        QVERIFY(b.run());
        const QString silentName = silent.slavePath();
        QCOMPARE(b.log.mid(0, 2),
                 QStringList({"Searching via serial ports...",
                              "Ports to be used during search: " + silentName
                                  + ", /dev/pts/no-such-port"}));
        QStringList rest = b.log.mid(2);
        rest.sort();
        const QString missing = QStringLiteral("pts/no-such-port (FTDI,%1): Could not open port");
        QCOMPARE(rest, QStringList({silentName + " (Acme): No device found",
                                    "/dev/pts/no-such-port (FTDI): No device found",
                                    missing.arg(115200), missing.arg(115200), missing.arg(9600),
                                    missing.arg(9600)}));
        QVERIFY(b.found.isEmpty());
        // Rates outer, the gauge before the stand.
        const QString p = portName(silent);
        QCOMPARE(b.creator.probes().filter(p),
                 QStringList({p + "@115200/1", p + "@115200/0", p + "@9600/1", p + "@9600/0"}));
        QCOMPARE(b.progress.first(), 10);
        QCOMPARE(b.progress.last(), 100);
        // 100 with the last port's finish and its last fraction, and with the
        // other port's last fraction when its thread sent it only after that.
        const int full = b.progress.count(100);
        QVERIFY2(full == 2 || full == 3, qPrintable(QString::number(full)));
        QVERIFY(std::is_sorted(b.progress.begin(), b.progress.end()));
        QCOMPARE(b.creator.threadCount(), 2);
    }

    void progressCombinesThePorts()
    {
        SearchBench b;
        b.filter.rates = {};  // nothing to try: each port ends at once
        b.addPort("ttyA", "", "Acme");
        b.addPort("ttyB", "", "Acme");
        QVERIFY(b.run());
        QVERIFY(b.creator.probes().isEmpty());
        QVERIFY(b.found.isEmpty());
        QCOMPARE(b.progress.first(), 10);
        QCOMPARE(b.progress.last(), 100);
        // Reported after each port's finish and its last fraction. A port
        // finishes before its last fraction arrives, but the two ports
        // interleave: 100 comes with the second finish, which may precede the
        // first port's last fraction.
        QCOMPARE(b.progress.size(), 5);
        QCOMPARE(b.progress.at(1), 10);  // the first finish, with no fraction yet
        const int firstFull = b.progress.indexOf(100);
        QVERIFY2(firstFull == 2 || firstFull == 3, qPrintable(QString::number(firstFull)));
        if (firstFull == 3)
            QCOMPARE(b.progress.at(2), 55);  // the first port's last fraction
        QVERIFY(std::is_sorted(b.progress.begin(), b.progress.end()));
    }

    void typesOuterSwapsTheLoops()
    {
        PtyPair silent;
        SearchBench b;
        b.filter.rates = {115200, 9600};
        b.filter.outer = true;
        b.addPort(silent.slavePath(), "", "Acme");
        QVERIFY(b.run());
        const QString p = portName(silent);
        QCOMPARE(b.creator.probes(),
                 QStringList({p + "@115200/1", p + "@9600/1", p + "@115200/0", p + "@9600/0"}));
    }

    void foundDeviceEndsItsPort()
    {
        PtyPair pty;
        TestSupport::SimulatedForceGauge gauge(pty);
        SearchBench b;
        b.filter.rates = {9600, 19200};
        b.addPort(pty.slavePath(), "USB serial", "FTDI");
        QVERIFY(b.run());
        QCOMPARE(b.found.size(), 1);
        const DeviceConnectionInfo found = b.found.first();
        QCOMPARE(found.connection.toString(), portName(pty) + " (FTDI,9600)");
        QCOMPARE(found.deviceTypeId, 1);
        QCOMPARE(found.device.model, QString("FG-500"));
        QCOMPARE(b.log.last(), portName(pty) + " (FTDI,9600): FG-500 | SN: 20417 | 2024-03-18 | 2.13");
        QCOMPARE(b.creator.probes().size(), 1);
    }

    void continuingTypeGoesOnAfterAFind()
    {
        PtyPair pty;
        TestSupport::SimulatedForceGauge gauge(pty);
        SearchBench b;
        b.filter.continuing = {1};
        b.addPort(pty.slavePath(), "", "Acme");
        QVERIFY(b.run());
        QCOMPARE(b.creator.probes().size(), 2);  // the stand is tried too
        QCOMPARE(b.found.size(), 1);
        QCOMPARE(b.found.first().deviceTypeId, 1);
        QVERIFY(!b.log.last().endsWith("No device found"));
    }

    void stopIsSeenBetweenProbes()
    {
        PtyPair silent;
        SearchBench b;
        b.filter.rates = {115200, 57600, 9600};
        b.addPort(silent.slavePath(), "", "Acme");
        b.search.start();
        QTRY_VERIFY(!b.creator.probes().isEmpty());
        b.search.stop();
        QTRY_COMPARE_WITH_TIMEOUT(b.progress.last(), 100, TestSupport::scaledMs(5000));
        QCOMPARE(b.creator.probes().size(), 1);  // the running probe ended, no other began
        QCOMPARE(b.log.last(), silent.slavePath() + " (Acme): Stopped");
    }

    void goingAwayMidSearchStopsEveryPort()
    {
        PtyPair a;
        PtyPair c;
        TestSupport::SimulatedStand stand(c);
        // The stand, found at once, is kept waiting: both ports still run
        // when the search goes.
        auto b = std::make_unique<SearchBench>(pauses(20, 60000));
        b->filter.rates = {115200, 57600, 38400, 9600};
        b->addPort(a.slavePath(), "", "Acme");
        b->addPort(c.slavePath(), "", "Acme");
        b->search.start();
        QTRY_VERIFY(b->creator.probes().size() >= 2);
        QCOMPARE(b->search.runningPorts(), 2);
        b.reset();  // must neither hang nor crash, nor leave a thread running
        QTest::qWait(TestSupport::scaledMs(50));
    }

    void endToEndGaugeAndStandAtTheirOwnRates()
    {
        PtyPair gaugePty;
        PtyPair standPty;
        TestSupport::RateGatedEndpoint at9600(gaugePty, 9600);
        TestSupport::RateGatedEndpoint at115200(standPty, 115200);
        TestSupport::SimulatedForceGauge gauge(at9600);
        TestSupport::SimulatedStand stand(at115200);
        // As with the real pauses, a found device is kept waiting longer than
        // a silent one takes to fail, so the gauge port reaches 9600 while
        // the stand port is still busy.
        SearchBench b(pauses(20, 600));
        b.filter.rates = {115200, 9600};
        b.addPort(gaugePty.slavePath(), "", "Acme");
        b.addPort(standPty.slavePath(), "", "FTDI");
        // What each device had heard when the first port finished.
        int gaugeLines = -1;
        int standLines = -1;
        QObject::connect(&b.search, &COMSearch::deviceFound, [&] {
            if (gaugeLines < 0) {
                gaugeLines = gauge.receivedLines().size();
                standLines = stand.receivedLines().size();
            }
        });
        QVERIFY(b.run(TestSupport::scaledMs(30000)));
        QStringList records;
        for (const DeviceConnectionInfo& found : qAsConst(b.found))
            records << QStringLiteral("%1 type %2").arg(found.connection.toString()).arg(found.deviceTypeId);
        records.sort();
        QStringList expected{portName(gaugePty) + " (Acme,9600) type 1",
                             portName(standPty) + " (FTDI,115200) type 0"};
        expected.sort();
        QCOMPARE(records, expected);
        // Both ports were probed at once: each device heard its first line
        // before either port had finished.
        QVERIFY(gaugeLines > 0);
        QVERIFY(standLines > 0);
        QCOMPARE(b.creator.threadCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCOMSearch)
#include "tst_comsearch.moc"
