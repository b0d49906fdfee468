#include "tests/app/shell/context/ProgramRoots.h"
#include "tests/app/shell/context/ReleaseFixtures.h"

#include "app/communication/firmware/StandFirmwareUploader.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/communication/tasks/CommunicationRequest.h"
#include "app/measurement/gauge/tab/CTabForcemeter.h"
#include "app/shell/handlers/GuiTabsEnabler.h"
#include "app/stand/config/CTabStandConfig.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/tab/TabSearching.h"
#include "common/shell/close/IClose.h"
#include "common/shell/notices/ConnectionState.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/terminal/TabTerminal.h"
#include "common/shell/translation/IAppRetranlator.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PtyPair.h"
#include "tests/support/QtWarningTrap.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/PtyBaudRate.h"
#include "tests/support/device/ScaledDeviceTimings.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using namespace Common::Communication;

namespace {

constexpr int kStandId = 0;
constexpr int kGaugeId = 1;
const int kWaitMs = TestSupport::scaledMs(8000);

using namespace ReleaseFixtures;

bool pageEnabled(const Common::AbstractGuiTab* tab)
{
    return tab->menuAction()->isEnabled() && tab->tabButton()->isEnabled();
}

// A stand the search found and connected, a force gauge found beside it.
struct ConnectedStand
{
    explicit ConnectedStand(const Ryn::DeviceContext::Timings& timings)
        : stand(pty), gauge(gaugePty), roots(timings), search(roots.common->searchContext())
    {
        standPort = foundDevice(search, pty.slavePath(), kStandId);
        gaugePort = foundDevice(search, gaugePty.slavePath(), kGaugeId);
    }

    bool connect()
    {
        return search.connectTo(standPort, kStandId) && QTest::qWaitFor([this] {
                   return roots.program->connectedDeviceType().type() == 1;
               }, kWaitMs);
    }

    // The user lets the stand go: "switch" picks the gauge, else Disconnect.
    bool release(const QString& how, int waitMs)
    {
        if (how == QLatin1String("switch"))
            return search.connectTo(gaugePort, kGaugeId) && QTest::qWaitFor([this] {
                       return roots.program->connectedDeviceType().type() == 0;
                   }, waitMs);
        search.disconnectDevice();
        return QTest::qWaitFor(
            [this] { return !search.isConnected() && !search.isConnectionInProgress(); }, waitMs);
    }

    // Before the program's queued signals carry the stand's types.
    const bool typesRegistered = (Ryn::Communication::Stand::registerStandProtocolMetaTypes(), true);
    TestSupport::PtyPair pty;
    TestSupport::SimulatedStand stand;
    TestSupport::PtyPair gaugePty;
    TestSupport::SimulatedForceGauge gauge;
    ProgramRoots roots;
    SearchContext& search;
    ConnectionInfo standPort;
    ConnectionInfo gaugePort;
};

} // namespace

class TestProgramContext : public QObject
{
    Q_OBJECT

private:
    TestSupport::QtWarningTrap m_trap;

private slots:
    void init() { TestSupport::QtWarningTrap::warnings().clear(); }
    void cleanup() { QCOMPARE(TestSupport::QtWarningTrap::warnings(), QStringList()); }

    void rootsBuildWireAndTearDown();
    void connectionEventsReachPagesAndButtons_data();
    void connectionEventsReachPagesAndButtons();
    void closeWaitsForTheDisconnection();
    void closeOrDisconnectStopsTheDevice_data();
    void closeOrDisconnectStopsTheDevice();
    void gaugePageSpeaksFromTheConnectionOn();
    void unansweredOpeningStopIsToldOnce();
    void samplesOfAGaugeFoundStreamingAreTold();
    void stopKeyReachesTheStandBehindAMessageBox();
    void unconfirmedReleaseStopIsTold_data();
    void unconfirmedReleaseStopIsTold();
    void releaseDuringAFirmwareTransfer_data();
    void releaseDuringAFirmwareTransfer();
    void csvWarningFollowsTheLanguage();
    void lostStandLinkWarnsWhileTheCrossheadMayMove_data();
    void lostStandLinkWarnsWhileTheCrossheadMayMove();
};

