#include "tests/app/measurement/stand/composition/CellChains.h"
#include "tests/app/measurement/stand/composition/ManualSessionSteps.h"
#include "tests/app/measurement/stand/composition/SessionWords.h"
#include "tests/app/measurement/stand/composition/StandSession.h"
#include "tests/app/measurement/stand/composition/TableCells.h"
#include "tests/common/data/files/IsolatedSettings.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

// Random sessions of a user on the stand page against a simulated stand on a
// pseudo-terminal: the page's program and manual controllers, the stand
// controller, its task queue, the stand's device object and engine. The
// stand answers each command at once, late, never, or refuses it, ends its
// runs early and loses its link; its crosshead takes time to move. After
// every step (see StandSession): (a) every stop press that owes a Stop()
// (a force stop or the release always, a stop whenever the stand may move
// or a run is under way) put it on the wire in time (100 ms times the
// suite's factor, leaving out the longest wait for a processor of the
// window's and the engine's threads), and no stop control is hidden or
// disabled while the stand may move; (b) nothing that moves went out after
// the press, ahead of its Stop() (judged by the program's own write time in
// its communication log) or after it, until a step the page took asks
// again; (c) no StartAndSend() of a new run reaches a stand that holds a
// paused run, and no run's rows mix with another's; (d) every operation
// ends (one under way never leaves the wire silent for longer than a
// command's tries, one reply time more and the travel, nor waits for one
// command, written again and again, for longer than that since the user
// asked) and, at rest, every control the user needs is usable (the stop
// buttons, the whole tool row, the page's boxes, the Search and
// configuration pages' tabs and the Search page's own controls with no run
// under way, in Ready the configuration page's controls, and its profile
// box when the user looks at that page); (e) "Ready"
// never shows while the crosshead moves; (g) the page shows every field of
// the profile (and its steps) the stand holds, for every program, and no
// profile in doubt; (l) a Stop() the stand answered at once, and its echo,
// with every answer before it given at once for longer than any may be
// owed, is settled within 100 ms times the factor and not written again;
// (m) a stop the page takes as confirmed (at its own end, not when the
// crosshead reached its target meanwhile) was carried out by the stand, not
// confirmed by a late answer owed to an earlier command (answers that went
// out behind a late one, or later than every try, left out); (n) an enabled
// Start, Stop (with something to stop: the stand may move, a run is under
// way, the manual page records) or Reset, pressed, puts a command on the
// wire, shows a box or changes the page's state, once the page has been at
// rest a reply time (Start on the manual page of a stand that answers
// nothing left out: it asks for its stream again and again); (o) a stand
// let go (the release before the link
// goes, the firmware transfer taking the link) that still streams was asked
// to end that stream since it began (StopSending(), or Stop() for a run's);
// (p) a crosshead that moves on after a new connection's opening stop: a
// stop unanswered through its tries is told in a box, one refused is
// written again, told, or known to the motion table ("may be moving");
// (q) at rest after a reset refused or unanswered, from any phase, the page
// knows the paused run the stand holds, the motion table a crosshead that
// moves, the run table a run the stand runs, "Ready" is not shown while
// the crosshead may move, and a run still under way keeps Start disabled; (r) the stop key through the application's key
// filter (as the window installs it): every press puts its Stop() on the
// wire within (a)'s bound, also one given 50 to 400 ms after a refused stop,
// and a held key's repeats (flagged, or a release and a press of one
// instant) write no Stop() of their own. Manual recording's steps and its
// invariants (s) to (x) are told in ManualSessionSteps.h.
// The generator plays every program, fates for every
// command (answered late, after every try, lost, refused, ignored), the
// keep-alive, the interval box, and makes the chains that matter likely;
// the long run prints how many sessions reached each state (n) to (r)
// judge ("sessions reaching").
//
// Each regression kept in bench/mutations (a patch on the product, see
// bench/README.md) carries the steps that show it: bench/mutations/run.sh
// replays them on the patched tree, where they must fail with the
// invariant the patch names, and plays random sessions alone until one
// kills it; here the same steps are rows of foundSessions ("regression
// <name>"), which must pass.
// The firmware page's upload and the release before the link goes stop the
// stand first: the transfer takes the link only from a stand at rest, and
// a stop the stand refused or left unanswered is told, a refused one with
// the stand's answer ("refuse:Stop": every Stop() answered E2 until "awake").
//
// CI plays the fixed seeds below (kCiSeeds of kCiSessionsPerSeed sessions),
// without shrinking, in three shares, and the rows of foundSessions in six,
// each share a test of its own so that they run side by side. The long run by hand plays 20 to 50
// sessions a seed, seed after seed, in a few workers:
//   MORVANE_STAND_SEED=1000 MORVANE_STAND_SESSIONS=20 MORVANE_TEST_TIME_FACTOR=2
//   build/tests/tst_randomstandsessions randomSessions
// about 1-2.5 s a session (gcc, factor 2). Four runs so far: 3867 sessions
// in 164 minutes, then (with the firmware page and the refused stops) 3384
// sessions of 177 seeds from 6000 and 7000 in 74 minutes of sessions, 17 of
// them failing, then (on 55aa63c) 10191 sessions of 531 seeds from 11000 in
// 156 minutes of sessions, 46 failing (e 13, g 12, d 11, k 4, b 2, c 2, f 2),
// then, with those mended, 6640 sessions of 332 seeds from 12000 in 78
// minutes of sessions, 3 failing (k, f, i), then 5000 sessions of 250 seeds
// from 13000 in 60 minutes, 3 failing (i 2, e), then 8720 sessions of 435
// seeds from 14000 in 105 minutes, 5 failing (e, h 2, d, i), then, with
// those mended, 2800 sessions of 140 seeds from 15000, twice (1 failing
// each: i, d), 800 of 40 seeds from 16000 (none) and 1400 of 70 seeds from
// 17000 (1: e, the simulated stand's own), then 9640 sessions of 482 seeds
// from 18000 (1: d), then 18560 sessions in four parts from 19000 to 22000
// (11 failing: d, b 3, i 3, a 2, e, h) and, with those mended, 11020
// sessions of 551 seeds from 23000 in 132 minutes (none; all in
// bench/README.md); they found the faults of the rows below and those of
// bench/README.md. On the checker that sees every stop press, the barrier
// from the press and every program's fields, with the fates of every
// command: 1608 sessions of 86 seeds from 630000 in 36 minutes of sessions
// (factor 2, one worker), 8 failing: 7 (g), a read answered late and
// written again whose second answer the next read took (the program's, not
// mended), and one (a) not reproduced by replay; before them, seeds from
// 600000 and 620000 found the test's own (a move written again after a
// silence, a press as the stand's "OK" to a Stop() came) and the interval
// box left locked by a force stop (a row, mended). A failing seed
// prints its steps (MORVANE_STAND_SHRINK=1 shrinks them, slowly) and its
// first broken invariant. Replay steps alone:
//   MORVANE_STAND_STEPS="start wait300 ..." MORVANE_STAND_RUN=30
//   MORVANE_STAND_TRAVEL=400 build/tests/tst_randomstandsessions foundSessions
// ("first" before the steps: the stand's first connection, which opens on
// the manual page with no program's profiles read; MORVANE_STAND_WIRE=1
// prints the wire and the page's rows); shrunk by hand, a failure becomes a
// row of foundSessions.
class TestRandomStandSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSessions_data();
    void randomSessions();
    void foundSessions_data();
    void foundSessions();
    void cleanupTestCase();

private:
    // A row of foundSessions, kept in order for the shares.
    QTestData& row(const char* name);
    // CI plays the rows and the seeds in shares side by side: a variable
    // "k/n" plays every n-th from the k-th.
    static bool inShare(int index, const char* variable);

    QTemporaryDir m_dir;
    QStringList m_rows;
    bool m_randomPlayed = false;
};

namespace {

// CI's fixed seeds and the sessions each plays.
constexpr int kCiSeeds = 6;
constexpr int kCiSessionsPerSeed = 5;

struct Model
{
    bool connected = true;
};

using Command = rc::state::Command<Model, StandSession>;

// One step, by its word; the session tells what it means.
class Step : public Command
{
public:
    explicit Step(std::string token) : m_token(std::move(token)) {}

