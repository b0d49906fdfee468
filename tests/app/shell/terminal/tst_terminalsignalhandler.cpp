/*
 * Checks that terminal commands and connection checks reach the connected device and no other. One
 * test counts writes on recording devices for each connection type, the next compares the default
 * command rows with their menu, and the last runs a terminal tab against a test stand, from a
 * click on a row's button to the log and the echo check. The coder and the message boxes belong to
 * the class, so what they hold carries over from one test to the next unless a test resets it.
 */
#include "app/shell/ConnectedDeviceType.h"
#include "app/shell/terminal/TerminalDependencyCreator.h"
#include "app/shell/terminal/TerminalSignalHandler.h"
#include "common/communication/coders/MultiCoder.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/data/widgets/KivoContextMenu.h"
#include "common/shell/messages/AbstractMessageBoxHandler.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/terminal/KivoCommandWidget.h"
#include "common/shell/terminal/LogModelHandler.h"
#include "common/shell/terminal/TabTerminal.h"
#include "common/shell/terminal/TabTerminalFactory.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ConnectedStandController.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using Ryn::ConnectedDeviceType;

namespace {

// One object serves as all the message boxes the terminal needs. Questions are answered with true
// at once, so no test waits for a user, and only the two terminal notices are recorded.
class Boxes : public Common::AbstractMessageBoxHandler,
              public Common::IMessageBoxesTerminal,
              public Common::IMessageBoxesEncoding
{
public:
    bool show(const Common::MessageBoxRequest&) override { return true; }
    bool ask(const Common::MessageBoxRequest&) override { return true; }
    bool askClearLogs() override { return true; }
    bool askRestoreDefaultCommands() override { return true; }
    void showCommandNotSent() override { calls << "notSent"; }
    // Recorded as the bare index, so a failed encoding can be told from "notSent" in the same
    // list.
    void showCannotEncode(const QString&, int index) override { calls << QString::number(index); }
    QStringList calls;
};

// Records what it is given and reports each send as done, so a "notSent" notice cannot come from a
// failed write here.
class Device : public Common::Communication::ISendString, public Common::Communication::ICheckConnection
{
public:
    bool sendString(const QByteArray& bytes) override
    {
        sent << bytes;
        return true;
    }
    void setConnectionCheck(bool on) override { checks << on; }
    QList<QByteArray> sent;
    QList<bool> checks;
};

} // namespace

class TestTerminalSignalHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void routing_data();
    void routing();
    void applicationRowsAndMenu();
    void standEndToEnd();

private:
    Common::Communication::Encoding::MultiCoder m_coder;
    Boxes m_boxes;
};

void TestTerminalSignalHandler::initTestCase()
{
    // Switched on first, since it affects only the paths asked for afterwards.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    // The coder is shared, and no test here selects another, so this choice holds for the whole
    // run.
    m_coder.setCurrentCoder(Common::Communication::Encoding::MultiCoder::Device);
}

void TestTerminalSignalHandler::routing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("gaugeWrites");
    // Each number of writes stands for the sends as well as for the connection checks, because
    // routing() makes one call of each kind.
    QTest::addColumn<int>("standWrites");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("force gauge") << 0 << 1 << 0 << QStringList{};
    QTest::newRow("stand") << 1 << 0 << 1 << QStringList{};
    // Sending with nothing connected gives one notice, while the connection check is dropped
    // silently: two calls are made, yet only one entry is expected.
    QTest::newRow("none") << 2 << 0 << 0 << QStringList{"notSent"};
}

void TestTerminalSignalHandler::routing()
{
    QFETCH(int, type);
    QFETCH(int, gaugeWrites);
    QFETCH(int, standWrites);
    QFETCH(QStringList, calls);

    Device gauge;
    Device stand;
    ConnectedDeviceType connected;
    connected.setType(type);
    // The boxes outlive a data row, so the notice from one row would otherwise count in the next.
    m_boxes.calls.clear();
    // Each device is passed twice, once for sending and once for connection checks, and the boxes
    // fill two places for the same reason.
    Ryn::TerminalSignalHandler handler({m_coder, m_boxes, m_boxes, gauge, gauge, stand, stand, connected});

    handler.handler().onSendString("SJ\r\n");
    handler.handler().onCheckConnection(true);

    QCOMPARE(gauge.sent.size(), gaugeWrites);
    QCOMPARE(stand.sent.size(), standWrites);
    QCOMPARE(gauge.checks.size(), gaugeWrites);
    QCOMPARE(stand.checks.size(), standWrites);
    QCOMPARE(m_boxes.calls, calls);
}