void TestProgramContext::rootsBuildWireAndTearDown()
{
    ProgramRoots roots;
    Common::ProgramContextCommon& common = *roots.common;
    QVERIFY(common.communicationThread().isRunning());

    const QList<Common::AbstractGuiTab*> pages = roots.program->tabs();
    // Search, stand view, stand configuration, force gauge, terminal, settings.
    QCOMPARE(pages.size(), 6);
    QCOMPARE(pages.at(0), common.searchTab());
    QCOMPARE(pages.at(1), roots.program->standViewTab());
    QCOMPARE(pages.at(2), roots.program->standConfigTab());
    QCOMPARE(pages.at(3), roots.program->forceGaugeTab());
    QCOMPARE(pages.at(4), common.terminalTab());
    QCOMPARE(pages.at(5), roots.program->appConfigTab());
    for (Common::AbstractGuiTab* page : pages)
        QVERIFY(!page->parent());

    auto* coder = static_cast<Encoding::MultiCoder*>(common.commonDeps().defaultCoder());
    QVERIFY(coder);
    QCOMPARE(coder->currentCoder(), int(Encoding::MultiCoder::Device));
    QCOMPARE(common.commonDeps().codersManager().coder(0), coder);
    QCOMPARE(roots.depsContext.baudRateSettings().offeredBaudRates(),
             QVector<int>({4800, 9600, 19200, 38400, 57600, 115200}));

    // A box asked for before the window exists has no parent.
    roots.commonBoxes.nothingToSaveMessage().showNothingToSave();
    QCOMPARE(roots.boxes.size(), 1);
    QCOMPARE(roots.commonBoxes.messageBoxHandler().parent(), nullptr);
    QWidget window;
    common.setMainWindow(&window);
    QCOMPARE(roots.commonBoxes.messageBoxHandler().parent(), &window);

    // The status bar: nothing before it is prepared, then the state so far.
    common.connectionStateDispatcher().connecting(DeviceConnectionInfo());
    QStatusBar bar;
    common.statusBarPreparator().prepare(&bar);
    QCOMPARE(common.statusBar().label(Common::StatusBarHandler::StateLabel)->text(),
             QStringLiteral("CONNECTING"));

    // Nothing runs: a close goes through at once and the window stays enabled.
    QStringList calls;
    QVERIFY(roots.program->tryClose(std::make_unique<RecordedClose>(calls)));
    QVERIFY(calls.isEmpty());
    // The pages the window never took go with the contexts.
}

void TestProgramContext::connectionEventsReachPagesAndButtons_data()
{
    QTest::addColumn<int>("event");   // 0 connected, 1 could not connect, 2 disconnected
    QTest::addColumn<int>("typeId");  // the search's device type
    QTest::addColumn<int>("connectedType");
    QTest::addColumn<bool>("configPage");
    QTest::addColumn<bool>("gaugePage");
    QTest::addColumn<bool>("standButtons");
    QTest::addColumn<QString>("state");
    QTest::newRow("stand connected") << 0 << kStandId << 1 << true << false << true << "CONNECTED";
    QTest::newRow("gauge connected") << 0 << kGaugeId << 0 << false << true << false << "CONNECTED";
    QTest::newRow("unknown connected") << 0 << 7 << 2 << true << true << true << "CONNECTED";
    QTest::newRow("failed attempt") << 1 << kGaugeId << 0 << false << true << true << "DISCONNECTED";
    QTest::newRow("disconnected") << 2 << kGaugeId << 2 << true << true << true << "DISCONNECTED";
}

void TestProgramContext::connectionEventsReachPagesAndButtons()
{
    QFETCH(int, event);
    QFETCH(int, typeId);
    ProgramRoots roots;
    Common::ProgramContextCommon& common = *roots.common;
    Ryn::ProgramContext& program = *roots.program;
    QStatusBar bar;
    common.statusBarPreparator().prepare(&bar);
    QSignalSpy buttons(&program.mainWindowController(),
                       &Ryn::AbstractMainWindowController::setStandButtonsEnabled);

    // Start from a gauge connected, so each event shows what it changes.
    DeviceConnectionInfo gauge;
    gauge.connection = ConnectionInfo(SerialConnectionInfo(QStringLiteral("ttyUSB0"), 115200));
    gauge.deviceTypeId = kGaugeId;
    gauge.device.model = QStringLiteral("<b>FG-500</b>");
    common.connectionStateDispatcher().connected(gauge);
    QCOMPARE(program.connectedDeviceType().type(), 0);
    QCOMPARE(program.deviceContext().forcemeterController().baudRate(), 115200);
    // Text from the device stays plain text.
    QLabel* model = common.statusBar().label(Common::StatusBarHandler::ModelLabel);
    QCOMPARE(model->text(), QStringLiteral("<b>FG-500</b>"));
    QCOMPARE(model->textFormat(), Qt::PlainText);

    DeviceConnectionInfo info;
    info.connection = ConnectionInfo(SerialConnectionInfo(QStringLiteral("ttyUSB1")));
    info.deviceTypeId = typeId;
    buttons.clear();
    if (event == 0)
        common.connectionStateDispatcher().connected(info);
    else if (event == 1)
        common.connectionStateDispatcher().couldNotConnect(info);
    else
        common.connectionStateDispatcher().disconnected(info, 2);

    QTEST(program.connectedDeviceType().type(), "connectedType");
    QTEST(pageEnabled(program.standConfigTab()), "configPage");
    QTEST(pageEnabled(program.standViewTab()), "configPage");
    QTEST(pageEnabled(program.forceGaugeTab()), "gaugePage");
    QVERIFY(pageEnabled(common.searchTab()));
    QCOMPARE(buttons.size(), 1);
    QTEST(buttons.first().first().toBool(), "standButtons");
    QTEST(common.statusBar().label(Common::StatusBarHandler::StateLabel)->text(), "state");
    QVERIFY(pageEnabled(common.terminalTab()));
    // Every event but the attempt's start shows a notice, in order, later.
    QTRY_COMPARE_WITH_TIMEOUT(roots.notices.size(), 2, kWaitMs);
}