    // Every step may follow every other (a step the page does not offer
    // then does nothing); the model only steers the choice of the next.
    void apply(Model& model) const override
    {
        const auto endsWith = [this](const std::string& end) {
            return m_token.size() >= end.size()
                && m_token.compare(m_token.size() - end.size(), end.size(), end) == 0;
        };
        if (endsWith("disconnect") || m_token == "cut")
            model.connected = false;
        else if (m_token == "connect" || m_token.rfind("start ", 0) == 0)
            model.connected = true;
    }
    void run(const Model&, StandSession& session) const override
    {
        // A chain's words, one by one.
        for (const QString& word :
             QString::fromStdString(m_token).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            RC_ASSERT(session.play(word));
            if (!session.violation().isEmpty())
                RC_FAIL(session.violation().toStdString());
        }
    }
    void show(std::ostream& os) const override { os << m_token; }

private:
    std::string m_token;
};

// Every command the controller sends.
rc::Gen<std::string> named(const std::string& word)
{
    return rc::gen::map(rc::gen::element<std::string>(
                            "Stop", "StopSending", "StartSending", "SetPosition", "FindHomePos",
                            "Reset", "SetActiveProfile", "StartAndSend", "SetSendingConfig",
                            "GetProfile", "SetProfile", "GetForce", "ResetTravelDistance",
                            "GetProfileCnt", "GetID", "GetMaxStepCnt", "GetStepCnt", "GetStep",
                            "SetStep", "GetInfo", "GetEcho"),
                        [word](const std::string& name) { return word + ":" + name; });
}

using SessionWords::joined;

rc::Gen<std::string> oneOfWords(std::initializer_list<const char*> words)
{
    return SessionWords::oneOf(words);
}

// A command of the page's (`asked` with a profile's number) whose `command`
// the stand answers late or not at all, then, soon, `then`.
rc::Gen<std::string> unansweredThen(const std::string& command, const std::string& asked,
                                    rc::Gen<int> profile, rc::Gen<std::string> then)
{
    return rc::gen::map(rc::gen::tuple(oneOfWords({"slow", "ignore", "lose", "late"}),
                                       std::move(profile), rc::gen::inRange(0, 60),
                                       std::move(then)),
                        [command, asked](const std::tuple<std::string, int, int, std::string>& t) {
                            return joined({std::get<0>(t) + ":" + command,
                                           asked + std::to_string(std::get<1>(t)),
                                           "wait" + std::to_string(std::get<2>(t)), std::get<3>(t)});
                        });
}

// Chains that matter, made likely, each from a connected stand on its page: a paused run met by a reconnection and a
// reset the stand refuses or leaves unanswered, then Start, and Start again; a force stop
// while a profile read or an upload is unanswered; a late answer of a
// command that ran out of tries, then a stop the stand ignores; homing answered only at its
// second write, then a stop well after it; homing while the manual page streams,
// then a speed alone, or a stop; a stop while homing from a program's page;
// a profile read or upload met by a stand fallen silent; the manual page
// left as the crosshead moves and the stream's end goes unanswered, then a
// stop.
rc::Gen<std::string> chain()
{
    const auto join = joined;
    return rc::gen::oneOf(
        // A reset refused, or unanswered at every try, is most of them.
        rc::gen::map(rc::gen::tuple(oneOfWords({"e5:Reset", "e2:Reset",
                                                "ignore:Reset ignore:Reset ignore:Reset",
                                                "late:Reset", "slow:Reset"}),
                                    rc::gen::inRange(0, 3)),
                     [join](const std::tuple<std::string, int>& t) {
                         // Stopped at its first result line: a short run
                         // at a short interval must not end first, nor a
                         // stand that refuses stops keep it running, nor a
                         // page still loading refuse the switch or the start.
                         return join({"connect", "awake", "settle", "peak", "settle", "interval250",
                                      "start", "row",
                                      "stop", "settle", "disconnect", "connect", "settle",
                                      std::get<0>(t), "start", "settle", "start",
                                      "wait" + std::to_string(100 * std::get<1>(t))});
                     }),
        // A read of a profile the page has not shown yet, cut short; the
        // page must come to rest after it.
        rc::gen::map(unansweredThen("GetProfile", "profile", rc::gen::inRange(1, 3),
                                    oneOfWords({"force", "toolred", "stop", "disconnect"})),
                     [join](const std::string& read) {
                         return join({"connect", "peak", "profile0", "settle", read, "settle"});
                     }),
        // The manual page left for a program whose profiles may not be read
        // yet, the stand refusing the stream's end or losing its answers;
        // then Start on that page, the stand ending the stream or refusing again.
        rc::gen::map(rc::gen::tuple(oneOfWords({"refuse:StopSending",
                                                "lose:StopSending lose:StopSending lose:StopSending"}),
                                    oneOfWords({"peak", "cycle", "step", "advanced"}),
                                    oneOfWords({"awake", "wait50"})),
                     [join](const std::tuple<std::string, std::string, std::string>& t) {
                         return join({"connect", "manual", "wait300", std::get<0>(t), std::get<1>(t),
                                      "settle", std::get<2>(t), "start", "settle", "awake", "settle"});
                     }),
        // The profile shown is the one uploaded.
        rc::gen::mapcat(rc::gen::inRange(0, 3), [join](int shown) {
            return rc::gen::map(
                unansweredThen("SetProfile", "upload", rc::gen::just(shown),
                               oneOfWords({"force", "toolred", "disconnect"})),
                [join, shown](const std::string& upload) {
                    return join({"connect", "peak", "profile" + std::to_string(shown), "settle", upload,
                                 "settle"});
                });
        }),
        rc::gen::map(rc::gen::tuple(rc::gen::inRange(10, 200), rc::gen::inRange(0, 200),
                                    oneOfWords({"speed50", "speed200", "stop", "toolstop", "red"})),
                     [join](const std::tuple<int, int, std::string>& t) {
                         return join({"connect", "manual", "wait300", "target" + std::to_string(std::get<0>(t)),
                                      "rest", "home", "wait" + std::to_string(std::get<1>(t)),
                                      std::get<2>(t)});
                     }),
        // A command that ran out of tries, its answer late, then a stop the
        // stand ignores once: that answer must not confirm it. The stop
        // comes after the last try ran out and before that answer, timed
        // from the last try's write.
        rc::gen::map(rc::gen::tuple(rc::gen::inRange(20, 200), rc::gen::inRange(160, 211),
                                    oneOfWords({"force", "stop", "toolred"})),
                     [join](const std::tuple<int, int, std::string>& t) {
                         return join({"connect", "manual", "wait300",
                                      "target" + std::to_string(std::get<0>(t)), "wait30",
                                      "ignore:SetSendingConfig", "ignore:SetSendingConfig",
                                      "slow:SetSendingConfig", "interval50", "heard:SetSendingConfig3",
                                      "wait" + std::to_string(std::get<1>(t)), "ignore:Stop",
                                      std::get<2>(t), "wait100", "stop"});
                     }),
        // Homing answered only at its second write owes the first write's
        // answer for a while, not for ever: a stop well after it is
        // answered and settled at once.
        rc::gen::map(rc::gen::tuple(rc::gen::inRange(700, 1000),
                                    oneOfWords({"force", "stop", "toolstop"})),
                     [join](const std::tuple<int, std::string>& t) {
                         return join({"connect", "peak", "settle", "ignore:FindHomePos", "home",
                                      "wait" + std::to_string(std::get<0>(t)), std::get<1>(t)});
                     }),
        // A stand fallen silent as the page reads or uploads a profile:
        // every try goes unanswered, and the page gives up within them.
        rc::gen::map(rc::gen::tuple(oneOfWords({"profile1", "profile2", "upload0", "upload1", "upload2"}),
                                    rc::gen::inRange(1000, 1500)),
                     [join](const std::tuple<std::string, int>& t) {
                         return join({"connect", "peak", "settle", "silent", std::get<0>(t),
                                      "wait" + std::to_string(std::get<1>(t)), "awake", "settle"});
                     }),
        // The manual page left as a target moves the crosshead, the
        // stream's end unanswered: a stop then waits for nothing.
        rc::gen::map(rc::gen::tuple(rc::gen::inRange(100, 200), rc::gen::inRange(0, 150),
                                    oneOfWords({"lose", "ignore", "slow"}),
                                    oneOfWords({"peak", "cycle", "step", "advanced"}),
                                    rc::gen::inRange(0, 60),
                                    oneOfWords({"force", "stop", "toolstop", "disconnect"})),
                     [join](const std::tuple<int, int, std::string, std::string, int, std::string>& t) {
                         return join({"connect", "manual", "wait300",
                                      "target" + std::to_string(std::get<0>(t)),
                                      "wait" + std::to_string(std::get<1>(t)),
                                      std::get<2>(t) + ":StopSending", std::get<3>(t),
                                      "wait" + std::to_string(std::get<4>(t)), std::get<5>(t)});
                     }),
        rc::gen::map(rc::gen::tuple(oneOfWords({"home", "reset"}), rc::gen::inRange(0, 200),
                                    oneOfWords({"stop", "toolstop", "force"})),
                     [join](const std::tuple<std::string, int, std::string>& t) {
                         return join({"connect", "peak", "start", "wait300", "stop", "settle", std::get<0>(t),
                                      "wait" + std::to_string(std::get<1>(t)), std::get<2>(t)});
                     }));
}

// Chains to what the user sees after them, each from a connected stand:
// the stand let go (Disconnect, the firmware page) as it streams, the stream's
// end or the stop refused or unanswered; the link lost as the crosshead moves,
// and the new connection's stop refused or unanswered; a reset refused or
// unanswered from every phase (Ready, over a paused run, during a start, a
// run, a force stop or another reset); and the stop key pressed again 50 to
// 400 ms after a refused stop, or held.
rc::Gen<std::string> seenChain()
{
    const auto join = joined;
    const auto stream = oneOfWords({"manual wait300", "manual wait300 target150 wait50",
                                    "peak settle interval100 start row"});
    return rc::gen::oneOf(
        rc::gen::map(rc::gen::tuple(stream,
                                    oneOfWords({"", "e2:StopSending", "lose:StopSending",
                                                "ignore:StopSending ignore:StopSending ignore:StopSending",
                                                "e2:StopSending e2:StopSending e2:StopSending",
                                                "e2:Stop", "refuse:Stop", "silent"}),
                                    oneOfWords({"disconnect", "firmware0", "firmware1"})),
                     [join](const std::tuple<std::string, std::string, std::string>& t) {
                         return join({"connect", std::get<0>(t), std::get<1>(t), std::get<2>(t),
                                      "awake", "connect", "settle"});
                     }),
        rc::gen::map(rc::gen::tuple(oneOfWords({"manual wait300 target150", "manual wait300 target60",
                                                "peak settle start row"}),
                                    rc::gen::inRange(0, 60),
                                    // Unanswered through its tries, most often: the
                                    // crosshead must still move when they have run out.
                                    oneOfWords({"e2:Stop", "e5:Stop", "refuse:Stop",
                                                "ignore:Stop ignore:Stop ignore:Stop",
                                                "ignore:Stop ignore:Stop ignore:Stop",
                                                "ignore:Stop ignore:Stop ignore:Stop", "lose:Stop"})),
                     [join](const std::tuple<std::string, int, std::string>& t) {
                         return join({"connect", std::get<0>(t), "wait" + std::to_string(std::get<1>(t)),
                                      "cut", std::get<2>(t), "connect", "settle", "awake", "settle"});
                     }),
        rc::gen::map(rc::gen::tuple(oneOfWords({"settle", "settle start row stop settle",
                                                "settle start wait100", "settle start row",
                                                "settle start row force", "settle reset wait20"}),
                                    oneOfWords({"peak", "cycle", "step", "advanced"}),
                                    oneOfWords({"e5", "e2", "overdue", "ignore", "lose", "slow"}),
                                    oneOfWords({"SetActiveProfile", "Reset"}),
                                    oneOfWords({"reset", "red"}), rc::gen::inRange(0, 300)),
                     [join](const std::tuple<std::string, std::string, std::string, std::string,
                                             std::string, int>& t) {
                         const std::string fate = std::get<2>(t) + ":" + std::get<3>(t);
                         return join({"connect", std::get<1>(t), std::get<0>(t), fate,
                                      std::get<2>(t) == "ignore" ? fate + " " + fate : "",
                                      std::get<4>(t), "wait" + std::to_string(std::get<5>(t)),
                                      "settle"});
                     }),
        // A target the stand refuses out of its turn, after it has answered
        // the stop that overtook it (as a stand whose motion board judges
        // the target late does); nothing else is asked until it has come,
        // where the program could not tell whose refusal it is. Or the same
        // while the stop's echo is lost: the stop waits out its tries for the
        // echo, the refusal coming meanwhile, and a stop soon after, answered
        // at once, owes nothing those lines answered.
        rc::gen::mapcat(rc::gen::element(false, true), [join](bool echoLost) {
            return rc::gen::map(
                rc::gen::tuple(echoLost ? rc::gen::inRange(60, 150) : rc::gen::inRange(100, 1200),
                               rc::gen::inRange(20, 250), rc::gen::inRange(0, 80),
                               oneOfWords({"force", "stop", "red", "key"}),
                               echoLost ? rc::gen::inRange(220, 420) : rc::gen::inRange(100, 400),
                               oneOfWords({"force", "toolstop", "key"})),
                [join, echoLost](const std::tuple<int, int, int, std::string, int, std::string>& t) {
                    const std::string refused = join(
                        {"connect", "manual", "wait300",
                         "behind:SetPosition" + std::to_string(std::get<0>(t)),
                         "target" + std::to_string(std::get<1>(t)),
                         "wait" + std::to_string(std::get<2>(t))});
                    if (!echoLost)
                        return join({refused, std::get<3>(t), "settle",
                                     "wait" + std::to_string(std::get<0>(t) + std::get<4>(t))});
                    return join({refused, "lose:GetEcho", std::get<3>(t), "settle",
                                 "wait" + std::to_string(std::get<4>(t)), std::get<5>(t), "settle"});
                });
        }),
        // A reset during a run whose first write the stand lost: the run
        // ends before the next write is refused or goes unanswered.
        rc::gen::map(rc::gen::tuple(oneOfWords({"peak", "cycle", "step", "advanced"}),
                                    oneOfWords({"SetActiveProfile", "SetActiveProfile", "Reset"}),
                                    oneOfWords({"e5", "ignore ignore"}), rc::gen::inRange(0, 150)),
                     [join](const std::tuple<std::string, std::string, std::string, int>& t) {
                         const std::string fates
                             = SessionWords::fatesOf("ignore " + std::get<2>(t), std::get<1>(t));
                         return join({"connect", std::get<0>(t), "settle", "start", "row", fates,
                                      "reset", "wait" + std::to_string(std::get<3>(t)), "end",
                                      "settle"});
                     }),
        rc::gen::map(rc::gen::tuple(oneOfWords({"manual wait300 target150 wait50", "peak settle start row",
                                                "peak settle"}),
                                    oneOfWords({"e2:Stop", "refuse:Stop", "e5:Stop"}),
                                    oneOfWords({"key", "force", "toolred", "stop"}),
                                    rc::gen::inRange(50, 401), oneOfWords({"key", "keyheld"})),
                     [join](const std::tuple<std::string, std::string, std::string, int, std::string>& t) {
                         return join({"connect", std::get<0>(t), std::get<1>(t), std::get<2>(t),
                                      "wait" + std::to_string(std::get<3>(t)), std::get<4>(t),
                                      "awake", "settle"});
                     }));
}

rc::Gen<std::string> numbered(const std::string& word, int from, int to)
{
    return rc::gen::map(rc::gen::inRange(from, to),
                        [word](int n) { return word + std::to_string(n); });
}

rc::Gen<std::shared_ptr<const Command>> step(const Model& model)
{
    using rc::gen::just;
    const rc::Gen<std::string> link
        = model.connected ? just<std::string>("disconnect") : just<std::string>("connect");
    const rc::Gen<std::string> token = rc::gen::weightedOneOf<std::string>({
        {8, just<std::string>("start")},
        {4, rc::gen::element<std::string>("stop", "toolstop")},
        {4, rc::gen::element<std::string>("force", "red", "toolred")},
        {3, just<std::string>("reset")},
        {3, numbered("profile", 0, 3)},
        {6, rc::gen::element<std::string>("peak", "cycle", "step", "advanced", "manual", "manual")},
        {2, numbered("interval", 1, 400)},
        {1, numbered("listen", 20, 400)},
        {1, numbered("echo", 0, 2)},
        {7, chain()},
        {8, ManualSessionSteps::steps()},
        {12, seenChain()},
        {10, CellChains::chains()},
        {1, rc::gen::element<std::string>("key", "keyheld")},
        {2, numbered("upload", 0, 3)},
        {1, just<std::string>("config")},
        {6, numbered("target", 0, 200)},
        {2, numbered("speed", 10, 400)},
        {3, just<std::string>("home")},
        {model.connected ? 2u : 6u, link},
        {20, numbered("wait", 0, 400)},
        {6, just<std::string>("settle")},
        {2, just<std::string>("rest")},
        {3, named("late")},
        {3, named("slow")},
        {2, named("overdue")},
        {3, named("lose")},
        {2, named("e2")},
        {2, named("e5")},
        {2, named("ignore")},
        {1, just<std::string>("refuse:Stop")},
        {2, numbered("firmware", 0, 2)},
        {1, rc::gen::element<std::string>("silent", "awake")},
        {3, just<std::string>("end")},
        {1, rc::gen::oneOf(just<std::string>("cut"), named("cut"))},
    });
    return rc::gen::map(token, [](const std::string& t) -> std::shared_ptr<const Command> {
        return std::make_shared<const Step>(t);
    });
}

// How many sessions reached each state the later invariants judge.
QMap<QString, int>& reachedSessions()
{
    static QMap<QString, int> reached;
    return reached;
}

// Sessions from one seed; the message of the first failing one, shrunk.
QString playSessions(quint64 seed, int sessions, int steps, int* played)
{
    *played = 0;
    // The first broken invariant, whole: rapidcheck's report may not carry it.
    auto firstViolation = std::make_shared<QString>();
    const auto property = [played, steps, firstViolation] {
        StandSession::Setup setup;
        setup.runLength = *rc::gen::inRange(3, 60);
        setup.travelMs = *rc::gen::inRange(100, 1500);
        setup.firstConnection = *rc::gen::inRange(0, 4) == 0;
        StandSession session(setup);
        const auto keep = qScopeGuard([&] {
            for (const QString& what : session.reached())
                ++reachedSessions()[what];
            if (firstViolation->isEmpty() && !session.violation().isEmpty())
                *firstViolation
                    = QStringLiteral("run length %1, travel %2 ms%3: %4")
                          .arg(setup.runLength).arg(setup.travelMs)
                          .arg(setup.firstConnection ? QStringLiteral(", first connection")
                                                     : QString())
                          .arg(session.violation());
        });
        RC_ASSERT(session.open());
        // Every session as long: the size would make the first ones empty.
        const auto commands = *rc::gen::resize(steps, rc::state::gen::commands(Model{}, &step));
        rc::state::runAll(commands, Model{}, session);
        session.play(QStringLiteral("awake"));
        session.settle();
        *played += session.steps();
        if (!session.violation().isEmpty())
            RC_FAIL(session.violation().toStdString());
    };
    rc::detail::TestParams params;
    params.seed = seed;
    params.maxSuccess = sessions;
    params.maxSize = steps;
    // Shrinking replays a failing session hundreds of times: by hand only.
    params.disableShrinking = !qEnvironmentVariableIsSet("MORVANE_STAND_SHRINK");
    rc::detail::TestMetadata metadata;
    metadata.id = metadata.description = "stand sessions";
    const rc::detail::TestResult result
        = rc::detail::checkProperty(rc::detail::toProperty(property), metadata, params);
    if (result.template is<rc::detail::SuccessResult>())
        return {};
    std::ostringstream message;
    rc::detail::printResultMessage(result, message);
    return QString::fromStdString(message.str()) + QStringLiteral("\nFirst violation, ")
        + *firstViolation;
}

} // namespace

