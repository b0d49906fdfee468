/*
 * Runs the assembled communication stack with its own thread and an empty list of serial ports,
 * and checks that a search and a hopeless connect both come to an end. Fixture supplies the
 * objects the stack is built from, and the tests work through the stack's search context. A
 * recorded warning fails the test it occurs in, because cleanup() expects an empty list.
 */
#include "app/search/CommunicationDepsContext.h"
#include "common/communication/records/IConnectionStateChangeDispatcher.h"
#include "common/communication/records/INetworkSettingsChangeNotifiable.h"
#include "common/communication/stack/CommunicationStack.h"
#include "common/modules/TibboBaudChangeInfo.h"
#include "common/search/ISearchModeSettings.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/WarningRecorder.h"
#include "tests/support/search/FixedPortLister.h"

#include <QSignalSpy>
#include <QTest>

using namespace Common::Communication;

namespace {

class Modes : public ISearchModeSettings
{
public:
    bool network() const override { return true; }
    bool serial() const override { return true; }
};

// A single object fills two of the stack's constructor parameters. The notifications are dropped,
// as the tests ask the search context for its state instead.
class Dispatcher : public IConnectionStateChangeDispatcher, public INetworkSettingsChangeNotifiable
{
public:
    void couldNotConnect(const DeviceConnectionInfo&) override {}
    void connected(const DeviceConnectionInfo&) override {}
    void connecting(const DeviceConnectionInfo&) override {}
    void disconnected(const DeviceConnectionInfo&, int) override {}
    void settingsChangeStarted() override {}
    void settingsChangeFinished() override {}
};

struct Fixture
{
    // The stack is declared last so that it is built after the objects passed to it and destroyed
    // before them.
    Ryn::CommunicationDepsContext deps;
    TibboBaudChangeInfo tibbo;
    Modes modes;
    Dispatcher dispatcher;
    TestSupport::FixedPortLister ports;  // no serial port
    CommunicationStack stack{dispatcher, deps.searchUtilsCreatorCreator(), deps.searchInfo(), tibbo,
                             modes, dispatcher, &ports};
};

} // namespace

class TestCommunicationStack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::WarningRecorder::install(); }
    // Clearing before each test keeps one test's warnings from failing the next.
    void init() { TestSupport::WarningRecorder::clear(); }
    void cleanup() { QCOMPARE(TestSupport::WarningRecorder::warnings(), QStringList()); }

    void searchRunsAfterTheDisconnectionThroughTheWiring()
    {
        Fixture f;
        QVERIFY(f.stack.thread().isRunning());
        QVERIFY(f.stack.infoGetters().isEmpty());
        SearchContext& search = f.stack.searchContext();
        // The spy is set up before the search starts so that an early signal is not missed.
        QSignalSpy finished(&search, &SearchContext::searchingFinished);
        QVERIFY(search.startSearching(AddressPort(), {}));
        QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
        QVERIFY(!search.isSearching());
        QVERIFY(!search.isConnectionInProgress());
        QCOMPARE(f.stack.searchContext().resultStorage().count(), 0);
        f.stack.stopThread();
    }

    void connectWithoutTargetFailsAndTeardownNeedsNoStop()
    {
        auto* f = new Fixture;
        SearchContext& search = f->stack.searchContext();
        // True means only that the attempt was accepted; its failure shows later, once the event
        // loop has run.
        QVERIFY(search.connectTo(ConnectionInfo(SerialConnectionInfo("ttyS9")), 0));
        QTRY_VERIFY(!search.isConnectionInProgress());
        QVERIFY(!search.isConnected());
        // Destroyed with its thread still running: stopped there, not aborted.
        delete f;
    }
};

QTEST_GUILESS_MAIN(TestCommunicationStack)
#include "tst_communicationstack.moc"