void TestProgramContext::closeWaitsForTheDisconnection()
{
    TestSupport::PtyPair pty;
    TestSupport::SimulatedForceGauge gauge(pty);
    ProgramRoots roots;
    Common::ProgramContextCommon& common = *roots.common;
    SearchContext& search = common.searchContext();
    DeviceConnectionInfo record;
    record.connection = ConnectionInfo(SerialConnectionInfo(pty.slavePath()));
    record.deviceTypeId = kGaugeId;
    search.resultStorage().addItem(record);

    QVERIFY(search.connectTo(record.connection, kGaugeId));
    QTRY_VERIFY_WITH_TIMEOUT(roots.program->connectedDeviceType().type() == 0, kWaitMs);
    QVERIFY(search.isConnected());

    QStringList calls;
    QVERIFY(!roots.program->tryClose(std::make_unique<RecordedClose>(calls)));
    QCOMPARE(calls, QStringList({"disable"}));
    // A second request while the first waits is refused and dropped.
    QStringList second;
    QVERIFY(!roots.program->tryClose(std::make_unique<RecordedClose>(second)));
    QVERIFY(second.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(calls, QStringList({"disable", "close"}), kWaitMs);
    QVERIFY(!search.isConnected());
    QCOMPARE(roots.program->connectedDeviceType().type(), 2);
    // The window closes again through the same path: now at once.
    QVERIFY(roots.program->tryClose(std::make_unique<RecordedClose>(second)));
    // The disconnection made by closing shows no notice.
    QTRY_COMPARE_WITH_TIMEOUT(roots.notices.size(), 1, kWaitMs);
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(roots.notices.size(), 1);
    QVERIFY(roots.notices.first().startsWith(QStringLiteral("Connected to:")));
}

void TestProgramContext::gaugePageSpeaksFromTheConnectionOn()
{
    TestSupport::PtyPair pty;
    TestSupport::SimulatedForceGauge gauge(pty);
    ProgramRoots roots;
    Common::ProgramContextCommon& common = *roots.common;
    QStatusBar bar;
    common.statusBarPreparator().prepare(&bar);
    QLabel* stateText = common.statusBar().label(Common::StatusBarHandler::FreeTextLabel);
    QAbstractButton* start = roots.program->forceGaugeTab()->iconActions().at(0)->button();

    // Start with no gauge says why nothing happens.
    start->click();
    QCOMPARE(roots.boxes, QStringList({"No force gauge is connected!"}));

    DeviceConnectionInfo record;
    record.connection = ConnectionInfo(SerialConnectionInfo(pty.slavePath()));
    record.deviceTypeId = kGaugeId;
    common.searchContext().resultStorage().addItem(record);
    QVERIFY(common.searchContext().connectTo(record.connection, kGaugeId));
    QTRY_VERIFY_WITH_TIMEOUT(roots.program->connectedDeviceType().type() == 0, kWaitMs);
    // The gauge's state shows from the connection on, before any Start.
    QTRY_COMPARE_WITH_TIMEOUT(stateText->text(), QStringLiteral("Ready"), kWaitMs);
    QCOMPARE(roots.boxes.size(), 1);
}

// A gauge found streaming at connection is stopped first; the samples that
// came meanwhile belong to no run, and the user hears how many were not kept.
void TestProgramContext::samplesOfAGaugeFoundStreamingAreTold()
{
    ConnectedStand f(ProgramRoots::deviceTimings());
    f.gauge.streamUnasked();
    // The first stop goes unheeded: samples flow until the second.
    f.gauge.mute("Se0", 1);
    QVERIFY(f.search.connectTo(f.gaugePort, kGaugeId));
    // On failure: the notices tell a connection refused from one that never
    // ended, the boxes and what the gauge received (ms: line) tell how far
    // the opening came.
    const auto story = [&f] {
        QStringList received;
        for (const auto& line : f.gauge.receivedLines())
            received << QStringLiteral("%1: %2").arg(line.atMs).arg(QString::fromLatin1(line.data));
        return QStringList{f.roots.notices.join(QLatin1String(" | ")),
                           f.roots.boxes.join(QLatin1String(" | ")), received.join(QLatin1String(", "))}
            .join(QLatin1String(" || "));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(f.roots.program->connectedDeviceType().type() == 0,
                              qPrintable(story()), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.roots.boxes.size(), 1, kWaitMs);
    const QRegularExpression told(QStringLiteral(
        "^The force gauge was already sending data when it was connected\\. Samples received "
        "before it stopped belong to no measurement and were not kept: ([1-9][0-9]*)\\.$"));
    QVERIFY2(told.match(f.roots.boxes.first()).hasMatch(), qPrintable(f.roots.boxes.first()));
    QCOMPARE(f.roots.program->deviceContext().forcemeterController().state(),
             Ryn::HLForcemeterController::Ready);
    QVERIFY(!f.gauge.isStreaming());
}

// A stand whose opening stop goes unanswered through all its resends may
// still move: the user hears it once, and the stand is connected all the same.
namespace {

// Every line the stand heard, keep-alive echoes too, with its time.
QString wholeWire(const TestSupport::SimulatedStand& stand)
{
    QStringList lines;
    for (const auto& line : stand.receivedLines())
        lines << QStringLiteral("%1: %2").arg(line.atMs).arg(QString::fromLatin1(line.data));
    return lines.join(QStringLiteral(", "));
}

} // namespace

void TestProgramContext::unansweredOpeningStopIsToldOnce()
{
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
    TestSupport::PtyPair pty;
    TestSupport::SimulatedStand simulated(pty);
    // The resends of every stand request, after a reply time shorter than
    // the program's two seconds.
    const int sends = Common::Communication::CommandEngine::kDefaultResends + 1;
    for (int i = 0; i < sends; ++i)
        simulated.replaceNext("Stop()", TestSupport::LineDeviceSimulator::Reply::none());
    Ryn::DeviceContext::Timings timings = TestSupport::scaledDeviceTimings();
    timings.stand.replyTimeoutMs = TestSupport::scaledMs(250);
    ProgramRoots roots(timings);
    SearchContext& search = roots.common->searchContext();
    DeviceConnectionInfo record;
    record.connection = ConnectionInfo(SerialConnectionInfo(pty.slavePath()));
    record.deviceTypeId = kStandId;
    search.resultStorage().addItem(record);
    QVERIFY(search.connectTo(record.connection, kStandId));

    const int wait = sends * *timings.stand.replyTimeoutMs + kWaitMs;
    QTRY_VERIFY_WITH_TIMEOUT(roots.program->connectedDeviceType().type() == 1, wait);
    QCOMPARE(roots.program->deviceContext().standController().state(),
             Ryn::Stand::HLStandController::Ready);
    const QString told = QStringLiteral("The stand did not confirm that it stopped.");
    // On failure the wire and the state tell which way the stop ended.
    const bool toldOnce = QTest::qWaitFor([&] { return roots.boxes == QStringList({told}); }, kWaitMs);
    QVERIFY2(toldOnce, qPrintable(QStringLiteral("boxes: %1; \"%2\"; wire: %3")
                                      .arg(roots.boxes.join(QStringLiteral(" | ")),
                                           roots.program->deviceContext().standController().stateTextNow(),
                                           wholeWire(simulated))));
    const QByteArrayList lines = withoutKeepAlive(simulated);
    QByteArrayList expected;
    for (int i = 0; i < sends; ++i)
        expected << "Stop()";
    // The stream's end's first "OK" may be the unanswered stop's late answer,
    // which is still owed for a reply time: it goes out again.
    expected << "StopSending()" << "StopSending()" << "GetInfo()";
    QCOMPARE(lines, expected);
}

void TestProgramContext::unconfirmedReleaseStopIsTold_data()
{
    QTest::addColumn<QByteArray>("answer");  // to every Stop(); empty: none at all
    QTest::addColumn<QString>("release");    // another device picked, or Disconnect
    QTest::addColumn<QStringList>("told");
    const QString told = QStringLiteral("The stand did not confirm that it stopped.");
    const QString details = QStringLiteral("<br><br>Error details:<br>");
    const QString e2 = told + details + "<tt>E2 (Wrong parameter)</tt><br>"
        + "One of parameters in a command sent to stand has wrong value.";
    const QString e7 =
        told + details + "<tt>E7 (No active profile)</tt><br>No profile was set as active.";
    // Asked, not only told: the roots answer Yes, and the stand goes.
    const QString asked = QStringLiteral(
        "<br><br>Its crosshead may still be moving, and once it is disconnected the program can "
        "no longer stop it.<br>Disconnect anyway? Choose No to stay connected and stop it again.");
    for (const QString& release : {QStringLiteral("switch"), QStringLiteral("disconnect")}) {
        const QByteArray at = release.toLatin1();
        QTest::newRow(at + ", stop confirmed") << QByteArray("OK") << release << QStringList();
        QTest::newRow(at + ", no answer") << QByteArray() << release << QStringList{told + asked};
        QTest::newRow(at + ", E2") << QByteArray("E2 (Wrong parameter)") << release
                                   << QStringList{e2 + asked};
        QTest::newRow(at + ", E7") << QByteArray("E7 (No active profile)") << release
                                   << QStringList{e7 + asked};
    }
}

// A release's stop that the stand refuses leaves it as free to move as one
// never answered: the user hears of either, with the stand's own answer,
// and decides whether it goes.
void TestProgramContext::unconfirmedReleaseStopIsTold()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, release);
    QFETCH(QStringList, told);
    Ryn::DeviceContext::Timings timings = TestSupport::scaledDeviceTimings();
    timings.stand.replyTimeoutMs = TestSupport::scaledMs(250);
    ConnectedStand f(timings);
    TestSupport::SimulatedStand& simulated = f.stand;
    QVERIFY(f.connect());

    // Silence is resent by the engine, a wrong-parameter refusal asked again.
    const bool confirmed = answer == "OK";
    const int sends = confirmed              ? 1
        : answer.isEmpty()                   ? Common::Communication::CommandEngine::kDefaultResends + 1
        : answer.startsWith("E2")            ? Ryn::CommunicationRequest::kDefaultMaxAttempts + 1
                                             : 1;
    for (int i = 0; !confirmed && i < sends; ++i)
        simulated.replaceNext("Stop()", answer.isEmpty()
                                            ? TestSupport::LineDeviceSimulator::Reply::none()
                                            : TestSupport::LineDeviceSimulator::Reply::lines({answer}));
    simulated.clearReceived();
    QVERIFY(f.release(release, sends * *timings.stand.replyTimeoutMs + kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(f.roots.boxes, told, kWaitMs);
    const QByteArrayList lines = withoutKeepAlive(simulated);
    QByteArrayList expected;
    for (int i = 0; i < sends; ++i)
        expected << "Stop()";
    expected << "StopSending()";
    // After silence the stream's end's first "OK" may be the stop's late
    // answer, still owed for a reply time: it goes out again.
    if (answer.isEmpty())
        expected << "StopSending()";
    QCOMPARE(lines, expected);
}

void TestProgramContext::releaseDuringAFirmwareTransfer_data()
{
    QTest::addColumn<QString>("release");
    QTest::newRow("another device picked") << QStringLiteral("switch");
    QTest::newRow("Disconnect") << QStringLiteral("disconnect");
}

// The stand's transfer holds the link while it waits for the user to start
// the update on the stand, and the link goes with it: a release then neither
// waits out the user's time nor lets the stop it could not send pass unsaid.
void TestProgramContext::releaseDuringAFirmwareTransfer()
{
    QFETCH(QString, release);
    Ryn::DeviceContext::Timings timings = ProgramRoots::deviceTimings();
    // Longer than any wait of this test: the user never starts the update.
    timings.stand.firmware.standSignMs = TestSupport::scaledMs(60000);
    ConnectedStand f(timings);
    TestSupport::SimulatedStand& simulated = f.stand;
    QVERIFY(f.connect());
    Ryn::Stand::HLStandController& stand = f.roots.program->deviceContext().standController();
    QTRY_VERIFY_WITH_TIMEOUT(stand.state() == Ryn::Stand::HLStandController::Ready, kWaitMs);
    QTRY_VERIFY(!simulated.isSending());
    simulated.clearReceived();
    QVERIFY(stand.upload(QByteArray(1500, 'F'), nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(TestSupport::ptyBaudRate(f.pty.slavePath()),
                              Ryn::Communication::StandFirmwareUploader::kUploadBaudRate, kWaitMs);
    QCOMPARE(withoutKeepAlive(simulated), (QByteArrayList{"Stop()", "StopSending()"}));
    simulated.clearReceived();

    QVERIFY(f.release(release, kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(f.roots.boxes,
                              QStringList{"The stand did not confirm that it stopped.<br><br>Error "
                                          "details:<br>Command was not sent!"},
                              kWaitMs);
    QCOMPARE(stand.state(), Ryn::Stand::HLStandController::None);
    QCOMPARE(withoutKeepAlive(simulated), QByteArrayList());
}

void TestProgramContext::csvWarningFollowsTheLanguage()
{
    ProgramRoots roots;
    // Comma as both separators: the settings page warns.
    QSettings().setValue(QStringLiteral("CsvSettings/ColumnSeparator"), QStringLiteral("Comma"));
    QSettings().setValue(QStringLiteral("CsvSettings/DecimalSeparator"), QStringLiteral("Comma"));
    roots.program->loadSettings();
    auto* warning = roots.program->appConfigTab()->findChild<QLabel*>(QStringLiteral("labelCsvMessage"));
    QVERIFY(warning);
    QVERIFY(warning->text().startsWith(QLatin1String("Column separator and decimal separators")));

    Common::IAppRetranlator& language = roots.common->appRetranslator();
    QVERIFY(language.setLanguage(QLocale::Polish));
    QVERIFY2(warning->text().startsWith(QStringLiteral("Separator kolumn i separator dziesiętny")),
             qPrintable(warning->text()));
    QVERIFY(language.setLanguage(QLocale::English));
    QVERIFY(warning->text().startsWith(QLatin1String("Column separator and decimal separators")));
}

void TestProgramContext::closeOrDisconnectStopsTheDevice_data()
{
    QTest::addColumn<QString>("activity");
    // How the program lets the device go: the window closed, Disconnect, a
    // new search confirmed, or another found device double-clicked.
    QTest::addColumn<QString>("release");
    QTest::addColumn<QByteArrayList>("lastLines");
    const QByteArrayList standStop{"Stop()", "StopSending()"};
    QTest::newRow("close during a program run") << "program" << "close" << standStop;
    QTest::newRow("disconnect during a program run") << "program" << "disconnect" << standStop;
    QTest::newRow("close in manual mode") << "manual" << "close" << standStop;
    // The stand has no state to ask for: one at rest is stopped as well, and
    // a target set in manual mode runs on after the page stopped listening.
    QTest::newRow("close, stand at rest") << "rest" << "close" << standStop;
    QTest::newRow("disconnect, manual target still running")
        << "manual left" << "disconnect" << standStop;
    QTest::newRow("disconnect, gauge streaming") << "gauge" << "disconnect" << QByteArrayList{"Se0"};
    QTest::newRow("search, moving to a far target") << "manual target" << "search" << standStop;
    QTest::newRow("search, gauge streaming") << "gauge" << "search" << QByteArrayList{"Se0"};
    QTest::newRow("another device, moving to a far target")
        << "manual target" << "switch" << standStop;
}

// What reaches the device between the user's request and the end of its link.
void TestProgramContext::closeOrDisconnectStopsTheDevice()
{
    QFETCH(QString, activity);
    QFETCH(QString, release);
    QFETCH(QByteArrayList, lastLines);
    // As the entry function does: stand values cross to the communication thread.
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
    const bool gauge = activity == QLatin1String("gauge");
    TestSupport::PtyPair pty;
    std::unique_ptr<TestSupport::LineDeviceSimulator> device;
    if (gauge) {
        auto meter = std::make_unique<TestSupport::SimulatedForceGauge>(pty);
        meter->setIntervalReply("FAST");
        meter->setSamples({"1.5", "2.5"}, 10);
        device = std::move(meter);
    } else {
        auto stand = std::make_unique<TestSupport::SimulatedStand>(pty);
        stand->storeProfile('P', 1, "p1,M,1,2,3,4,D,N");
        stand->setRunLength(100000);
        device = std::move(stand);
    }
    // The device a double click switches to.
    TestSupport::PtyPair otherPty;
    TestSupport::SimulatedForceGauge other(otherPty);
    ProgramRoots roots;
    SearchContext& search = roots.common->searchContext();
    Common::TabSearching& searchTab = *roots.common->searchTab();
    Ryn::DeviceContext& devices = roots.program->deviceContext();
    Ryn::Stand::HLStandController& stand = devices.standController();
    Ryn::HLForcemeterController& meter = devices.forcemeterController();
    DeviceConnectionInfo record;
    record.connection = ConnectionInfo(SerialConnectionInfo(pty.slavePath()));
    record.deviceTypeId = gauge ? kGaugeId : kStandId;
    search.resultStorage().addItem(record);
    DeviceConnectionInfo otherRecord;
    otherRecord.connection = ConnectionInfo(SerialConnectionInfo(otherPty.slavePath()));
    otherRecord.deviceTypeId = kGaugeId;
    search.resultStorage().addItem(otherRecord);
    QVERIFY(search.connectTo(record.connection, record.deviceTypeId));
    // Connected as the shell sees it: the identity read is over.
    QTRY_VERIFY_WITH_TIMEOUT(roots.program->connectedDeviceType().type() == (gauge ? 0 : 1),
                             kWaitMs);
    if (!gauge)
        QTRY_COMPARE_WITH_TIMEOUT(stand.state(), Ryn::Stand::HLStandController::Ready, kWaitMs);

    if (activity == QLatin1String("program")) {
        stand.start(App::Peak, 0, 20);
        QTRY_VERIFY_WITH_TIMEOUT(stand.runState() == Ryn::Stand::HLStandController::Running, kWaitMs);
    } else if (activity.startsWith(QLatin1String("manual"))) {
        stand.startManual(20);
        QTRY_VERIFY_WITH_TIMEOUT(
            stand.transmissionState() == Ryn::Stand::HLStandController::Listening, kWaitMs);
        if (activity != QLatin1String("manual"))
            stand.setPositionAndSpeed(490, 300);
        if (activity == QLatin1String("manual left")) {
            stand.stopManual();
            QTRY_COMPARE_WITH_TIMEOUT(stand.state(), Ryn::Stand::HLStandController::Ready, kWaitMs);
        }
        if (activity == QLatin1String("manual target")) {
            const auto targetSent = [&device] {
                const auto received = device->receivedLines();
                return std::any_of(received.cbegin(), received.cend(), [](const auto& line) {
                    return line.data == "SetPosition(490,300)";
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(targetSent(), kWaitMs);
        }
    } else if (gauge) {
        roots.program->forceGaugeTab()->iconActions().at(0)->button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(meter.state()), int(Ryn::HLForcemeterController::Running),
                                  kWaitMs);
    }
    device->clearReceived();
    // What the device got until the program heard its link was gone; a new
    // search may talk to the port again afterwards.
    QByteArrayList lines;
    bool gone = false;
    QObject::connect(&search, &SearchContext::disconnectedFromIdx, &search, [&] {
        if (gone)
            return;
        gone = true;
        for (const auto& received : device->receivedLines())
            if (!received.data.startsWith("GetEcho"))  // the stand's keep-alive
                lines << received.data;
    });
    // A search that finds nothing says so in a dialog.
    QTimer noDeviceCloser;
    QObject::connect(&noDeviceCloser, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    noDeviceCloser.start(10);

    if (release == QLatin1String("close")) {
        QStringList calls;
        QVERIFY(!roots.program->tryClose(std::make_unique<RecordedClose>(calls)));
        QTRY_COMPARE_WITH_TIMEOUT(calls, QStringList({"disable", "close"}), kWaitMs);
    } else if (release == QLatin1String("disconnect")) {
        search.disconnectDevice();
        QTRY_VERIFY_WITH_TIMEOUT(!search.isConnected() && !search.isConnectionInProgress(), kWaitMs);
    } else if (release == QLatin1String("search")) {
        searchTab.form().searchButton->click();
        QCOMPARE(roots.boxes.filter(QStringLiteral("New search will cause disconnection")).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!search.isSearching() && !search.isConnectionInProgress(), kWaitMs);
        QVERIFY(!search.isConnected());
    } else {
        searchTab.show();
        QTableView* view = searchTab.form().tableView;
        const QPoint at = view->visualRect(view->model()->index(1, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY_WITH_TIMEOUT(roots.program->connectedDeviceType().type() == 0, kWaitMs);
        QVERIFY(search.isConnected());
        searchTab.hide();
    }
    QVERIFY(gone);
    QCOMPARE(lines.join(' '), lastLines.join(' '));
}

// The program as built by its roots takes the stop key in any window.
void TestProgramContext::stopKeyReachesTheStandBehindAMessageBox()
{
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
    TestSupport::PtyPair pty;
    TestSupport::SimulatedStand simulated(pty);
    ProgramRoots roots;
    SearchContext& search = roots.common->searchContext();
    DeviceConnectionInfo record;
    record.connection = ConnectionInfo(SerialConnectionInfo(pty.slavePath()));
    record.deviceTypeId = kStandId;
    search.resultStorage().addItem(record);
    QVERIFY(search.connectTo(record.connection, record.deviceTypeId));
    Ryn::Stand::HLStandController& stand = roots.program->deviceContext().standController();
    QTRY_COMPARE_WITH_TIMEOUT(stand.state(), Ryn::Stand::HLStandController::Ready, kWaitMs);
    simulated.clearReceived();

    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                    QStringLiteral("Request to stop stand failed!"), QMessageBox::Ok);
    bool stopped = false;
    whenModal([&](QWidget* modal) {
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_F12);
        stopped = QTest::qWaitFor([&] { return simulated.count("Stop()") > 0; }, kWaitMs);
        box.done(0);
    });
    box.exec();
    QVERIFY(stopped);
    search.disconnectDevice();
    QTRY_VERIFY_WITH_TIMEOUT(!search.isConnected() && !search.isConnectionInProgress(), kWaitMs);
}

void TestProgramContext::lostStandLinkWarnsWhileTheCrossheadMayMove_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<bool>("warns");
    QTest::newRow("program run") << "program" << true;
    QTest::newRow("manual target on its way") << "manual target" << true;
    QTest::newRow("at rest: the plain notice") << "rest" << false;
}

// The stand's cable is pulled (the pty's device side closes): the port says
// so at once, and the notice says whether the crosshead may still be moving.
void TestProgramContext::lostStandLinkWarnsWhileTheCrossheadMayMove()
{
    QFETCH(QString, activity);
    QFETCH(bool, warns);
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
    TestSupport::PtyPair pty;
    TestSupport::SimulatedStand simulated(pty);
    simulated.storeProfile('P', 1, "p1,M,1,2,3,4,D,N");
    simulated.setRunLength(100000);
    Ryn::DeviceContext::Timings timings = ProgramRoots::deviceTimings();
    // Far beyond the bound below: the keep-alive cannot be what notices.
    const int noticeBoundMs = TestSupport::scaledMs(3000);
    timings.stand.echoSilenceMs = 20 * noticeBoundMs;
    ProgramRoots roots(timings);
    SearchContext& search = roots.common->searchContext();
    Ryn::Stand::HLStandController& stand = roots.program->deviceContext().standController();
    DeviceConnectionInfo record;
    record.connection = ConnectionInfo(SerialConnectionInfo(pty.slavePath()));
    record.deviceTypeId = kStandId;
    search.resultStorage().addItem(record);
    QVERIFY(search.connectTo(record.connection, kStandId));
    QTRY_COMPARE_WITH_TIMEOUT(stand.state(), Ryn::Stand::HLStandController::Ready, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(roots.notices.size(), 1, kWaitMs);

    if (activity == QLatin1String("program")) {
        stand.start(App::Peak, 0, 20);
        QTRY_VERIFY_WITH_TIMEOUT(stand.runState() == Ryn::Stand::HLStandController::Running, kWaitMs);
    } else if (activity == QLatin1String("manual target")) {
        stand.startManual(20);
        QTRY_VERIFY_WITH_TIMEOUT(
            stand.transmissionState() == Ryn::Stand::HLStandController::Listening, kWaitMs);
        stand.setPositionAndSpeed(490, 300);
        QTRY_VERIFY_WITH_TIMEOUT(simulated.count("SetPosition(490,300)") == 1, kWaitMs);
    }
    QElapsedTimer sincePull;
    sincePull.start();
    pty.unplug();
    // On failure: whether the link was let go, the state the page shows,
    // the boxes and the whole wire with its times.
    const bool noticed = QTest::qWaitFor([&] { return roots.notices.size() == 2; }, kWaitMs);
    QVERIFY2(noticed, qPrintable(QStringLiteral("notices: %1; connected %2, connecting %3; \"%4\"; "
                                                "boxes: %5; wire: %6")
                                     .arg(roots.notices.join(QStringLiteral(" | ")))
                                     .arg(search.isConnected())
                                     .arg(search.isConnectionInProgress())
                                     .arg(stand.stateTextNow(), roots.boxes.join(QStringLiteral(" | ")),
                                          wholeWire(simulated))));
    const qint64 noticeAfterMs = sincePull.elapsed();

    QVERIFY2(noticeAfterMs < noticeBoundMs, qPrintable(QString::number(noticeAfterMs)));
    const QString header = warns
        ? QStringLiteral("Connection to the stand lost: its crosshead may still be moving, and "
                         "the program can no longer stop it.\nDisconnected from:")
        : QStringLiteral("Communication issues.\nDisconnected from:");
    QCOMPARE(roots.notices.last(), header);
    QCOMPARE(roots.noticeIcons.last(), warns ? QMessageBox::Warning : QMessageBox::Information);
    QCOMPARE(stand.state(), Ryn::Stand::HLStandController::None);
    QVERIFY(!search.isConnected());
}

QTEST_MAIN(TestProgramContext)
#include "tst_programcontext.moc"
