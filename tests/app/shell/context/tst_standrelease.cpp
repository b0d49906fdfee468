#include "tests/app/shell/context/ProgramRoots.h"
#include "tests/app/shell/context/ReleaseFixtures.h"

#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/communication/tasks/CommunicationRequest.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/tab/TabSearching.h"
#include "common/shell/close/IClose.h"
#include "common/shell/messages/IMessageBoxQueue.h"
#include "common/shell/messages/MessageBoxRequest.h"
#include "tests/support/PtyPair.h"
#include "tests/support/QtWarningTrap.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"

#include <QMessageBox>
#include <QTableView>
#include <QtTest>

using namespace Common::Communication;
using Ryn::Stand::HLStandController;

namespace {

constexpr int kStandId = 0;
constexpr int kGaugeId = 1;
const int kWaitMs = TestSupport::scaledMs(8000);
const QString kUnsaved = QStringLiteral("You have unsaved results.\nAre you sure you want to proceed?");
const QString kNotStopped = QStringLiteral("The stand did not confirm that it stopped.");
const QString kLetGoAnyway = QStringLiteral("Disconnect anyway?");
const QString kLeftOut = QStringLiteral("3 results were left out.");

using namespace ReleaseFixtures;

// A stand on its way to a far manual target, a force gauge found beside it;
// every box recorded, each question answered as the test says.
struct MovingStand
{
    MovingStand() : stand(pty), gauge(gaugePty), search(roots.common->searchContext())
    {
        stand.setTravelMs(TestSupport::scaledMs(120000));
        standPort = foundDevice(search, pty.slavePath(), kStandId);
        gaugePort = foundDevice(search, gaugePty.slavePath(), kGaugeId);
        roots.commonBoxes.messageBoxHandler().setBoxRunner([this](QMessageBox& box) {
            boxes << box.text();
            // The user reads the question a while; the stand hears meanwhile
            // what the program sent before it.
            if (box.text().contains(QLatin1String("?")))
                heardWhileAsked << QTest::qWaitFor([this] { return stand.count("Stop()") > 0; },
                                                   TestSupport::scaledMs(1000));
            return int(answers.isEmpty() || answers.takeFirst() ? QMessageBox::Yes : QMessageBox::No);
        });
    }

    bool connectAndDrive()
    {
        if (!search.connectTo(standPort, kStandId)
            || !QTest::qWaitFor([this] { return controller().state() == HLStandController::Ready; },
                                kWaitMs))
            return false;
        controller().startManual(20);
        if (!QTest::qWaitFor([this] { return controller().transmissionState() == HLStandController::Listening; },
                             kWaitMs))
            return false;
        controller().setPositionAndSpeed(450, 300);
        if (!QTest::qWaitFor([this] { return stand.isMoving(); }, kWaitMs))
            return false;
        stand.clearReceived();
        return true;
    }

    // Results the user has not saved, as the manual page leaves them.
    void recordUnsavedResults()
    {
        auto& rows = roots.program->standViewBundle().context().run().runData();
        for (int row = 0; row < 5; ++row)
            rows.append(row * 250, {12.5 + row, 2}, {40.0 + row, 3}, {1.0 + row, 3});
    }

    HLStandController& controller() { return roots.program->deviceContext().standController(); }

    // The user lets the stand go: close, Disconnect, a new search, or another
    // found device picked.
    void release(const QString& how, QStringList& closeCalls)
    {
        if (how == QLatin1String("close")) {
            QVERIFY(!roots.program->tryClose(std::make_unique<RecordedClose>(closeCalls)));
        } else if (how == QLatin1String("disconnect")) {
            search.disconnectDevice();
        } else if (how == QLatin1String("search")) {
            roots.common->searchTab()->form().searchButton->click();
        } else {
            Common::TabSearching& tab = *roots.common->searchTab();
            tab.show();
            QTableView* view = tab.form().tableView;
            const QPoint at = view->visualRect(view->model()->index(1, 1)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            tab.hide();
        }
    }

    const bool typesRegistered = (Ryn::Communication::Stand::registerStandProtocolMetaTypes(), true);
    TestSupport::PtyPair pty;
    TestSupport::SimulatedStand stand;
    TestSupport::PtyPair gaugePty;
    TestSupport::SimulatedForceGauge gauge;
    ProgramRoots roots;
    SearchContext& search;
    ConnectionInfo standPort;
    ConnectionInfo gaugePort;
    QStringList boxes;
    QList<bool> answers;
    QList<bool> heardWhileAsked;
};

} // namespace

class TestStandRelease : public QObject
{
    Q_OBJECT

private:
    TestSupport::QtWarningTrap m_trap;

private slots:
    void init() { TestSupport::QtWarningTrap::warnings().clear(); }
    void cleanup() { QCOMPARE(TestSupport::QtWarningTrap::warnings(), QStringList()); }

