#include "app/communication/tasks/ExecError.h"
#include "app/shell/handlers/ErrorHandler.h"
#include "tests/app/measurement/stand/composition/StandViewBench.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/TimeFactor.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Ryn::Stand::HLStandController;

namespace {

const int kWaitMs = TestSupport::scaledMs(8000);
const QString kStreamEndFailed = QStringLiteral("Request to stop sending data failed!");
constexpr int kProfiles = 2;

QByteArrayList wireOf(StandViewBench& view)
{
    QByteArrayList wire;
    for (const auto& received : view.device().receivedLines())
        wire << received.data;
    return wire;
}

void storeProfiles(StandViewBench& view)
{
    view.device().setProfileCount(kProfiles);
    for (int i = 1; i <= kProfiles; ++i) {
        const QByteArray n = QByteArray::number(i);
        view.device().storeProfile('P', i, "p" + n + ",M,1,2,3,4,D,N");
        view.device().storeProfile('C', i, "c" + n + ",M,0,100,80,20,50,D,N,N,0,0,C,0,5");
        view.device().storeProfile('S', i, "s" + n + ",M,0,1,2,N,N");
        view.device().storeStep('S', i, 1, "0,100,10,D,2");
        view.device().storeProfile('A', i, "a" + n + ",M,0,1,2,N,N");
        view.device().storeStep('A', i, 1, "100,D,U,5");
    }
    view.device().setRunLength(100000);
}

// Connected over a stand that holds the profiles, the first connection on the
// manual page, its stream started; the controller's failures shown as the
// shell shows them.
bool listensOnTheManualPage(StandViewBench& view, Ryn::ErrorHandler& told)
{
    QObject::connect(&view.stand.controller, &HLStandController::error, &told,
                     [&told](const QVariant& v) {
                         told.handleError(Ryn::Communication::Stand::ExecError::fromVariant(v));
                     });
    storeProfiles(view);
    view.tab.show();
    return view.connect() && QTest::qWaitFor(
               [&view] {
                   return view.device().isStreaming()
                       && view.stand.controller.transmissionState() == HLStandController::Listening;
               },
               kWaitMs);
}

} // namespace

// A first connection opens on the manual page, with no program's profiles
// read. The user leaves it for a program while the stand will not end its
// stream, or its answers to the stream's end are lost; then presses Start.
// Over a simulated stand on a pseudo-terminal, through the page's widgets.
class TestProgramStartAfterStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startAfterTheStreamsEndFailed_data();
    void startAfterTheStreamsEndFailed();
    void startOnAListWhoseReadFailed();
    void programChosenAfterTheStreamsEndFailed_data();
    void programChosenAfterTheStreamsEndFailed();

private:
    QTemporaryDir m_dir;
};

void TestProgramStartAfterStream::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestProgramStartAfterStream::init()
{
    QSettings settings;
    settings.clear();
}

void TestProgramStartAfterStream::startAfterTheStreamsEndFailed_data()
{
    QTest::addColumn<int>("program");      // its index in the program box
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("fate");     // of every StopSending() while the page is left
    QTest::addColumn<bool>("endsAtStart"); // the stand ends the stream when Start asks

    QTest::newRow("Peak, the end refused: Start ends the stream, reads, runs")
        << 0 << 'P' << "refused" << true;
    QTest::newRow("Cycle, the end refused") << 1 << 'C' << "refused" << true;
    QTest::newRow("Step, the end refused") << 2 << 'S' << "refused" << true;
    QTest::newRow("Advanced, the end refused") << 3 << 'A' << "refused" << true;
    QTest::newRow("Peak, refused again at Start: told again, the page usable")
        << 0 << 'P' << "refused" << false;
    QTest::newRow("Peak, the end's answers lost: the page reads, Start runs")
        << 0 << 'P' << "lost" << true;
    QTest::newRow("Step, the end's answers lost") << 2 << 'S' << "lost" << true;
}

void TestProgramStartAfterStream::startAfterTheStreamsEndFailed()
{
    QFETCH(int, program);
    QFETCH(char, letter);
    QFETCH(QString, fate);
    QFETCH(bool, endsAtStart);

    // Lost answers cost every try its reply time: short ones.
    auto timings = StandViewBench::timings();
    timings.replyTimeoutMs = TestSupport::scaledMs(400);
    StandViewBench view(CTabStandView::kScrollIntervalMs, timings);
    Ryn::ErrorHandler told(view.standMessages);
    QVERIFY(listensOnTheManualPage(view, told));
    QCOMPARE(view.appBox()->currentIndex(), 4);

    if (fate == "refused") {
        view.device().refuseEveryNamed("StopSending", "E2 (Wrong parameter)");
    } else {
        for (int i = 0; i < 3; ++i)
            view.device().loseNextNamed("StopSending");
    }
    view.appBox()->setCurrentIndex(program);
    if (fate == "refused") {
        QTRY_COMPARE_WITH_TIMEOUT(view.boxTexts().size(), 1, kWaitMs);
        QVERIFY2(view.boxTexts().constFirst().startsWith(kStreamEndFailed),
                 qPrintable(view.boxTexts().constFirst()));
        QCOMPARE(view.stand.controller.state(), HLStandController::ManualMode);
        QVERIFY(view.device().isStreaming());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(view.stand.controller.state() == HLStandController::Ready
                                     && view.profileBox()->count() == kProfiles,
                                 kWaitMs);
    }
    // Never an empty list the user cannot open: whatever it holds is free.
    QTRY_VERIFY_WITH_TIMEOUT(view.profileBox()->isEnabled(), kWaitMs);
    QVERIFY(view.button("startButton")->isEnabled());

    if (endsAtStart)
        view.device().clearRefusals();
    view.device().clearReceived();
    const int boxes = view.boxTexts().size();
    view.button("startButton")->click();

    if (!endsAtStart) {
        // The press asked the stand, which refused: told, nothing else.
        QTRY_COMPARE_WITH_TIMEOUT(view.boxTexts().size(), boxes + 1, kWaitMs);
        QVERIFY(view.boxTexts().constLast().startsWith(kStreamEndFailed));
        const QByteArrayList wire = wireOf(view);
        QVERIFY(!wire.isEmpty());
        QCOMPARE(wire.count("StopSending()"), wire.size());
        QVERIFY(view.device().isStreaming());
        QVERIFY(view.profileBox()->isEnabled());
        QVERIFY(view.button("startButton")->isEnabled());
        return;
    }
    // The stream ends first, then the program's profiles are read and the
    // run goes with the first of them, shown on the page.
    QTRY_VERIFY_WITH_TIMEOUT(view.device().isRunning() && !view.button("startButton")->isEnabled(),
                             kWaitMs);
    const QByteArrayList wire = wireOf(view);
    if (fate == "refused")
        QCOMPARE(wire.value(0), QByteArray("StopSending()"));
    QCOMPARE(wire.count("StartAndSend()"), 1);
    QCOMPARE(view.device().activeProfile(), qMakePair(letter, 1));
    QCOMPARE(view.profileBox()->count(), kProfiles);
    QCOMPARE(view.profileBox()->currentIndex(), 0);
    QCOMPARE(view.boxTexts().size(), boxes);
    QVERIFY(!view.device().isStreaming() || view.device().isRunning());
}