void TestRandomStandSessions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
    TableCells::install();
}

// The cells of the controller's tables the random sessions of this run
// visited, per table, so that a log keeps its seeds' reach.
void TestRandomStandSessions::cleanupTestCase()
{
    if (!m_randomPlayed)
        return;
    for (const QString& line : TableCells::report())
        qInfo("%s", qPrintable(line));
}

void TestRandomStandSessions::randomSessions_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("sessions");
    const QByteArray seed = qgetenv("MORVANE_STAND_SEED");
    const int sessions = qEnvironmentVariableIntValue("MORVANE_STAND_SESSIONS");
    if (!seed.isEmpty() || sessions > 0) {
        QTest::newRow("by hand") << seed.toULongLong() << qMax(1, sessions);
        return;
    }
    // CI's seeds, in shares as the rows: MORVANE_STAND_SEEDS="k/n".
    for (int fixed = 1; fixed <= kCiSeeds; ++fixed)
        if (inShare(fixed - 1, "MORVANE_STAND_SEEDS"))
            QTest::addRow("seed %d", fixed) << quint64(fixed) << kCiSessionsPerSeed;
}

void TestRandomStandSessions::randomSessions()
{
    QFETCH(quint64, seed);
    QFETCH(int, sessions);
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    TableCells::counting() = true;
    const QString failure = playSessions(seed, sessions, 24, &steps);
    TableCells::counting() = false;
    m_randomPlayed = true;
    qInfo("%d sessions, %d steps in %lld ms", sessions, steps, clock.elapsed());
    // Shrinking replays sessions: the figures are the first plays' only then.
    QStringList reached;
    for (auto it = reachedSessions().cbegin(); it != reachedSessions().cend(); ++it)
        reached << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    reachedSessions().clear();
    qInfo("sessions reaching: %s", qPrintable(reached.join(QStringLiteral(", "))));
    // Whole: a failure's message is longer than the test log keeps.
    if (!failure.isEmpty())
        fprintf(stderr, "%s\n", qPrintable(failure));
    QVERIFY2(failure.isEmpty(), "a session failed (its steps above, shrunk)");
}