    void stopGoesOutBeforeTheQuestion_data();
    void stopGoesOutBeforeTheQuestion();
    void unconfirmedStopLetsGoOnlyOnTheUsersWord_data();
    void unconfirmedStopLetsGoOnlyOnTheUsersWord();
    void refusedStopIsToldWhenTheUserKeepsTheStand();
    void queuedBoxWaitsForTheCloseToEnd_data();
    void queuedBoxWaitsForTheCloseToEnd();
};

void TestStandRelease::stopGoesOutBeforeTheQuestion_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArrayList>("wire");
    const QByteArrayList stopped{"Stop()"};
    const QByteArrayList released{"Stop()", "StopSending()"};
    QTest::newRow("close, unsaved results kept") << "close" << kUnsaved << false << stopped;
    QTest::newRow("close, unsaved results given up") << "close" << kUnsaved << true << released;
    QTest::newRow("new search declined")
        << "search" << "New search will cause disconnection" << false << stopped;
    QTest::newRow("another device declined") << "switch" << "" << false << stopped;
    QTest::newRow("another device taken") << "switch" << "" << true << released;
}

// The crosshead does not travel on while a question about letting the stand
// go waits: the Stop() goes out at the request, once, and a No keeps the
// stand connected, halted and still streaming.
void TestStandRelease::stopGoesOutBeforeTheQuestion()
{
    QFETCH(QString, release);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    QFETCH(QByteArrayList, wire);
    MovingStand f;
    QVERIFY(f.connectAndDrive());
    if (release == QLatin1String("close"))
        f.recordUnsavedResults();
    f.answers = {answer};

    QStringList closeCalls;
    f.release(release, closeCalls);
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY2(f.boxes.first().contains(question), qPrintable(f.boxes.first()));
    QCOMPARE(f.heardWhileAsked, QList<bool>{true});
    if (answer) {
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().state() == HLStandController::None, kWaitMs);
        if (release == QLatin1String("close"))
            QTRY_COMPARE_WITH_TIMEOUT(closeCalls, QStringList({"disable", "close"}), kWaitMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!f.controller().mayBeMoving(), kWaitMs);
        QVERIFY(f.search.isConnected());
        QCOMPARE(f.controller().transmissionState(), HLStandController::Listening);
        QVERIFY(closeCalls.isEmpty());
    }
    QVERIFY(!f.stand.isMoving());
    QTest::qWait(TestSupport::scaledMs(300));
    QCOMPARE(withoutKeepAlive(f.stand), wire);
    QCOMPARE(f.boxes.size(), 1);
}

void TestStandRelease::unconfirmedStopLetsGoOnlyOnTheUsersWord_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<bool>("letGo");
    for (const char* release : {"close", "disconnect", "switch"}) {
        QTest::addRow("%s, let go anyway", release) << QString::fromLatin1(release) << true;
        QTest::addRow("%s, stay connected", release) << QString::fromLatin1(release) << false;
    }
}

// Every Stop() refused: the user is told the crosshead may still move and
// decides. Let go: the link goes, the stream silenced first, and the end of
// a link the user let go is not told as a lost connection. Stay: the close
// is called off, the stand stays connected and streaming, and the next stop
// reaches it.
void TestStandRelease::unconfirmedStopLetsGoOnlyOnTheUsersWord()
{
    QFETCH(QString, release);
    QFETCH(bool, letGo);
    MovingStand f;
    QVERIFY(f.connectAndDrive());
    f.stand.refuseEveryNamed("Stop", "E2 (Wrong parameter)");
    // Another device is picked only once the user agrees.
    const bool asksFirst = release != QLatin1String("disconnect");
    if (release == QLatin1String("close"))
        f.recordUnsavedResults();
    f.answers = asksFirst ? QList<bool>{true, letGo} : QList<bool>{letGo};
    const int noticesBefore = f.roots.notices.size();

    QStringList closeCalls;
    f.release(release, closeCalls);
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.size(), asksFirst ? 2 : 1, kWaitMs);
    const QString asked = f.boxes.last();
    QVERIFY2(asked.startsWith(kNotStopped + "<br><br>Error details:<br><tt>E2 (Wrong parameter)</tt>")
                 && asked.contains(kLetGoAnyway),
             qPrintable(asked));
    QByteArrayList stops;
    for (int i = 0; i <= Ryn::CommunicationRequest::kDefaultMaxAttempts; ++i)
        stops << "Stop()";
    if (letGo) {
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().state() == HLStandController::None, kWaitMs);
        if (release == QLatin1String("close"))
            QTRY_COMPARE_WITH_TIMEOUT(closeCalls, QStringList({"disable", "close"}), kWaitMs);
        QCOMPARE(withoutKeepAlive(f.stand), stops + QByteArrayList{"StopSending()"});
        if (release != QLatin1String("close")) {
            QTRY_VERIFY_WITH_TIMEOUT(f.roots.notices.size() > noticesBefore, kWaitMs);
            const QString notice = f.roots.notices.at(noticesBefore);
            QVERIFY2(notice.startsWith(QLatin1String("Disconnected from:")), qPrintable(notice));
        }
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!f.search.isConnectionInProgress(), kWaitMs);
        QVERIFY(f.search.isConnected());
        if (release == QLatin1String("close"))
            QCOMPARE(closeCalls, QStringList({"disable", "enable"}));
        QCOMPARE(withoutKeepAlive(f.stand), stops);
        QCOMPARE(f.controller().transmissionState(), HLStandController::Listening);
        QVERIFY(f.stand.isMoving());
        // The stand answers again: the stop the user gives now halts it.
        f.stand.refuseEveryNamed("Stop", QByteArray());
        f.controller().forceStop();
        QTRY_VERIFY_WITH_TIMEOUT(!f.stand.isMoving(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(f.controller().state() == HLStandController::ManualMode, kWaitMs);
        QVERIFY(!f.controller().mayBeMoving());
        QCOMPARE(f.boxes.size(), asksFirst ? 2 : 1);
        if (release == QLatin1String("close")) {
            // Results recorded since are asked about again.
            f.answers = {false};
            QStringList again;
            QVERIFY(!f.roots.program->tryClose(std::make_unique<RecordedClose>(again)));
            QCOMPARE(f.boxes.size(), 3);
            QCOMPARE(f.boxes.last(), kUnsaved);
            QVERIFY(again.isEmpty());
        }
        return;
    }
    QCOMPARE(f.boxes.size(), asksFirst ? 2 : 1);
}

