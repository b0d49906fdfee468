#include "common/shell/tabs/GuiIconAction.h"
#include "tests/app/measurement/stand/composition/StandViewBench.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/MouseWheel.h"
#include "tests/support/ScriptSteps.h"
#include "tests/support/TimeFactor.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using Ryn::Stand::HLStandController;

namespace {

const int kWaitMs = TestSupport::scaledMs(5000);
enum ActionIndex { StartAction, StopAction, EmergencyAction };
constexpr quint32 kMarkInterval = 40;

// The two arguments of each such command on the wire, as "first@second"
// in whole units.
QStringList sentArguments(StandViewBench& view, const QString& name)
{
    const QRegularExpression command(QLatin1Char('^') + name
                                     + QStringLiteral("\\(([^,]*),([^)]*)\\)$"));
    QStringList sent;
    for (const auto& received : view.device().receivedLines()) {
        const QRegularExpressionMatch match = command.match(QString::fromLatin1(received.data));
        const auto whole = [&match](int n) {
            bool number = false;
            const double value = match.captured(n).toDouble(&number);
            return number ? QString::number(value, 'f', 0) : match.captured(n);
        };
        if (match.hasMatch())
            sent << whole(1) + QLatin1Char('@') + whole(2);
    }
    return sent;
}

QStringList positionsSent(StandViewBench& view)
{
    return sentArguments(view, QStringLiteral("SetPosition"));
}

void typeInto(QDoubleSpinBox* box, int value)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

} // namespace

// The manual panel on the stand view over a simulated stand on a
// pseudo-terminal, driven by mouse, wheel and keys as a hand drives it: the
// stand hears of a target or speed only when the user confirms it.
class TestManualPanelEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void onlyEnterMovesTheStand_data();
    void onlyEnterMovesTheStand();
    void reconnectionTargetsTheCrossheadsPlace();
    void screenshots();

private:
    // The page shown and active, a stand in manual mode streaming results,
    // the target set from the first one, the focus in the results table.
    bool connectInManualMode(StandViewBench& view);

    QTemporaryDir m_dir;
};

void TestManualPanelEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestManualPanelEndToEnd::init()
{
    QSettings settings;
    settings.clear();
    settings.setValue(QStringLiteral("Stand profiles/XY-300 SN10042"),
                      QStringLiteral("Manual;0;20"));
}

bool TestManualPanelEndToEnd::connectInManualMode(StandViewBench& view)
{
    view.tab.show();
    QApplication::setActiveWindow(&view.tab);
    if (!QTest::qWaitForWindowActive(&view.tab) || !view.connect())
        return false;
    auto* current = view.tab.findChild<QLineEdit*>("currentPos");
    if (!QTest::qWaitFor([&] { return view.device().isStreaming() && !current->text().isEmpty(); },
                         kWaitMs))
        return false;
    // The user is elsewhere on the page.
    QTest::mouseClick(view.tab.findChild<QTableView*>()->viewport(), Qt::LeftButton);
    return true;
}

void TestManualPanelEndToEnd::onlyEnterMovesTheStand_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("sent");

    // type<v> / speed<v>: a click into the target / speed box, its text
    // selected and v typed; enter / enterspeed: Enter in that box; tab, esc:
    // the key in the target box; wheel / wheelspeed: a notch over the target /
    // speed box (wheelinterval: the sending interval's); click: a click into the results table; start, stop, red: the
    // page's green, yellow and red buttons; toolstart, toolstop, toolred: the
    // tool row's. Sent is "target@speed"; the first result puts the target at 0.
    QTest::newRow("typed, then enter") << "type150 enter" << QStringList{"150@300"};
    QTest::newRow("typed, then tab") << "type150 tab click" << QStringList{};
    QTest::newRow("typed, then a click on the table") << "type150 click" << QStringList{};
    QTest::newRow("typed, then escape and enter") << "type150 esc enter click" << QStringList{};
    QTest::newRow("typed, then start") << "type150 start" << QStringList{};
    QTest::newRow("typed, then stop") << "type150 stop" << QStringList{};
    QTest::newRow("typed, then the red button") << "type150 red" << QStringList{};
    QTest::newRow("typed, then the tool row's start") << "type150 toolstart" << QStringList{};
    QTest::newRow("typed, then the tool row's stop") << "type150 toolstop" << QStringList{};
    QTest::newRow("typed, then the tool row's red stop") << "type150 toolred" << QStringList{};
    QTest::newRow("wheel over the target, then a click") << "wheel click" << QStringList{};
    QTest::newRow("wheel over the speed, then a click") << "wheelspeed click" << QStringList{};
    QTest::newRow("wheel over the target, then stop") << "wheel stop" << QStringList{};
    QTest::newRow("wheel over the interval, then a click") << "wheelinterval click"
                                                            << QStringList{};
    QTest::newRow("typed speed, then a click") << "speed100 click" << QStringList{};
    QTest::newRow("typed speed, then enter") << "speed100 enterspeed" << QStringList{"0@100"};
    QTest::newRow("typed target and speed, enter in the speed box")
        << "type150 speed100 enterspeed click" << QStringList{"0@100"};
}