// The stand opens on Peak and refuses to give its profile count: the page
// is left with an empty list, free. Start reads the list, then runs the
// first profile.
void TestProgramStartAfterStream::startOnAListWhoseReadFailed()
{
    QSettings().setValue(QStringLiteral("Stand profiles/XY-300 SN10042"),
                         QStringLiteral("Peak;0;20"));
    StandViewBench view;
    view.device().setProfileCount(kProfiles);
    for (int i = 1; i <= kProfiles; ++i)
        view.device().storeProfile('P', i, "p" + QByteArray::number(i) + ",M,1,2,3,4,D,N");
    view.device().setRunLength(100000);
    for (int i = 0; i < 3; ++i)
        view.device().refuseNextNamed("GetProfileCnt", "E2 (Wrong parameter)");
    view.tab.show();
    QVERIFY(view.connect());
    QTRY_VERIFY_WITH_TIMEOUT(view.stand.controller.state() == HLStandController::Ready
                                 && view.profileBox()->isEnabled(),
                             kWaitMs);
    QCOMPARE(view.appBox()->currentIndex(), 0);
    QCOMPARE(view.profileBox()->count(), 0);
    view.device().clearReceived();

    view.button("startButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(view.device().isRunning() && !view.button("startButton")->isEnabled(),
                             kWaitMs);
    const QByteArrayList wire = wireOf(view);
    QCOMPARE(wire.value(0), QByteArray("GetProfileCnt(P)"));
    QCOMPARE(wire.count("StartAndSend()"), 1);
    QCOMPARE(view.device().activeProfile(), qMakePair('P', 1));
    QCOMPARE(view.profileBox()->count(), kProfiles);
}

void TestProgramStartAfterStream::programChosenAfterTheStreamsEndFailed_data()
{
    QTest::addColumn<bool>("endsNow"); // the stand ends the stream when the next page asks
    QTest::newRow("the stand ends it: the next program's list is read") << true;
    QTest::newRow("refused again: told again, the list free") << false;
}

// The stream's end refused as the manual page was left for Peak; then
// another program is chosen. Its list cannot be read over the stream: the
// choice asks for the stream's end again, and the list follows it.
void TestProgramStartAfterStream::programChosenAfterTheStreamsEndFailed()
{
    QFETCH(bool, endsNow);
    StandViewBench view;
    Ryn::ErrorHandler told(view.standMessages);
    QVERIFY(listensOnTheManualPage(view, told));
    view.device().refuseEveryNamed("StopSending", "E2 (Wrong parameter)");
    view.appBox()->setCurrentIndex(0);
    QTRY_COMPARE_WITH_TIMEOUT(view.boxTexts().size(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(view.profileBox()->isEnabled(), kWaitMs);

    if (endsNow)
        view.device().clearRefusals();
    view.device().clearReceived();
    view.appBox()->setCurrentIndex(2);
    if (!endsNow) {
        QTRY_COMPARE_WITH_TIMEOUT(view.boxTexts().size(), 2, kWaitMs);
        QVERIFY(view.boxTexts().constLast().startsWith(kStreamEndFailed));
        const QByteArrayList wire = wireOf(view);
        QVERIFY(!wire.isEmpty());
        QCOMPARE(wire.count("StopSending()"), wire.size());
        QTRY_VERIFY_WITH_TIMEOUT(view.profileBox()->isEnabled(), kWaitMs);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(view.profileBox()->count() == kProfiles
                                 && view.profileBox()->isEnabled(),
                             kWaitMs);
    const QByteArrayList wire = wireOf(view);
    QCOMPARE(wire.value(0), QByteArray("StopSending()"));
    QVERIFY(wire.contains("GetProfileCnt(S)"));
    QVERIFY(!view.device().isStreaming());
    QCOMPARE(view.stand.controller.state(), HLStandController::Ready);
    QCOMPARE(view.boxTexts().size(), 1);
}

QTEST_MAIN(TestProgramStartAfterStream)
#include "tst_programstartafterstream.moc"
