#include "app/communication/controllers/ForceStopOverlay.h"
#include "tests/support/PhaseTableRows.h"

#include <QTest>

using Ryn::Stand::ForceStopOverlay;
using P = ForceStopOverlay::Phase;
using E = ForceStopOverlay::Event;

Q_DECLARE_METATYPE(ForceStopOverlay::Phase)
Q_DECLARE_METATYPE(ForceStopOverlay::Event)

namespace {

bool ends(E event)
{
    return event == E::EndedIntoMode || event == E::Ended || event == E::EndedIntoReadBack;
}

// The controller's states the tests name.
constexpr quint32 kReady = 1;
constexpr quint32 kLoadingProfile = 3;
constexpr quint32 kManualMode = 6;

} // namespace

class TestForceStopOverlay : public QObject
{
    Q_OBJECT
private slots:
    void everyPair_data();
    void everyPair();
    void namedCells_data();
    void namedCells();
    void returnsToWhatEndedLastAndOwesReadyOnce();
    void describePrintsEveryRow();
};

void TestForceStopOverlay::everyPair_data()
{
    PhaseTableRows::addEveryPair<ForceStopOverlay>();
}

void TestForceStopOverlay::everyPair()
{
    QFETCH(P, from);
    QFETCH(E, event);
    const auto step = ForceStopOverlay::transition(from, event);
    // A force stop is asked only outside one; nothing but the link's loss
    // comes outside one.
    const bool comes = event == E::Disconnected || (from == P::Off) == (event == E::Asked);
    QCOMPARE(bool(step), comes);
    if (!step)
        return;
    if (event == E::Disconnected || ends(event)) {
        QCOMPARE(step->to, P::Off);
    } else {
        QVERIFY(step->to != P::Off);
        // An owed ready() is never forgotten while the stop is on its way.
        if (from == P::StoppingReadyOwed || event == E::OperationEndedReady
            || event == E::RequestHeldBack)
            QCOMPARE(step->to, P::StoppingReadyOwed);
        else
            QCOMPARE(step->to, P::Stopping);
    }
    // Where the stop returns to is the state it was asked from, or the one
    // the last operation ending meanwhile left.
    QCOMPARE(bool(step->actions & ForceStopOverlay::TakeState),
             event == E::Asked || event == E::OperationEnded || event == E::OperationEndedReady);
    // The owed ready() is told once, when the stop ends into Ready; a read
    // back tells its own, and so do the modes.
    QCOMPARE(bool(step->actions & ForceStopOverlay::TellReady),
             from == P::StoppingReadyOwed && event == E::Ended);
}

void TestForceStopOverlay::namedCells_data()
{
    PhaseTableRows::addCellColumns<ForceStopOverlay>();
    QTest::newRow("an operation ending during the stop owes its ready()")
        << P::Stopping << E::OperationEndedReady << P::StoppingReadyOwed
        << quint32(ForceStopOverlay::TakeState);
    // Seed 842054: a profile read the page asked for during a force stop
    // from Ready was dropped, and no ready() after the stop asked again.
    QTest::newRow("a request held back during the stop owes a ready()")
        << P::Stopping << E::RequestHeldBack << P::StoppingReadyOwed << quint32(0);
    QTest::newRow("a read back after the stop brings the ready() itself")
        << P::StoppingReadyOwed << E::EndedIntoReadBack << P::Off << quint32(0);
    QTest::newRow("owed ready() at the stop's end")
        << P::StoppingReadyOwed << E::Ended << P::Off << quint32(ForceStopOverlay::TellReady);
}

void TestForceStopOverlay::namedCells()
{
    PhaseTableRows::checkCell<ForceStopOverlay>();
}

void TestForceStopOverlay::returnsToWhatEndedLastAndOwesReadyOnce()
{
    ForceStopOverlay overlay;
    overlay.handle(E::Asked, kManualMode);
    QVERIFY(overlay.stopping());
    QCOMPARE(overlay.returnsTo(), kManualMode);
    overlay.handle(E::OperationEndedReady, kReady);
    overlay.handle(E::OperationEnded, kLoadingProfile);
    QCOMPARE(overlay.returnsTo(), kLoadingProfile);
    QCOMPARE(overlay.handle(E::Ended), quint32(ForceStopOverlay::TellReady));
    QVERIFY(!overlay.stopping());
    // The next force stop owes nothing of the last one.
    overlay.handle(E::Asked, kReady);
    QCOMPARE(overlay.handle(E::Ended), quint32(0));
    QTest::ignoreMessage(QtWarningMsg, "ForceStopOverlay: event Ended refused in phase Off");
    QCOMPARE(overlay.handle(E::Ended), quint32(0));
}

void TestForceStopOverlay::describePrintsEveryRow()
{
    const QStringList lines = ForceStopOverlay::describe().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), PhaseTableRows::listedPairs<ForceStopOverlay>());
    QVERIFY(lines.contains(QStringLiteral("StoppingReadyOwed + Ended -> Off [TellReady]")));
}

QTEST_GUILESS_MAIN(TestForceStopOverlay)
#include "tst_forcestopoverlay.moc"
