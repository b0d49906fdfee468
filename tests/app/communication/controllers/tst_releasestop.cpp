#include "app/communication/controllers/ReleaseStop.h"
#include "tests/support/PhaseTableRows.h"

#include <QTest>

using Ryn::Stand::ReleaseStop;
using P = ReleaseStop::Phase;
using E = ReleaseStop::Event;

Q_DECLARE_METATYPE(ReleaseStop::Phase)
Q_DECLARE_METATYPE(ReleaseStop::Event)

namespace {

// A release is under way: its owner waits for the link to go or stay.
bool releasing(P phase)
{
    return phase == P::AwaitingAhead || phase == P::Stopping || phase == P::Asking
        || phase == P::Silencing;
}

// A stop of ours is on the wire.
bool stopping(P phase)
{
    return phase == P::StoppingAhead || phase == P::KeptStopping || phase == P::AwaitingAhead
        || phase == P::Stopping;
}

} // namespace

class TestReleaseStop : public QObject
{
    Q_OBJECT
private slots:
    void everyPair_data();
    void everyPair();
    void namedCells_data();
    void namedCells();
    void describePrintsEveryRow();
};

void TestReleaseStop::everyPair_data()
{
    PhaseTableRows::addEveryPair<ReleaseStop>();
}

void TestReleaseStop::everyPair()
{
    QFETCH(P, from);
    QFETCH(E, event);
    const auto step = ReleaseStop::transition(from, event);
    // A stop ahead is followed at once by its question, a modal box that
    // lets no other request through: the next stop ahead comes at rest or
    // after a No while that stop is still on the wire; the No comes while
    // the question waits, its stop on the wire or ended, or at rest once the
    // link went meanwhile (or there was no stand to stop). No request comes
    // while a release is under way: the search context holds them back. The
    // link's loss is heard only while something is under way, a stop ends
    // only while one is on the wire, the user answers only when asked, the
    // stream's end only while it is on its way, and a new release only when
    // none is under way.
    bool listed = true;
    switch (event) {
    case E::AheadAsked: listed = from == P::Idle || from == P::KeptStopping; break;
    case E::LinkKept:
        listed = from == P::Idle || from == P::StoppingAhead || from == P::HeldConfirmed
            || from == P::HeldUnconfirmed;
        break;
    case E::LinkGone: listed = from != P::Idle; break;
    case E::ReleaseAsked: listed = !releasing(from); break;
    case E::StopConfirmed:
    case E::StopUnconfirmed: listed = stopping(from); break;
    case E::LetGo:
    case E::Stay: listed = from == P::Asking; break;
    case E::Silenced: listed = from == P::Silencing; break;
    }
    QCOMPARE(bool(step), listed);
    if (!step)
        return;
    const quint32 actions = step->actions;
    // The link goes, or stays, once for every release, and then all is over.
    QCOMPARE(bool(actions & (ReleaseStop::LetLinkGo | ReleaseStop::KeepLink)),
             releasing(from) && !releasing(step->to) && event != E::LetGo);
    QVERIFY(!(actions & ReleaseStop::KeepLink) || event == E::Stay);
    // A stop not confirmed never lets the link go nor ends the stream
    // unasked: the user is asked when a release waits for it, told when the
    // link stays.
    if (event == E::StopUnconfirmed) {
        QVERIFY(!(actions & (ReleaseStop::LetLinkGo | ReleaseStop::SendStopSending)));
        QCOMPARE(bool(actions & ReleaseStop::AskUser), releasing(from));
        QCOMPARE(bool(actions & ReleaseStop::Tell), from == P::KeptStopping);
    }
    // The stream ends only behind a confirmed stop or the user's word.
    if (actions & ReleaseStop::SendStopSending)
        QVERIFY(event == E::StopConfirmed || event == E::LetGo
                || (from == P::HeldConfirmed && event == E::ReleaseAsked));
    // A confirmed stop is always the controller's to know.
    QCOMPARE(bool(actions & ReleaseStop::ConfirmStopped), event == E::StopConfirmed);
    // The link's end leaves nothing to wait for.
    if (event == E::LinkGone)
        QCOMPARE(step->to, P::Idle);
    // Every stop ahead writes its Stop(), also over one still on its way;
    // so does a release over a kept one, dropping what was asked since.
    if (event == E::AheadAsked || (event == E::ReleaseAsked && from == P::KeptStopping))
        QVERIFY(actions & ReleaseStop::SendStop);
}

void TestReleaseStop::namedCells_data()
{
    PhaseTableRows::addCellColumns<ReleaseStop>();
    // The question about unsaved results answered Yes after the stop made
    // at the close request was confirmed: the stream ends, no Stop() again.
    QTest::newRow("release after a confirmed stop ahead")
        << P::HeldConfirmed << E::ReleaseAsked << P::Silencing
        << quint32(ReleaseStop::SendStopSending);
    QTest::newRow("release's own stop refused")
        << P::Stopping << E::StopUnconfirmed << P::Asking << quint32(ReleaseStop::AskUser);
    QTest::newRow("user stays") << P::Asking << E::Stay << P::Idle
                                << quint32(ReleaseStop::KeepLink);
    // No after the question at close, the stop ahead refused: told.
    QTest::newRow("kept over a refused stop ahead")
        << P::HeldUnconfirmed << E::LinkKept << P::Idle << quint32(ReleaseStop::Tell);
    // A second close after No while the first one's stop goes unanswered.
    QTest::newRow("stop ahead again over a kept stop")
        << P::KeptStopping << E::AheadAsked << P::StoppingAhead << quint32(ReleaseStop::SendStop);
    // Disconnect after No while that stop is still on its way, a target
    // typed between: the target went out as the stop ended, and the link
    // went with the crosshead driving to it.
    QTest::newRow("release over a kept stop")
        << P::KeptStopping << E::ReleaseAsked << P::AwaitingAhead << quint32(ReleaseStop::SendStop);
}

void TestReleaseStop::namedCells()
{
    PhaseTableRows::checkCell<ReleaseStop>();
}

void TestReleaseStop::describePrintsEveryRow()
{
    const QStringList lines = ReleaseStop::describe().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), PhaseTableRows::listedPairs<ReleaseStop>());
    QVERIFY(lines.contains(
        QStringLiteral("AwaitingAhead + StopConfirmed -> Silencing [SendStopSending ConfirmStopped]")));
}

QTEST_GUILESS_MAIN(TestReleaseStop)
#include "tst_releasestop.moc"