void TestRandomStandSessions::foundSessions_data()
{
    QTest::addColumn<int>("runLength");
    QTest::addColumn<int>("travelMs");
    QTest::addColumn<QString>("steps");
    // By hand, while shrinking: MORVANE_STAND_STEPS="start wait300 ..." [MORVANE_STAND_RUN=30
    // MORVANE_STAND_TRAVEL=400] plays those steps alone.
    const QString tried = qEnvironmentVariable("MORVANE_STAND_STEPS");
    if (!tried.isEmpty()) {
        const auto given = [](const char* name, int otherwise) {
            return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
        };
        row("by hand") << given("MORVANE_STAND_RUN", 30)
                                 << given("MORVANE_STAND_TRAVEL", 400) << tried;
        return;
    }
    // Leaving the manual page while a target moves the crosshead; the
    // stream's end loses its answer and holds the stop back.
    row("force stop behind a stream's end")
        << 30 << 1500 << "manual wait300 target150 wait100 lose:StopSending peak force";
    row("release behind a stream's end")
        << 30 << 1500 << "manual wait300 target150 wait100 lose:StopSending peak disconnect";
    row("homing from a program page says Ready")
        << 30 << 1500 << "start wait300 stop settle home wait200";
    row("a reset's return says Ready")
        << 30 << 1500 << "start wait300 stop settle reset wait200";
    row("stop acquiring data while homing")
        << 30 << 1500 << "manual wait300 target100 rest home wait100 stop";
    row("a speed while homing")
        << 30 << 1500 << "manual wait300 target100 rest home wait100 speed50";
    row("a refused reset after a reconnection")
        << 60 << 400 << "start wait300 stop settle disconnect connect settle e5:Reset start settle";
    row("an unanswered reset after a reconnection")
        << 60 << 400
        << "start wait300 stop settle disconnect connect settle ignore:Reset ignore:Reset ignore:Reset "
           "start "
           "settle";
    row("a reset during a run") << 60 << 400 << "start wait300 red settle";
    row("a force stop during a profile load")
        << 30 << 400 << "slow:GetProfile profile1 wait20 force settle";
    row("a force stop overtakes an upload")
        << 30 << 400 << "slow:SetProfile upload0 wait20 force settle";
    row("three targets unanswered, then the red button")
        << 30 << 1500
        << "manual wait300 lose:SetPosition lose:SetPosition lose:SetPosition target50 wait330 red "
           "settle";
    row("a refused start") << 30 << 400 << "e5:StartAndSend start settle";
    row("a second stop while the first is unanswered")
        << 30 << 1500 << "manual wait300 target150 wait100 ignore:Stop force wait10 force settle";
    row("a release while the first stop is unanswered")
        << 30 << 1500 << "manual wait300 target150 wait100 ignore:Stop force wait10 disconnect settle";
    row("stop acquiring data while the first stop is unanswered")
        << 30 << 1500 << "manual wait300 target150 wait100 ignore:Stop force wait10 stop settle";
    row("a release behind a lost and a refused stop")
        << 30 << 400 << "wait22 lose:Stop home awake e5:Stop wait88 stop target27 toolstop disconnect";
    row("an unanswered upload leaves the old profile shown")
        << 30 << 400 << "silent upload0 settle";
    row("stop test while the test starts") << 60 << 400 << "start wait300 stop settle start toolstop settle";
    // The stand refuses every Stop() as the link is let go, for a switch or
    // a firmware transfer: the user learns it, with the stand's answer.
    row("a refused stop at the release")
        << 30 << 1500 << "manual wait300 target150 wait100 peak refuse:Stop disconnect";
    row("a refused stop before the firmware transfer")
        << 30 << 400 << "refuse:Stop firmware0 settle";
    // The stand finished a short run before the start's resend, which it
    // takes for a new run: its rows join the first run's.
    row("a resent start begins a second run")
        << 10 << 800 << "start slow:StartAndSend settle reset";
    // An upload's late "OK" comes after the release's resent Stop(), which
    // the stand refused: the stop is taken as confirmed and nothing is told.
    row("a late answer confirms a refused release stop")
        << 30 << 400 << "refuse:Stop slow:SetProfile upload0 wait10 disconnect";
    // A stand that refuses every Stop() and answers the release's late: the
    // late answer is a refusal too, and told.
    row("a late refusal of the release's stop")
        << 7 << 304 << "first end wait44 wait52 peak refuse:Stop settle profile0 late:Stop disconnect";
    // A stand slower than its reply time: the stream's config, written again
    // after a silence, is answered late twice; its second OK came after the
    // stream's start was written again and was taken for the start's, though
    // the stand refused the start: "Manual mode: Listening" with no stream.
    row("a late answer to a resent command taken for the next one's")
        << 30 << 400
        << "settle home slow:SetSendingConfig slow:SetSendingConfig late:GetProfile cut profile0 "
           "ignore:SetPosition red connect e2:StartSending toolstop cut:FindHomePos "
           "ignore:StartSending peak manual wait51 target22 awake";
    // Stop test while a program starts, the stand refusing the stop: the
    // start was never ended, the page stayed "Profile mode: Starting".
    row("a refused stop during a start leaves it starting")
        << 3 << 312 << "reset wait50 refuse:Stop start toolstop settle";
    // The stop's refusal was taken for a failed load: the profile read back
    // after the upload it cut short never reached the page.
    row("a refused force stop during an upload leaves the old profile shown")
        << 30 << 400 << "refuse:Stop upload0 force settle";
    // The stand refused the stream's end as the manual page was left: it
    // streams on, the page stayed "Manual mode: Listening", untold.
    row("a refused stream's end is told") << 30 << 400 << "manual e5:StopSending peak settle";
    // A force stop drops the manual stream's setting, whose answer comes
    // late; the restarted stream's StartSending(), which the stand ignores,
    // is taken as answered: "Manual mode: Listening" over a silent stand.
    row("a dropped stream setting's late answer starts the stream")
        << 30 << 400 << "slow:SetSendingConfig manual wait55 force ignore:StartSending settle";
    // The stream's setting answered late, written again, and its late "OK"
    // taken for the second's: the second's "OK" then confirms StartSending(),
    // whose own answer, E5, comes after it.
    row("a resent stream setting's answer starts a refused stream")
        << 30 << 400 << "slow:SetSendingConfig manual e5:StartSending settle";
    // Start Acquiring Data pressed while the stream starts, which the stand
    // refuses: the recording stayed on, its Start disabled in "Ready".
    row("acquiring data while a refused stream starts")
        << 5 << 160 << "start settle wait67 e5:StartSending manual start";
    // The manual page restarts its stream after a force stop and is left
    // before StartSending(): that went out all the same, and was ended.
    row("the manual page left while its stream restarts after a force stop")
        << 7 << 109 << "wait66 target10 ignore:SetActiveProfile manual lose:Reset toolred peak settle";
    // A force stop overtakes the start's StartAndSend(), whose answer is
    // late: the stand began the run and the stop paused it; the next new
    // run went on with it, no Reset() before.
    row("a new run after a force stop overtook the start's last command")
        << 30 << 400 << "late:StartAndSend start wait91 force settle start";
    // The manual stream's setting unanswered, the stop that followed it
    // answered only at its last write: that answer was taken for the
    // setting's, still owed, and the stop the stand answered was told failed.
    row("a stop answered only at its last write, behind an unanswered setting")
        << 30 << 400 << "first target40 silent force settle stop wait171 awake";
    // Reset/Load profile pressed as the run ends; a force stop cuts the
    // reset short and put back the run that had ended, as paused: the next
    // start went on with it, and the stand's new run joined the old one's rows.
    row("a run that ends during a reset cut short is paused")
        << 5 << 160 << "start settle rest reset force settle start wait91";
    // Seed 13214: a stand that refuses every Stop() goes on to a target
    // while the link is let go; the new connection's stop is refused too,
    // and the page said "Ready" over the moving crosshead.
    row("a connection whose stop the stand refused says Ready")
        << 13 << 1000 << "manual settle target26 refuse:Stop disconnect connect awake";
    // Seed 14330: a target's answer, late and after a resend, came after
    // homing was asked; it was taken for where the crosshead goes, and the
    // next result at that place said "Ready" while homing moved it.
    row("a target answered after homing was asked")
        << 4 << 104
        << "first slow:SetPosition reset stop wait29 home red wait89 settle profile0 wait74 "
           "late:SetSendingConfig end manual target19 home wait52 peak red wait42 rest wait96 awake";
    // Seed 14220, the model's own: a target typed while homing was refused
    // and sent again after a speed was typed, and the model took the resend
    // (at the old speed) for the speed's place.
    row("a refused target sent again while homing")
        << 8 << 126
        << "first wait84 stop settle wait92 wait5 firmware0 e5:StartAndSend force target12 home "
           "target7 speed65 profile0 e2:SetPosition wait88";
    // Seed 14125, the model's own: a target typed while homing waits behind
    // the homing's late answer, and a speed typed meanwhile goes out with it;
    // the model took the user's own place for one the speed made up.
    row("a target typed while homing goes out with the speed typed after it")
        << 7 << 1000 << "first target45 wait100 late:FindHomePos home target26 speed59 wait300";
    // A stop the stand refuses leaves it homing: the results that follow
    // show a crosshead still on its way, and a speed sent the place of one.
    row("a speed after a refused stop while homing")
        << 7 << 2000 << "first target45 wait100 home refuse:Stop force wait300 speed59 wait100";
    // Seed 14018: the manual stream's setting answered late; a stop cut it
    // short, was written again for a second press and once more after a
    // silence, and was answered behind the setting. One of its writes was
    // not counted as owing an answer: after the restart, that late "OK" was
    // taken for the setting's and the setting's own for StartSending()'s,
    // which the stand ignored: "Manual mode: Listening" over a silent stand.
    row("a stop written again for a press and after a silence owes each answer")
        << 30 << 400
        << "first target21 slow:SetSendingConfig reset stop toolred force ignore:StartSending "
           "manual settle";
    // Seed 15114: the stream's setting ignored once and answered after its
    // resend, so one answer was counted owed that never came; each next
    // command took its own answer for it, down to the stop, which was
    // resent into a stand that now refused it: told failed though answered.
    row("an answer owed that never came is taken from each next command")
        << 30 << 400 << "first ignore:SetSendingConfig settle target42 stop refuse:Stop settle";
    // Seed 15006: the manual stream's start went unanswered; Start Acquiring
    // Data pressed as it failed, while its stream was being stopped, began a
    // recording that outlasted the stream: Start disabled in "Ready".
    row("a recording begun while a failed stream ends")
        << 11 << 215
        << "manual silent stop target18 wait77 settle wait87 profile0 wait57 start "
           "lose:StopSending wait38 start wait67 start awake";
    // Seed 17069, the simulated stand's own: a run started while homing and
    // ended ("end") before its first line left the homing move going on in
    // the simulator, under the page's "Ready". A run drives the crosshead
    // from its start.
    row("a run started while homing that ends before its first line")
        << 4 << 178
        << "reset start peak firmware0 speed60 wait41 start wait94 settle home start toolred "
           "wait52 upload0 end target15 wait67";
    // A first connection opens on the manual page; its stream's end loses
    // its answer and the page goes to Peak, whose profiles are not read yet.
    row("a force stop behind a stream's end before any profile is read")
        << 30 << 1500 << "first wait300 target150 wait100 lose:StopSending peak wait30 toolred settle manual settle";
    // Seeds 18453 and 19140: leaving the manual page, the stream's end was
    // carried out by a silent stand and refused when written again; taken
    // for a stream going on, the page shown again said "Manual mode:
    // Listening" over a stand that sent nothing. Shown after the refusal,
    // while it comes, and after a stop that halted a target meanwhile.
    row("the panel shown after its stream's end was refused")
        << 11 << 220 << "manual wait300 silent peak wait100 e5:StopSending settle wait200 manual settle";
    row("the panel shown while its stream's end is refused")
        << 11 << 220 << "manual wait300 silent peak wait100 e5:StopSending manual settle";
    row("the panel shown after a stop that followed a refused stream's end")
        << 3 << 108 << "first target48 lose:StopSending wait20 peak e5:StopSending settle wait60 stop wait60 manual settle";
    // Seeds 19226 and 19317, the test's own: a stop pressed soon after a
    // command whose answer the stand lost; its "OK" came where that answer
    // was still owed and was taken for it, and the stand refused the stop
    // written again. Which answer the "OK" was, the program cannot tell: a
    // stop not confirmed is its sound outcome, not a stop reported failed
    // though answered.
    row("a stop answered where a lost answer was owed, then refused")
        << 3 << 110 << "first target30 settle lose:FindHomePos home wait70 stop e5:Stop settle";
    // Seed 21012: a stream's end refused after a stop asks for no stream
    // until the panel is shown: after a stop, StartSending() waits for the
    // user to ask again, as every command that may move the stand does.
    row("a stream's end refused after a stop")
        << 3 << 106
        << "first e5:StopSending target1 start wait36 toolstop peak rest late:SetSendingConfig wait55 wait39";
    // Seed 21020, the model's own: a target typed while homing went out
    // with the speed typed after it, a hop after the next step (a
    // disconnection) had voided the typed place.
    row("a typed target on its way as the link is let go")
        << 4 << 270
        << "first target36 start wait39 start cut:SetActiveProfile home late:StopSending "
           "refuse:Stop target25 speed80 ignore:SetActiveProfile disconnect";
    // Seed 20052, the simulated stand's own: a speed alone sent the place
    // the stream last wrote, a few thousandths from the halted crosshead;
    // the stand's every move takes the same time, so that one counted as
    // moving, unseen by a program whose next line showed it arrived.
    row("a speed alone sends the place the stream wrote")
        << 8 << 223 << "first wait70 target47 toolstop wait150 speed39 wait50 stop";
    // Seed 620011: an interval typed on the manual page, its change dropped
    // by a force stop: no answer came, and the interval box stayed locked.
    row("an interval change dropped by a force stop")
        << 8 << 269 << "first wait73 start home interval55 toolred target13 home peak settle";
    // Seeds 720027 and 50012: Start pressed again while the paused run's
    // resume waited for the stand: taken as a new run, it cleared the page,
    // and the resume's StartAndSend() went on with the run the page no
    // longer showed.
    row("a start pressed again while the resume starts")
        << 8 << 141 << "connect peak start row stop settle silent start awake start wait32 awake";
    // Seeds 690007 and 690010, the test's own: a profile uploaded as the
    // user went to the configuration page was read back while the stand
    // page was out of sight, which looks again only when shown; (g) judged
    // the hidden page's old profile.
    row("a profile uploaded as the user goes to the configuration page")
        << 3 << 106 << "first peak settle upload0 config settle";
    // CI's seed 1 on the generator with the silenced reads, the test's own:
    // a start's "OK" lost, written once, so that it stays owed for all its
    // tries' reply times; a stop's "OK" more than one reply time after it
    // may still be that answer, and the echo's refusal then the stop's.
    row("a stop answered while a start's lost answer is owed, its echo refused")
        << 3 << 100 << "first peak settle lose:StartAndSend e2:GetEcho start wait250 stop settle";
    // The steps that show each regression kept in bench/mutations: it fails
    // them with its invariant, this tree passes them.
    const QDir regressions(QString::fromUtf8(MORVANE_MUTATIONS_DIR));
    for (const QString& name : regressions.entryList({QStringLiteral("*.patch")}, QDir::Files, QDir::Name)) {
        QFile patch(regressions.filePath(name));
        QVERIFY(patch.open(QIODevice::ReadOnly | QIODevice::Text));
        static const QRegularExpression fixture(QStringLiteral("^Fixture: (\\d+) (\\d+) (.+)$"),
                                                QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = fixture.match(QString::fromUtf8(patch.readAll()));
        QVERIFY2(match.hasMatch(), qPrintable(name));
        row(qPrintable(QStringLiteral("regression ") + QFileInfo(name).baseName()))
            << match.captured(1).toInt() << match.captured(2).toInt() << match.captured(3);
    }
    // Seeds 42026 and 51000, the test's own: a stand fallen silent that
    // refuses every Stop() still sends its refusals, but answers no echo; the
    // release cannot take a refusal for its stop's own, and tells the stop
    // unconfirmed without the stand's answer.
    row("a release's stop unanswered by a silent stand that refuses stops")
        << 4 << 164 << "first manual wait44 silent refuse:Stop home toolstop wait80 force disconnect";
    // Seed 740021, the test's own: the release's refusals went out behind an
    // answer later than every try, long after the release gave up: no answer
    // reached it, and it rightly names none.
    row("a release's stop refused behind an overdue answer")
        << 6 << 156
        << "first overdue:SetActiveProfile toolstop settle refuse:Stop settle connect peak profile0 "
           "settle ignore:SetProfile upload0 wait6 toolred settle start profile0 wait35 disconnect";
    // Seed 740021 again, the test's own: the release asked for an echo to
    // tell whose the refusal was, and the stand refused the echo too.
    row("a release's stop refused, and the echo that would confirm it")
        << 6 << 133 << "first refuse:Stop e5:GetEcho wait40 lose:SetSendingConfig interval60 disconnect";
    // Seed 620016, the test's own: a stop the stand ignored, and the
    // crosshead arrived at its target meanwhile; the stream showed it there
    // and the page knew it at rest, no stop confirmed.
    row("a target reached while the stop the stand ignored waits")
        << 6 << 132 << "first interval89 target24 ignore:Stop wait15 stop settle";
    row("a force stop answered where the stream's lost answer was owed, then refused")
        << 3 << 110
        << "first slow:StopSending reset disconnect lose:SetProfile lose:StartSending wait80 wait1 "
           "connect ignore:SetSendingConfig upload0 target41 start manual red refuse:Stop settle";
    // A profile read answered after its resend: the second answer came
    // after the read had ended, and the next read took it for its own.
    row("a read answered late and written again owes its second answer")
        << 30 << 400 << "first step slow:GetProfile profile0 wait10 force wait13 awake";
    // Seed 53004: a stop that took the cut command's "OK" for the owed one,
    // then its own "OK", and the stand refused its echo: that refusal is
    // the echo's answer, and the stop was confirmed, not failed. Played
    // again with the start settled: the interval written twice was answered
    // for both writes at once, the second answer was owed all the same, the
    // next command took its own "OK" for it, and the stop was owed that.
    row("a stop whose echo the stand refused after its own OK")
        << 10 << 301
        << "first advanced slow:SetSendingConfig reset late:SetStep e5:GetEcho interval73 "
           "late:GetProfile profile0 wait10 stop connect peak settle start wait300 stop settle "
           "reset wait4 toolstop";
    // Seed 52009: a target setting answered after every try, each write
    // late; one of those "OK"s was taken for the profile read after the
    // upload, and the page showed profile 1 as "OK".
    row("a read after late OKs of a command that ran out of tries")
        << 10 << 101
        << "overdue:Stop wait2 e5:GetEcho wait31 wait11 wait66 start late:SetSendingConfig "
           "cut:GetStepCnt overdue:SetActiveProfile start target12 wait40 slow:GetProfile target38 "
           "target40 wait37 settle interval83 upload0 start";
    // Seed 630004: a resent profile read's second answer came four reply
    // times late, behind an ignored profile setting and a stop that met
    // only silence; the next read took the old profile text for its own.
    row("a read's overdue answer behind a stop met by silence")
        << 4 << 157
        << "first home wait87 slow:GetProfile disconnect start wait12 late:StartAndSend "
           "overdue:GetProfile wait26 step wait6 overdue:SetProfile lose:GetProfile profile0 wait13 "
           "stop start start wait46 rest upload0 start connect speed95 lose:GetStep connect peak "
           "profile0 settle ignore:SetProfile upload0 wait9 force settle";
    // Seed 680317: a force stop overtook the home search while its "OK"
    // was on its way; the stop took that "OK" for the search's and its own
    // for one before its echo, and failed when the echo came late.
    row("a stop answered behind the overtaken command's OK, its echo late")
        << 8 << 150
        << "first overdue:SetPosition slow:GetEcho lose:GetStepCnt settle reset lose:GetProfile "
           "profile0 wait13 stop settle rest overdue:SetPosition interval32 connect peak settle "
           "ignore:FindHomePos home wait771 toolstop echo0 force target48 start wait79 target23 "
           "slow:SetStep rest echo0 wait72 lose:SetProfile firmware0 home connect peak start "
           "wait300 stop settle home wait4 force awake";
    // Seed 680120: a stop the stand ignored and answered once written again
    // still owed its first answer when the next command's "OK" came; that
    // "OK" and the next stop's, its echo refused, could not be told apart,
    // and the stop was rightly not confirmed.
    row("a stop after a resent stop's owed answer, its echo refused")
        << 5 << 295
        << "stop reset rest e5:GetEcho e2:GetForce rest toolred profile0 profile0 lose:GetProfile "
           "peak toolstop wait20 rest late:StopSending wait61 reset target19 red connect manual "
           "wait300 target20 wait30 ignore:SetSendingConfig ignore:SetSendingConfig "
           "slow:SetSendingConfig interval50 heard:SetSendingConfig3 wait162 ignore:Stop stop "
           "wait100 stop wait61 wait12 connect peak start wait300 stop settle reset wait25 stop "
           "awake";
    // The manual page was picked while the profiles were read after a new
    // link; back on the program page, its read of the profile went out while
    // the stand streamed and was dropped, and Start came as the stream's end
    // went out: the run began on the profile never read.
    row("a start on a profile whose read the streaming stand dropped")
        << 11 << 310 << "connect disconnect connect manual wait300 peak start wait300 stop settle";
    // The stop went out while a profile choice's answer came late; the "OK"
    // that came next could be either's, and its echo came too late to tell:
    // the stop was rightly not confirmed.
    row("a stop answered while a late answer is owed, its echo overdue")
        << 12 << 106
        << "overdue:GetEcho home rest start wait17 interval95 late:SetStep e5:GetMaxStepCnt "
           "slow:SetActiveProfile late:StartSending peak profile0 speed61 toolstop slow:SetProfile "
           "awake";
    // The manual page's interval change went unanswered through its tries
    // as the page was left: the box it had locked stayed locked in Ready.
    row("an interval change unanswered as the page is left")
        << 30 << 400 << "manual wait300 overdue:SetSendingConfig interval58 advanced settle";
    // Seed 710208: a reset answered after every try, each write late; the
    // second "OK" came after the first was taken, and the manual page's
    // start, which the stand refused, took it for its own.
    row("a start after late OKs of a reset that ran out of tries")
        << 30 << 400 << "overdue:Reset reset manual e2:StartSending settle";
    // Seed 710013: a start answered only after every try had run out; the
    // run's end came as the manual page's stream started and ended manual
    // mode, and the stream's start, then answered, was dropped.
    row("a run's end after a start given up, as the manual stream starts")
        << 6 << 250 << "overdue:StartAndSend start settle end manual wait300";
    // Seed 1, the test's own: the program page's profile box, locked for a
    // read that ended while the configuration page hid it, was judged behind
    // that page; shown again, the page frees it.
    row("a program page's read that ends behind the configuration page")
        << 9 << 163
        << "first firmware0 slow:SetStep settle speed40 target36 advanced wait67 "
           "late:StartAndSend config settle";
    // Seed 822003: the configuration page looked at as a run began; the
    // program page shown again freed its profile box during the run, and a
    // profile picked then was shown, never read, over the run's.
    row("a profile picked during a run after another page was looked at")
        << 5 << 257
        << "first config peak start config wait67 start connect peak settle silent profile1 "
           "wait1019 awake settle";
    // Seed 820011: a profile read that ran out of tries was answered late,
    // three answers in a row; the next read's reply time ran out between
    // the first and the second, and written again it gave up the others
    // and took one for its own.
    row("a read written again while the answers owed before it still come")
        << 3 << 100
        << "first slow:StopSending wait23 stop wait64 target3 wait19 disconnect overdue:GetProfile "
           "late:SetStep advanced wait28 wait26 e2:GetID profile0 connect peak profile0 settle "
           "slow:GetProfile profile1 wait13 stop settle";
    // Seed 821021, shrunk by hand: the start's force read ran out of tries
    // and owed nothing; its late answer, a force, was the next profile
    // read's text, and the profile picked was shown unread.
    row("a profile read after a force read answered late")
        << 11 << 311 << "first peak settle overdue:GetForce start settle lose:GetProfile profile1 settle";
    // Seed 820041: while homing, a target typed as a refused stop was on its
    // way, and the stop pressed again; the second press did not void it, and
    // a speed alone sent the crosshead there.
    row("a target typed during a refused stop, the stop pressed again, then a speed")
        << 4 << 137
        << "first start speed69 late:Stop target46 wait56 reset e5:SetProfile rest home rest home "
           "refuse:Stop settle connect manual wait300 target16 rest home wait41 stop target21 "
           "reset stop e2:SetActiveProfile e2:GetInfo speed50";
    // Seed 841019, shrunk by hand: a resumed run's start, its answer lost,
    // was given up for the release's stop on its way; the page said "Ready"
    // over the run the stand had begun until the link went.
    row("a start on its way given up for the release's stop")
        << 11 << 152
        << "first peak settle start wait300 stop settle interval93 settle lose:StartAndSend start "
           "wait55 disconnect";
    // Seed 842054: the program page picked while a force stop from Ready
    // was on its way; its profile read was held back, and the stop, refused
    // and then confirmed, told no ready() to ask again: the profile box
    // stayed locked in "Ready".
    row("a profile read held back by a force stop from Ready")
        << 3 << 100
        << "first firmware0 target34 connect peak settle silent profile1 wait1026 awake settle "
           "refuse:Stop reset manual cycle firmware0 reset late:GetProfile wait40 e2:GetStep end "
           "wait63 wait88 wait11 stop home peak awake";
    // Seed 850027: homing asked while a run begun on a start answered too
    // late went on; that run's end was taken for homing's, and the page said
    // "Ready" as the crosshead went home.
    row("homing asked while a run the stand may have begun goes on")
        << 9 << 150
        << "first connect peak profile0 settle late:SetProfile upload0 wait2 force settle start "
           "profile0 overdue:StartAndSend slow:SetStep cut:GetMaxStepCnt target11 start wait43 "
           "refuse:Stop upload0 connect manual wait300 target54 rest home wait6";
    // Seed 850043: a start failed and was told; the page's profile read
    // after it was cut short by a force stop, and the ready() after the stop
    // took the start's failure for the read's and showed profile 2 unread.
    row("a profile read cut by a force stop after a start's failure")
        << 3 << 100
        << "first start late:GetInfo lose:SetStep wait18 e5:StartAndSend connect awake settle peak "
           "settle interval250 start row stop settle disconnect connect settle ignore:Reset "
           "ignore:Reset ignore:Reset start settle start wait0 e5:SetSendingConfig connect peak "
           "profile0 settle ignore:GetProfile profile1 wait4 force settle";
    // Seed 853007: the stand refused a stop and its echo, and the stop was
    // pressed again; its "OK", which could answer that write alone, went
    // unheeded, the stop ran out of tries and made the next stop, answered
    // at once, take its own "OK" for an owed one and write itself again.
    row("a stop answered at once after one pressed again behind its refused echo")
        << 9 << 186
        << "first config target39 wait42 e5:GetEcho start lose:SetPosition e2:Stop target41 wait1 "
           "target0 toolstop connect manual wait300 target41 rest home wait7 toolstop upload0 "
           "settle";
    // Seed 871002: homing answered only at its third write owes the first
    // two answers for three reply times after it; a stop inside that time,
    // answered at once, is rightly written again behind its echo. That time
    // runs from the last write, not from the first left unanswered.
    row("a stop while homing answered at its last write still owes its first")
        << 10 << 211
        << "lose:FindHomePos wait38 end wait42 end end settle reset start echo0 start wait73 "
           "manual home connect peak settle ignore:FindHomePos home wait760 toolstop toolred home "
           "wait28";
    // Seed 882035: a start, written once, waited three reply times and gave
    // up; its answer, a reply time later, was owed no longer, and the
    // upload's profile took it for its own.
    row("an upload after a start answered past its wait")
        << 14 << 105
        << "rest end wait95 wait41 wait45 connect peak start wait300 stop settle reset wait16 stop "
           "wait22 overdue:FindHomePos wait3 reset config overdue:StartAndSend speed39 wait33 "
           "wait66 start e5:GetStep wait83 settle interval19 upload0 awake";
    // Seed 882061: a force stop behind an interval change left unanswered
    // twice, the stop ignored, then pressed again; its "OK"s and the refused
    // echoes could all be the change's answers, so the stop after it is
    // rightly not confirmed while they may still come.
    row("a stop after one pressed again behind an interval change's answers")
        << 9 << 199
        << "first settle profile0 wait82 settle overdue:StartSending e5:GetEcho start "
           "e5:SetActiveProfile wait1 wait56 e5:GetEcho cut:GetID settle late:GetProfile wait5 "
           "e5:GetProfile firmware0 stop rest connect manual wait300 target35 wait30 "
           "ignore:SetSendingConfig ignore:SetSendingConfig slow:SetSendingConfig interval50 "
           "heard:SetSendingConfig3 wait172 ignore:Stop force wait100 stop advanced wait67 "
           "target13 settle";
    // Seed 911009: the same chain, then Disconnect: the release's stop,
    // answered at once, was rightly written again while the interval
    // change's answers, carried on by the stops that ran out of tries, might
    // still come; the echo refused meanwhile was judged to end that time.
    row("a release's stop behind an interval change's answers and a refused echo")
        << 3 << 103
        << "first connect manual wait300 target22 rest home wait41 red connect peak settle silent "
           "upload1 wait1100 awake settle end wait17 e5:GetEcho start stop connect manual wait300 "
           "target39 wait30 ignore:SetSendingConfig ignore:SetSendingConfig slow:SetSendingConfig "
           "interval50 heard:SetSendingConfig3 wait167 ignore:Stop toolred wait100 stop wait18 "
           "wait95 target31 overdue:StartAndSend end rest disconnect";
    // Seed 960007: the manual page chosen while the tool row's stop of a
    // run's start was on its way. The stream's start was dropped and never
    // asked again; Start Acquiring Data then did nothing in Ready.
    row("a manual page shown while a force stop is on its way")
        << 5 << 167 << "first peak settle start wait42 toolstop manual wait300 start";
    // Seed 960010: the same behind a reset answered late after a run stopped.
    row("a manual page shown while a force stop ends a late reset")
        << 3 << 100
        << "peak settle start row stop settle overdue:Reset reset settle force manual wait300 "
           "start";
    // Seed 990001: a new connection whose stream's end the stand refused;
    // the profile read after it took a result line of that stream for the
    // profile's text, and the page showed profile 1 unread, with no word.
    row("a profile read while the stand streams on after a new connection")
        << 5 << 285
        << "first peak settle start row e2:Stop toolred wait54 key awake settle manual wait300 "
           "e2:StopSending firmware0 awake settle ignore:GetProfile manual wait300 cut connect "
           "settle";
    // Seed 990005: a manual recording whose link was cut; on the new link
    // the stand refused the stream's start, and Start Acquiring Data then
    // did nothing in Ready.
    row("Start on a manual page whose stream's start the new link refused")
        << 3 << 238
        << "first manual wait300 e5:SetSendingConfig start peak settle start row cut connect "
           "settle start";
    // Seed 700002: Reset on a program page while the stand still streamed
    // for the manual page (its stream's end refused) did nothing; it now
    // ends the stream first, as Start does, and the reset follows.
    row("Reset on a program page over a stream whose end was refused")
        << 10 << 257
        << "first cycle settle connect manual wait300 refuse:StopSending advanced settle wait50 "
           "start settle awake settle connect cycle settle reset";
    // Seed 720001: the same with the page's list never read: the stream's
    // end first, then the list.
    row("Reset on an unread program page over a stream whose end was refused")
        << 7 << 179
        << "first target41 connect peak settle start wait100 rest wait50 settle manual wait300 "
           "start0 wait139 stop settle wait31 connect manual wait300 refuse:StopSending advanced "
           "settle wait50 start settle awake settle e5:FindHomePos profile0 connect advanced "
           "settle reset";
    // Seed 710000: a close's stop ahead of its question overtook a reset
    // during a run; the stand answered no Stop(), the user stayed, and the
    // page stayed "Profile mode: Resetting" for good.
    row("a close's unanswered stop over a reset, the link kept")
        << 4 << 151
        << "first connect peak settle start row late:SetActiveProfile reset ignore:Stop "
           "ignore:Stop ignore:Stop aheadkept121 awake connect settle";
    // Seed 500004: a held key's first Stop() lost, its write again refused,
    // the next answered at once: that "OK" may be the lost one's, and the
    // stop is settled by its echo and one more write (the checker took it
    // for a repeat's).
    row("a held key's stop whose first write was lost")
        << 13 << 288 << "peak settle start row lose:Stop e2:Stop keyheld settle";
    // Seed 1100011: a reset during a run, its SetActiveProfile() queued
    // behind the stop at the run's end; that stop went unanswered and let
    // the reset go, the SetActiveProfile() still on its way. A second reset
    // prepared the same request again, which then never heard its answer:
    // "Profile mode: Resetting" for good, nothing written.
    row("a second reset while the first one's command is still on its way")
        << 5 << 131
        << "first connect peak settle start row ignore:Stop ignore:Stop ignore:Stop aheadkept129 "
           "awake connect settle start row ignore:SetActiveProfile ignore:SetActiveProfile "
           "ignore:SetActiveProfile reset wait18 end settle reset awake connect settle";
    // Seed 1100050: a start on Advanced refused, told after the force stop
    // that followed; the next program chosen took that failure for its own
    // read's and showed its profile 1 unread.
    row("another program chosen after a start's failure reads its profile")
        << 4 << 101
        << "first wait96 start0 reset connect advanced settle start row slow:SetActiveProfile red "
           "wait51 settle connect step settle start row stop settle overdue:StartAndSend start "
           "wait16 force awake settle slow:GetEcho connect manual wait300 start wait123 restart "
           "wait57 disconnect settle advanced peak refuse:Stop profile0 connect advanced settle "
           "start row e5:SetActiveProfile red wait38 settle connect step settle";
    // Seed 1200703, the test's own: a reset refused during a run, the run's
    // end on the wire behind the refusal; a run under way counts as
    // settled, and the end was judged before the program had read it.
    row("a run's end right behind a refused reset")
        << 5 << 101 << "connect step settle start row e5:SetActiveProfile reset wait9 end awake settle";
    // Seed 1200501, the test's own: a target's refusal held behind a slow
    // echo went out only while the stop written again waited for its
    // answer, and was rightly taken for that stop's.
    row("a target's refusal out of its turn behind a slow echo")
        << 4 << 210
        << "home slow:GetEcho connect manual wait300 behind:SetPosition210 target28 wait12 force "
           "settle";
    // Seed 1200400: an upload behind a reset's overdue answers, its profile
    // line written again after silence; the stand refused the first write
    // and took the second. The refusal was taken as the line's, and the
    // page kept showing the old profile the stand no longer held.
    row("an upload refused at its first write and taken at its second")
        << 4 << 118
        << "first connect peak settle e5:SetProfile connect cycle settle reset wait20 "
           "overdue:Reset red wait70 settle late:Stop upload0 settle connect peak settle";
    // CI's seed 3 on a later generator: a reset during a run, its Reset()
    // answered only after every try, then a force stop paused the run put
    // back. The stand had carried the reset out; the next start went on
    // with a run it no longer held, and its rows followed the old run's.
    row("a start after a reset left unanswered during a run is a new run")
        << 9 << 253
        << "first connect cycle settle start connect cycle settle overdue:Reset reset wait0 start "
           "awake settle home start force target29 connect manual wait300 start wait120 restart "
           "wait144";
    // Seed 1300005: a close kept after its stop went unanswered, a target
    // typed behind that stop, then a close let go after its stop was not
    // confirmed. The target went on the wire, and the StopSending() before
    // the link went was refused by the device, which takes one command at a
    // time: the link went with the stand streaming. The second close now
    // drops the target that waited behind the stop, as any stop asked again
    // drops what was asked since.
    row("a target typed behind a close's stop, dropped by a second close")
        << 3 << 100
        << "first connect manual wait300 ignore:Stop ignore:Stop ignore:Stop aheadkept139 awake "
           "connect settle target150 late:Stop aheadgo41";
    // Seed 1300108, the test's own: a target of 0 typed during a force stop
    // was dropped; the crosshead stood at 0, and the speed went with that
    // place, as after any stop: no move.
    row("a speed with the place of a crosshead at rest equal to a dropped target")
        << 5 << 136 << "first connect manual wait300 lose:Stop force target0 wait36 settle speed200";
    // Seed 1400000: Start on a profile whose read had failed reads it
    // first; the close's stop went out meanwhile, and the run began once
    // the read was answered, after the stop.
    row("a start waiting for its profile's read when the close's stop goes out")
        << 4 << 108 << "first e5:GetProfile connect peak settle start row refuse:Stop aheadgo137";
    // Seed 2100021: the rows were cleared at the press, the reset then not
    // carried out, and the next Start went on with the paused run.
    row("a start pressed during a reset that is not carried out")
        << 3 << 100
        << "first disconnect connect advanced settle start row stop settle ignore:SetActiveProfile "
           "ignore:SetActiveProfile ignore:SetActiveProfile reset wait27 start awake settle wait70 "
           "start end end awake";
    // Seed 2100017: the manual start's three answers overdue, the first going
    // out with the release's third Stop(), each of which the stand refused.
    row("a release's stop that takes another command's overdue answer")
        << 3 << 134
        << "first wait74 reset connect step settle late:SetSendingConfig manual step force connect "
           "settle manual settle connect peak settle aheadkept137 awake connect settle settle awake "
           "connect settle rest connect peak profile0 settle late:GetProfile profile1 wait9 force "
           "settle restart settle wait7 wait64 target20 home reset overdue:StartSending wait6 wait68 "
           "wait93 connect manual wait300 target83 wait15 refuse:Stop disconnectno";
    // Seed 2100302: the close's stop ahead answered, its echo late, when the
    // release came: the release rightly waited for that stop.
    row("a release behind a close's stop whose echo is late")
        << 5 << 162
        << "first connect manual wait300 start wait148 restart restart wait59 peak settle target39 "
           "speed54 connect manual wait300 start wait121 restart wait132 stop settle rest profile0 "
           "connect manual wait300 start wait21 stop connect manual wait300 target60 wait7 cut "
           "refuse:Stop connect settle awake settle connect manual wait300 target150 wait50 e2:Stop "
           "key wait105 key awake settle refuse:Stop stop connect peak settle e2:Stop stop wait121 key "
           "awake settle slow:FindHomePos target12 interval54 settle red late:GetEcho connect peak "
           "settle start row late:SetActiveProfile reset aheadkept135 awake connect settle "
           "disconnectno";
    // Seed 2200000: the link cut as the upload's Stop() went out.
    row("a link lost during a firmware upload's stop")
        << 10 << 267 << "first silent settle cut:Stop connect cycle settle refuse:Stop firmware1";
    // The stand refused the new link's stream end and streamed on; the
    // manual page's start was given up before its StartSending() as
    // the Cycle page was picked, and the run took a line of that stream for
    // its first, refusing its own first lines as earlier.
    row("a run after a manual start given up over the stream the opening left on")
        << 4 << 274
        << "first end e2:GetEcho connect manual wait300 e2:StopSending e2:StopSending "
           "e2:StopSending firmware1 awake connect settle start wait48 profile0 start cut connect "
           "cycle settle start row end wait100 settle manual wait300 e5:SetPosition target57 cycle "
           "settle lose:StartAndSend start heard:StartAndSend1";

    // Seed 2200007: a tool stop's three writes ran out of tries behind a
    // move's overdue answer, owing only the last; the stream's end took two
    // of their late "OK"s for owed ones and the third for its own, and the
    // release's Stop(), which the stand refused, took the fourth.
    row("a release's refused stop behind a silent stop's late answers")
        << 14 << 378
        << "connect manual wait300 behind:SetPosition108 target42 wait2 key settle wait262 "
           "disconnectno e2:GetID connect cycle settle start row ignore:Stop ignore:Stop "
           "ignore:Stop aheadkept0 force end cut awake connect settle firmware0 red connect step "
           "settle start row force lose:SetActiveProfile red wait24 settle overdue:SetPosition "
           "connect peak settle silent upload2 wait1064 awake settle settle awake wait48 wait96 "
           "connect manual wait300 target100 wait15 lose:StopSending advanced wait6 toolstop reset "
           "late:GetID e2:Reset connect peak settle interval100 start row refuse:Stop disconnect";

    // A target's refusal out of its turn just after the first reply time of
    // a force stop's unanswered echo: the stop took it for its own and told
    // its failure once its echo's tries ran out, after the refusal had been
    // judged untold.
    row("a target's refusal out of its turn while a force stop's echo goes unanswered")
        << 12 << 371
        << "connect advanced settle start row force overdue:SetActiveProfile red wait53 settle "
           "wait67 disconnect start target1 ignore:GetEcho e5:SetProfile connect manual wait300 "
           "behind:SetPosition159 target74 wait2 force settle";

    // Seed 2100011: a silent stand's interval and a release's refused stop
    // whose echo went unanswered leave answers owed after the echo's
    // tries, for as long again: the next stop, answered at once, rightly
    // writes itself again behind its echo while they may still come.
    row("a stop answered at once while a release's unanswered echo still owes")
        << 6 << 170
        << "first silent interval92 settle advanced slow:SetPosition speed50 start start connect "
           "manual wait300 target57 wait29 refuse:Stop disconnectno awake stop settle wait95 cycle "
           "force wait14";

    // Seeds 2900004 and 2900006 (homing; the steps are those of regression
    // kept-stop-halts-motion-behind): a close's stop refused, the link
    // kept, and a target typed meanwhile went out behind the stop's next
    // try; that stop's confirmation put the crosshead at rest, and a
    // program page read "Ready" while it drove to the target.
    row("a target typed behind a close's kept stop")
        << 9 << 118 << "connect manual wait300 refuse:Stop aheadkept0 awake target150 advanced settle";
    // The same stop ended a reset pressed behind it (regression
    // kept-stop-ends-reset-behind); over a run, a refused reset then put
    // back a running program the stop had paused.
    row("a refused reset pressed behind a close's kept stop over a run")
        << 9 << 118
        << "connect advanced settle start row refuse:Stop aheadkept0 e5:Reset reset awake settle";

    // Seed 3000205: the new link's opening stop met by silence; the
    // stream's end took its "OK" for one the stop owed and asked for an
    // echo, which came after it gave up. The echo settles what was owed
    // before it: the stop key's "OK" at once is its own, one Stop() a press.
    // (The steps of regression late-echo-settles-nothing, shorter than the
    // seed's and pressed past the silent stop's own reach.)
    row("a stop after an echo that came once its command gave up")
        << 13 << 178
        << "connect manual wait300 slow:GetEcho cut ignore:Stop ignore:Stop ignore:Stop connect "
           "settle awake wait100 key awake";
    // Seed 3200404: a force stop a silent stand took unanswered during a
    // run, then a reset left unanswered: the page holds the run under way,
    // Start disabled, over the run the stand holds paused.
    // Seed 3300017: the close's stop ahead answered late and the link kept,
    // then the release: its own write of that stop refused, the late "OK" of
    // the first confirmed it over a crosshead at rest. Not told, rightly.
    row("a release whose stop the stand refused after confirming its first write")
        << 3 << 100
        << "first lose:SetStep profile0 wait96 connect manual wait300 target73 wait2 refuse:Stop "
           "disconnectno awake disconnect settle config late:StopSending connect step settle reset "
           "wait20 slow:Reset red wait43 settle lose:GetEcho speed87 wait59 red connect manual "
           "wait300 lose:Stop red target30 wait57 settle stop upload0 connect step settle start "
           "row end settle late:Stop aheadkept0 start awake connect settle home refuse:Stop "
           "connect peak settle interval100 start row lose:StopSending disconnect";
    // Seed 3400313: a target typed while homing waited behind the homing's
    // late answer, a reset pressed, a speed given, and a "connect" while
    // connected: the target goes out with that speed, the place typed.
    row("a target behind homing goes out with the speed given since")
        << 8 << 216
        << "first wait26 connect step settle start wait100 force settle manual wait300 start wait114 "
           "stop settle home peak toolstop advanced wait62 toolred connect manual wait300 target56 "
           "wait30 ignore:SetSendingConfig ignore:SetSendingConfig slow:SetSendingConfig interval50 "
           "heard:SetSendingConfig3 wait169 ignore:Stop stop wait100 stop settle rest stop speed72 "
           "target39 speed73 connect peak settle start row end wait100 settle manual wait300 "
           "e5:SetPosition target65 peak settle lose:StartAndSend start heard:StartAndSend1 end "
           "wait300 awake settle awake connect manual wait300 late:FindHomePos home wait14 target40 "
           "awake settle reset speed69 overdue:Reset connect peak settle";
    row("a failed reset over a run a silent stand paused unanswered")
        << 5 << 142
        << "first connect peak settle start row silent force end connect advanced settle start "
           "row ignore:Reset e5:Reset reset wait34 end settle";
    // Seed 3400105's shape: a target the stand answers after every try, the
    // link cut as it gave up and opened again. Each of its late "OK"s comes
    // ahead of the opening stop's refusal, which is the stop's answer.
    row("an opening stop refused behind the late answers of a target the cut link gave up")
        << 9 << 3000
        << "connect manual wait300 overdue:SetPosition target150 wait1 cut refuse:Stop connect "
           "settle";
    // Seed 2400002's shape: a target a force stop overtook is refused out of
    // its turn as the next link's reads go on, ahead of a pondered read's
    // answer; the read's own answer comes before its echo.
    row("a read met by a target's refusal out of its turn")
        << 9 << 300
        << "connect manual wait300 behind:SetPosition270 target50 wait5 force settle "
           "ponder:GetProfile140 cut connect step settle";
}

QTestData& TestRandomStandSessions::row(const char* name)
{
    m_rows << QString::fromUtf8(name);
    return QTest::newRow(name);
}

bool TestRandomStandSessions::inShare(int index, const char* variable)
{
    const QStringList share = qEnvironmentVariable(variable).split(QLatin1Char('/'));
    const int shares = share.size() == 2 ? share.at(1).toInt() : 0;
    if (shares < 1)
        return true;
    return index % shares == share.at(0).toInt() - 1;
}

void TestRandomStandSessions::foundSessions()
{
    QFETCH(int, runLength);
    QFETCH(int, travelMs);
    QFETCH(QString, steps);
    if (!inShare(m_rows.indexOf(QLatin1String(QTest::currentDataTag())), "MORVANE_STAND_ROWS"))
        QSKIP("another share plays this row");
    QStringList tokens = steps.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "first" before the steps: the stand's first connection (see Setup).
    const bool first = !tokens.isEmpty() && tokens.first() == QLatin1String("first");
    if (first)
        tokens.removeFirst();
    StandSession session({runLength, travelMs, first});
    // By hand, MORVANE_STAND_CELLS=1 names the table cells the steps visit.
    const bool cells = qEnvironmentVariableIsSet("MORVANE_STAND_CELLS");
    TableCells::counting() = cells;
    const auto tellCells = qScopeGuard([cells] {
        TableCells::counting() = false;
        if (cells)
            qInfo("cells: %s", qPrintable(TableCells::takeVisited().join(QStringLiteral(", "))));
    });
    QVERIFY(session.open());
    for (const QString& token : qAsConst(tokens)) {
        QVERIFY2(session.play(token), qPrintable(token));
        if (!session.violation().isEmpty())
            break;
    }
    session.play(QStringLiteral("awake"));
    session.settle();
    // By hand, what the stand heard.
    if (qEnvironmentVariableIsSet("MORVANE_STAND_WIRE"))
        qInfo("%s\n%s\nreached: %s", qPrintable(session.wire(0)), qPrintable(session.rows()),
              qPrintable(session.reached().join(QStringLiteral(", "))));
    QVERIFY2(session.violation().isEmpty(), qPrintable(session.violation()));
}

QTEST_MAIN(TestRandomStandSessions)
#include "tst_randomstandsessions.moc"