void TestTerminalSignalHandler::applicationRowsAndMenu()
{
    Ryn::TerminalDependencyCreator creator;
    const QStringList commands = creator.defaultCommands();
    QCOMPARE(commands.size(), 17);
    QCOMPARE(commands.at(13), QStringLiteral("SetSendingConfig(250, fptm)"));
    // The creator hands the menu over to the caller, who has to delete it.
    std::unique_ptr<KivoContextMenu> menu(creator.createContextMenu());
    QCOMPARE(menu->title(), QStringLiteral("List of commands"));
    // The 17 commands and one separator make 18 entries.
    QCOMPARE(menu->actions().size(), 18);
    QVERIFY(menu->actions().at(15)->isSeparator());
    // The separator at 15 shifts what follows by one: entry 16 is command 15, "Se0", and entry 17
    // is command 16, "Se1".
    menu->actions().at(16)->trigger();
    QCOMPARE(menu->selectedText(), QStringLiteral("Se0"));

    Common::MessageBoxesAggregated messages(m_boxes);
    Common::CsvControllerDeps csv(m_boxes);
    Common::FileUtilFactory files(messages);
    Common::LogModelHandler logView(m_coder, csv, files);
    Device device;
    // The common handler is enough here, since nothing is sent in this test.
    Common::TerminalSignalHandler signalHandler(m_coder, device, device, m_boxes, m_boxes);
    std::unique_ptr<Common::TabTerminal> tab(
        Common::createTabTerminal({signalHandler, m_boxes, logView, true}, &creator));
    // One row for each of the 17 commands, plus an empty one at the end. Rows have no separator,
    // so "Se1" sits at 16 here and not at 17 as in the menu.
    QCOMPARE(tab->commandRows().size(), 18);
    QCOMPARE(tab->commandRows().at(0)->commandLine()->text(), QStringLiteral("SetPosition(30,30)"));
    QCOMPARE(tab->commandRows().at(16)->commandLine()->text(), QStringLiteral("Se1"));
    QVERIFY(tab->commandRows().at(17)->commandLine()->text().isEmpty());
    // The tab was created with true as its last setting and starts with the check on;
    // standEndToEnd() passes false and switches it on itself.
    QVERIFY(tab->action(Common::TabTerminal::AutoCheck)->action()->isChecked());
}

void TestTerminalSignalHandler::standEndToEnd()
{
    Ryn::Communication::NStand::Timings timings;
    timings.replyTimeoutMs = TestSupport::scaledMs(150);
    // Kept short so that the 400 ms waits below, before scaling, span four such silences.
    timings.echoSilenceMs = 100;
    TestSupport::ConnectedStandController bench(timings);
    // Set before connecting; this text comes back as the reply to GetForce() and is looked for in
    // the log.
    bench.stand->setForceText("12.5 N");
    QVERIFY(bench.connect());
    auto& controller = bench.controller;
    auto& stand = *bench.stand;
    auto& log = bench.log;

    Device gauge;
    ConnectedDeviceType connected;
    connected.setType(ConnectedDeviceType::Stand);
    // The stand's places get the real controller and the gauge's places a recorder, so a command
    // routed to the wrong side shows up in gauge.sent.
    Ryn::TerminalSignalHandler routing({m_coder, m_boxes, m_boxes, gauge, gauge, controller, controller, connected});
    Common::MessageBoxesAggregated messages(m_boxes);
    Common::CsvControllerDeps csv(m_boxes);
    Common::FileUtilFactory files(messages);
    Common::LogModelHandler logView(m_coder, csv, files, nullptr, 10);
    logView.setLogFetcher(&log);
    Ryn::TerminalDependencyCreator creator;
    std::unique_ptr<Common::TabTerminal> tab(
        Common::createTabTerminal({routing.handler(), m_boxes, logView, false}, &creator));
    // The view has taken in the connection's traffic before it is cleared.
    QTRY_VERIFY_WITH_TIMEOUT(!log.hasData(), TestSupport::scaledMs(3000));
    // With the connection's traffic gone, row 0 must be the command sent below and row 1 its
    // reply.
    logView.clearLogs();
    // Connecting may already have sent lines to the stand, so this count is also the index of the
    // next line it receives.
    const int before = stand.receivedLines().size();

    auto* row = tab->commandRows().at(6);
    QCOMPARE(row->commandLine()->text(), QStringLiteral("GetForce()"));
    row->sendButton()->click();

    QTRY_VERIFY(stand.receivedLines().size() > before);
    QCOMPARE(stand.receivedLines().at(before).data, QByteArray("GetForce()"));
    const auto& formatted = logView.formattedModel();
    // Waits for the reply as well as the command; the row checks that follow rely on both being
    // there.
    QTRY_COMPARE(formatted.rowCount(), 2);
    QCOMPARE(formatted.data(formatted.index(0, 0)).toString(), QStringLiteral("OUT"));
    // The log spells out the line ending, which the stand's received data above leaves out.
    QCOMPARE(formatted.data(formatted.index(0, 4)).toString(), QStringLiteral("GetForce()<CR><LF>"));
    QCOMPARE(formatted.data(formatted.index(1, 0)).toString(), QStringLiteral("IN"));
    QVERIFY(formatted.data(formatted.index(1, 4)).toString().startsWith("12.5 N"));
    QVERIFY(logView.rawModel().rowCount() >= 2);
    QCOMPARE(logView.rawModel().data(logView.rawModel().index(0, 0)).toString(), QStringLiteral("OUT"));
    QVERIFY(gauge.sent.isEmpty());

    // The echo check: off, the stand hears nothing while the line is quiet; on, it is asked.
    const int quiet = stand.receivedLines().size();
    QTest::qWait(TestSupport::scaledMs(400));
    QCOMPARE(stand.receivedLines().size(), quiet);
    tab->action(Common::TabTerminal::AutoCheck)->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(stand.receivedLines().size() > quiet, TestSupport::scaledMs(2000));
    tab->action(Common::TabTerminal::AutoCheck)->setChecked(false);
    // An echo already on its way may still arrive after the switch; this pause lets it in before
    // the count is taken.
    QTest::qWait(TestSupport::scaledMs(300));
    const int stopped = stand.receivedLines().size();
    QTest::qWait(TestSupport::scaledMs(400));
    QCOMPARE(stand.receivedLines().size(), stopped);

    // The tab uses the log view, the routing and the bench, so it goes first. The row pointer
    // leads into the tab and is not valid after this.
    tab.reset();
}

QTEST_MAIN(TestTerminalSignalHandler)
#include "tst_terminalsignalhandler.moc"
