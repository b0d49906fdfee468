#include "tests/app/measurement/stand/composition/StandViewBench.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/TimeFactor.h"

#include <QHash>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Ryn::Stand::HLStandController;

namespace {

const int kWaitMs = TestSupport::scaledMs(5000);
const QString kClearQuestion = QStringLiteral("Are you sure you want to clear all the data?");

} // namespace

// A paused program and another profile chosen on the page, over a simulated
// stand on a pseudo-terminal, driven through the page's widgets.
class TestStandViewNewRunAfterPause : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void anotherProfileAfterAPauseRunsThatProfile();

private:
    QTemporaryDir m_dir;
};

void TestStandViewNewRunAfterPause::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestStandViewNewRunAfterPause::init()
{
    QSettings settings;
    settings.clear();
    settings.setValue(QStringLiteral("Stand profiles/XY-300 SN10042"), QStringLiteral("Peak;0;10"));
}

void TestStandViewNewRunAfterPause::anotherProfileAfterAPauseRunsThatProfile()
{
    StandViewBench view;
    QVERIFY(view.connectWithProfiles(2, 100000));
    QList<qint32> times;  // the stand's clock, per result
    QObject::connect(&view.stand.controller, &HLStandController::resultReceived, &view.tab,
                     [&times](const Ryn::Communication::Stand::StandResult& r) {
                         times << r.timeMs;
                     });
    // The page's rows as each request line reaches the stand.
    QHash<QByteArray, int> rowsAt;
    QObject::connect(&view.device(), &TestSupport::SimulatedStand::lineReceived, &view.tab,
                     [&](const QByteArray& line) { rowsAt.insert(line, view.data().count()); });

    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.data().count() >= 5, kWaitMs);
    view.button("stopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.device().isPaused() && view.button("startButton")->isEnabled()
                                 && view.profileBox()->isEnabled(),
                             kWaitMs);
    const int pausedRows = view.data().count();

    // The second profile, read from the stand and shown.
    QTest::keyClick(view.profileBox(), Qt::Key_Down);
    QCOMPARE(view.profileBox()->currentIndex(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(view.profileBox()->isEnabled()
                                 && view.stand.controller.state() == HLStandController::Ready,
                             kWaitMs);
    view.device().clearReceived();
    rowsAt.clear();

    // No: the paused run stays, on the stand and on the page.
    view.boxes.answer = false;
    view.button("startButton")->click();
    QCOMPARE(view.boxTexts(), QStringList{kClearQuestion});
    QVERIFY(view.device().receivedLines().isEmpty());
    QCOMPARE(view.data().count(), pausedRows);
    QVERIFY(view.button("startButton")->isEnabled());

    // Yes: the stand ends its paused run, the page keeps its rows until then,
    // and the run that follows is the chosen profile's own, from its start.
    view.boxes.answer = true;
    times.clear();
    view.button("startButton")->click();
    QCOMPARE(view.boxTexts(), (QStringList{kClearQuestion, kClearQuestion}));
    QTRY_VERIFY_WITH_TIMEOUT(!view.button("startButton")->isEnabled() && times.size() >= 3
                                 && view.data().count() >= 3,
                             kWaitMs);
    QByteArrayList wire;
    for (const auto& received : view.device().receivedLines())
        wire << received.data;
    QCOMPARE(wire, (QByteArrayList{"SetActiveProfile(P,2)", "Reset()", "GetForce()",
                                   "SetActiveProfile(P,2)", "SetSendingConfig(frtm,10)",
                                   "ResetTravelDistance()", "StartAndSend()"}));
    QCOMPARE(rowsAt.value("Reset()"), pausedRows);
    QCOMPARE(rowsAt.value("GetForce()"), 0);
    QCOMPARE(times.first(), 100);
    QCOMPARE(view.device().activeProfile(), qMakePair('P', 2));
    QCOMPARE(view.data().time(0), 0);
    QCOMPARE(view.boxes.requests.size(), 2);
}

QTEST_MAIN(TestStandViewNewRunAfterPause)
#include "tst_standviewnewrunafterpause.moc"