void TestManualPanelEndToEnd::onlyEnterMovesTheStand()
{
    QFETCH(QString, script);
    QFETCH(QStringList, sent);
    StandViewBench view;
    QVERIFY(connectInManualMode(view));
    auto* target = view.tab.findChild<QDoubleSpinBox*>("demandedPosSpinBox");
    auto* speed = view.tab.findChild<QDoubleSpinBox*>("demandedSpeedSpinBox");
    QCOMPARE(target->value(), 0.25);
    const auto toolButton = [&view](int action) {
        return view.tab.iconActions().at(action)->button();
    };

    for (const TestSupport::ScriptStep& step : TestSupport::scriptSteps(script)) {
        QVERIFY2(step.valid, qPrintable(step.token));
        const QString& action = step.action;
        const int value = step.value;
        if (action == QLatin1String("type"))
            typeInto(target, value);
        else if (action == QLatin1String("speed"))
            typeInto(speed, value);
        else if (action == QLatin1String("enter"))
            QTest::keyClick(target, Qt::Key_Return);
        else if (action == QLatin1String("enterspeed"))
            QTest::keyClick(speed, Qt::Key_Return);
        else if (action == QLatin1String("tab"))
            QTest::keyClick(target, Qt::Key_Tab);
        else if (action == QLatin1String("esc"))
            QTest::keyClick(target, Qt::Key_Escape);
        else if (action == QLatin1String("wheel"))
            TestSupport::turnWheel(target);
        else if (action == QLatin1String("wheelspeed"))
            TestSupport::turnWheel(speed, -1);
        else if (action == QLatin1String("wheelinterval"))
            TestSupport::turnWheel(view.intervalBox());
        else if (action == QLatin1String("click"))
            QTest::mouseClick(view.tab.findChild<QTableView*>()->viewport(), Qt::LeftButton);
        else if (action == QLatin1String("start"))
            QTest::mouseClick(view.button("startButton"), Qt::LeftButton);
        else if (action == QLatin1String("stop"))
            QTest::mouseClick(view.button("stopButton"), Qt::LeftButton);
        else if (action == QLatin1String("red"))
            QTest::mouseClick(view.button("redButton"), Qt::LeftButton);
        else if (action == QLatin1String("toolstart"))
            QTest::mouseClick(toolButton(StartAction), Qt::LeftButton);
        else if (action == QLatin1String("toolstop"))
            QTest::mouseClick(toolButton(StopAction), Qt::LeftButton);
        else if (action == QLatin1String("toolred"))
            QTest::mouseClick(toolButton(EmergencyAction), Qt::LeftButton);
        else
            QFAIL(qPrintable(step.token));
    }

    // A new sending interval last: once the stand has it, it has all that
    // was asked before it.
    QTRY_VERIFY_WITH_TIMEOUT(view.stand.controller.state() == HLStandController::ManualMode
                                 && view.stand.controller.transmissionState()
                                     == HLStandController::Listening,
                             kWaitMs);
    view.stand.controller.setSendingInterval(kMarkInterval, false);
    QTRY_COMPARE_WITH_TIMEOUT(view.device().sendingInterval(), quint32(kMarkInterval), kWaitMs);
    QCOMPARE(positionsSent(view), sent);
    // No other interval went out than the saved one and the last.
    QCOMPARE(sentArguments(view, QStringLiteral("SetSendingConfig")),
             (QStringList{"fptm@20", "fptm@40"}));
}

// The crosshead moved while the program was away: after the new connection
// the target shows where it is, not the target of the last connection.
void TestManualPanelEndToEnd::reconnectionTargetsTheCrossheadsPlace()
{
    StandViewBench view;
    QVERIFY(connectInManualMode(view));
    auto* target = view.tab.findChild<QDoubleSpinBox*>("demandedPosSpinBox");
    typeInto(target, 150);
    QTest::keyClick(target, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(positionsSent(view), QStringList{"150@300"}, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(view.device().sentResults() >= 10, kWaitMs);

    // The link goes, as when the adapter is pulled; the shell tells the page.
    view.stand.comm.run([&view] { view.stand.device->engineTarget()->dropLink(); });
    QTRY_COMPARE_WITH_TIMEOUT(view.stand.controller.state(), HLStandController::None, kWaitMs);
    view.bundle.disconnectionListener().onDisconnected();
    std::optional<double> firstPosition;
    QObject::connect(&view.stand.controller, &HLStandController::resultReceived,
                     &view.tab, [&firstPosition](const Ryn::Communication::Stand::StandResult& r) {
                         if (!firstPosition)
                             firstPosition = r.position.value;
                     });
    QVERIFY(view.connect());
    QTRY_VERIFY_WITH_TIMEOUT(firstPosition.has_value(), kWaitMs);
    QCOMPARE(target->value(), *firstPosition);
    QVERIFY(!target->font().italic());
}

void TestManualPanelEndToEnd::screenshots()
{
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("set MORVANE_SCREENSHOT_DIR to write the screenshots");
    StandViewBench view;
    QVERIFY(connectInManualMode(view));
    auto* target = view.tab.findChild<QDoubleSpinBox*>("demandedPosSpinBox");
    typeInto(target, 150);
    QTest::mouseClick(view.tab.findChild<QTableView*>()->viewport(), Qt::LeftButton);
    QVERIFY(view.tab.grab().save(QDir(folder).filePath("manual-panel-unsent-target.png")));
}

QTEST_MAIN(TestManualPanelEndToEnd)
#include "tst_manualpanelendtoend.moc"