// The stop made at the close request is refused and the user keeps the
// unsaved results: the stand stays connected, and the user hears that it
// may still be moving.
void TestStandRelease::refusedStopIsToldWhenTheUserKeepsTheStand()
{
    MovingStand f;
    QVERIFY(f.connectAndDrive());
    f.recordUnsavedResults();
    f.stand.refuseEveryNamed("Stop", "E2 (Wrong parameter)");
    f.answers = {false};

    QStringList closeCalls;
    QVERIFY(!f.roots.program->tryClose(std::make_unique<RecordedClose>(closeCalls)));
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.size(), 2, kWaitMs);
    QCOMPARE(f.boxes.first(), kUnsaved);
    QVERIFY2(f.boxes.last().startsWith(kNotStopped + "<br><br>Error details:<br><tt>E2")
                 && !f.boxes.last().contains(kLetGoAnyway),
             qPrintable(f.boxes.last()));
    QVERIFY(closeCalls.isEmpty());
    QVERIFY(f.search.isConnected());
    QByteArrayList stops;
    for (int i = 0; i <= Ryn::CommunicationRequest::kDefaultMaxAttempts; ++i)
        stops << "Stop()";
    QCOMPARE(withoutKeepAlive(f.stand), stops);
}

QTEST_MAIN(TestStandRelease)
#include "tst_standrelease.moc"

void TestStandRelease::queuedBoxWaitsForTheCloseToEnd_data()
{
    QTest::addColumn<bool>("giveUpResults");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("closeCalls");
    QTest::newRow("the window closes: no box after it")
        << true << QStringList{kUnsaved} << QStringList{"disable", "close"};
    QTest::newRow("the close called off: the box is told after the question")
        << false << QStringList{kUnsaved, kLeftOut} << QStringList{};
}

// A box queued while the window closes (a refused-results episode ended by
// the stream's end at the close) never opens after the window went, where it
// would hold the program until answered; a close called off tells it.
void TestStandRelease::queuedBoxWaitsForTheCloseToEnd()
{
    QFETCH(bool, giveUpResults);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, closeCalls);
    MovingStand f;
    QVERIFY(f.connectAndDrive());
    f.recordUnsavedResults();
    Common::IMessageBoxQueue& queue = f.roots.program->controllerDeps().messageBoxQueue();
    const auto tell = [&queue] {
        queue.enqueue({kLeftOut, QMessageBox::Warning, Qt::PlainText});
    };
    // Kept, the stand streams on: the episode ends as the close is asked for.
    if (giveUpResults)
        QObject::connect(&f.controller(), &HLStandController::runningStateChanged, &f.controller(),
                         [tell](bool running) {
                             if (!running)
                                 tell();
                         });
    else
        tell();
    f.answers = {giveUpResults};

    QStringList calls;
    f.release(QStringLiteral("close"), calls);
    QTRY_COMPARE_WITH_TIMEOUT(calls, closeCalls, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.size(), shown.size(), kWaitMs);
    QTest::qWait(TestSupport::scaledMs(300));
    QCOMPARE(f.boxes, shown);
    QCOMPARE(calls, closeCalls);
}
