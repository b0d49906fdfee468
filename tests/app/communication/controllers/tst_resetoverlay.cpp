#include "app/communication/controllers/ResetOverlay.h"
#include "tests/support/PhaseTableRows.h"

#include <QTest>

using Ryn::Stand::ResetOverlay;
using P = ResetOverlay::Phase;
using E = ResetOverlay::Event;

Q_DECLARE_METATYPE(ResetOverlay::Phase)
Q_DECLARE_METATYPE(ResetOverlay::Event)

namespace {

bool asks(E event)
{
    return event == E::AskedFromReady || event == E::AskedFromProfileMode;
}

} // namespace

class TestResetOverlay : public QObject
{
    Q_OBJECT
private slots:
    void everyPair_data();
    void everyPair();
    void namedCells_data();
    void namedCells();
    void describePrintsEveryRow();
};

void TestResetOverlay::everyPair_data()
{
    PhaseTableRows::addEveryPair<ResetOverlay>();
}

void TestResetOverlay::everyPair()
{
    QFETCH(P, from);
    QFETCH(E, event);
    const auto step = ResetOverlay::transition(from, event);
    // A reset is asked only when none is under way, and only one under way ends.
    QCOMPARE(bool(step), event == E::Disconnected || (from == P::Off) == asks(event));
    if (!step)
        return;
    const quint32 actions = step->actions;
    if (asks(event)) {
        QCOMPARE(step->to, event == E::AskedFromReady ? P::FromReady : P::FromProfileMode);
        QCOMPARE(actions, quint32(0));
        return;
    }
    QCOMPARE(step->to, P::Off);
    if (event == E::Disconnected) {
        QCOMPARE(actions, quint32(0));
        return;
    }
    // Every end settles the controller, in Ready or in profile mode.
    QVERIFY(bool(actions & ResetOverlay::SettleReady)
            != bool(actions & ResetOverlay::SettleProfileMode));
    // Profile mode comes back only over a run the stand still holds.
    QCOMPARE(bool(actions & ResetOverlay::SettleProfileMode),
             from == P::FromProfileMode && event != E::EndedIntoReady);
    // The page's controls are freed when a reset made during a run ends the run.
    QCOMPARE(bool(actions & ResetOverlay::FreeControls),
             from == P::FromProfileMode && event == E::EndedIntoReady);
}

void TestResetOverlay::namedCells_data()
{
    PhaseTableRows::addCellColumns<ResetOverlay>();
    // A force stop overtook a reset made over a paused run in profile mode:
    // the run is the page's again once the stop ends.
    QTest::newRow("cut short during a run") << P::FromProfileMode << E::CutShort << P::Off
                                            << quint32(ResetOverlay::SettleProfileMode);
    QTest::newRow("refused from Ready") << P::FromReady << E::EndedBack << P::Off
                                        << quint32(ResetOverlay::SettleReady);
}

void TestResetOverlay::namedCells()
{
    PhaseTableRows::checkCell<ResetOverlay>();
}

void TestResetOverlay::describePrintsEveryRow()
{
    const QStringList lines = ResetOverlay::describe().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), PhaseTableRows::listedPairs<ResetOverlay>());
    QVERIFY(lines.contains(
        QStringLiteral("FromProfileMode + EndedIntoReady -> Off [SettleReady FreeControls]")));
}

QTEST_GUILESS_MAIN(TestResetOverlay)
#include "tst_resetoverlay.moc"
