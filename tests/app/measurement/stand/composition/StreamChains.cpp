#include "tests/app/measurement/stand/composition/StreamChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>

namespace CellChains {

using SessionWords::forceStop;
using SessionWords::joined;
using SessionWords::program;
using SessionWords::waitUpTo;
using SessionWords::wordOf;

namespace {

// Connected, with no run under way nor recording, whose running state would
// keep the page from being changed.
const std::string kFromRest = "connect stop settle";

// A force stop pressed away from the manual page: its red button resets
// there, and the tool row shows its emergency stop on the manual page alone.
rc::Gen<std::string> forceStopAway()
{
    return wordOf({"force", "key"});
}

// Listening, a force stop on its way (its Stop() slow, or queued behind the
// release's stop ahead that the user kept the link after), and the page left
// during it: the stream's end is owed to the stop's end. Then the page shown
// (held back) and left again, or the link lost while that stop still waits.
rc::Gen<std::string> pageLeftDuringForceStop()
{
    return rc::gen::map(
        rc::gen::tuple(wordOf({"", "aheadkept10", "aheadkept50"}), forceStop(), program(),
                       wordOf({"cut", "again", "again cut"})),
        [](const auto& t) {
            const std::string& page = std::get<2>(t);
            const std::string& then = std::get<3>(t);
            return joined({kFromRest, "manual", "wait300", "slow:Stop", std::get<0>(t),
                           std::get<1>(t), page, then == "cut" ? "" : "manual wait20 " + page,
                           then == "again" ? "" : "cut", "awake", "settle"});
        });
}

// The page left as the stream's end is slow, a force stop, the page shown
// (held back) and left again: the stop asked while the end is on its way.
rc::Gen<std::string> pageLeftTwiceAsStreamEnds()
{
    return rc::gen::map(rc::gen::tuple(program(), forceStopAway(), waitUpTo(40)),
                        [](const auto& t) {
                            const std::string& page = std::get<0>(t);
                            return joined({kFromRest, "manual", "wait300", "slow:StopSending",
                                           page, "slow:Stop", std::get<1>(t), "manual",
                                           std::get<2>(t), page, "settle"});
                        });
}

// The stream's end refused with the page away (the stand streams on), then
// the link lost or a force stop, or the page shown again, asking for the
// stream once more: the link lost as it starts, a force stop before (the
// start waits behind its Stop()), the page left at once (the start
// withdrawn) or once StartSending() is written, then the start answered or
// failed, or the stream's end asked again (the page shown and left, a
// program's start, also after the failed start's end went out, a force stop
// first). Some begin from Ready instead: the first start met the same way.
rc::Gen<std::string> doubtedStreamAskedAgain()
{
    return rc::gen::map(
        rc::gen::tuple(program(), forceStopAway(),
                       wordOf({"late:StartSending", "slow:StartSending", "overdue:StartSending"}),
                       wordOf({"doubted", "doubted", "doubted", "ready"}),
                       wordOf({"gone", "cut", "cut", "force", "force", "still", "withdrawn",
                               "left", "again", "start", "failed", "failed"}),
                       wordOf({"", "slow:Stop"})),
        [](const auto& t) {
            const std::string& page = std::get<0>(t);
            const std::string& then = std::get<4>(t);
            const std::string before = std::get<3>(t) == "ready"
                ? joined({kFromRest, page, "settle"})
                : joined({kFromRest, "manual", "wait300", "refuse:StopSending", page, "wait300",
                          "awake"});
            if (then == "gone")
                return joined({before, "cut", "settle"});
            if (then == "cut")
                return joined({before, "manual", "cut", "settle"});
            if (then == "force")
                return joined({before, "slow:Stop", std::get<1>(t), "manual", "settle"});
            if (then == "still")
                return joined({before, "slow:Stop", std::get<1>(t), "settle"});
            if (then == "failed")
                return joined({before, "overdue:StartSending", "slow:StopSending", "manual",
                               "heard:StartSending1", page, "heard:StopSending1", std::get<5>(t),
                               std::get<5>(t).empty() ? "" : std::get<1>(t), "manual", page,
                               "settle"});
            if (then == "withdrawn")
                return joined({before, "late:SetSendingConfig", "manual", page, "settle"});
            const std::string left = joined({then == "left" ? std::get<2>(t) : "slow:StartSending",
                                             "manual", "heard:StartSending1", page});
            return joined({before, left, then == "again" ? "manual " + page : "",
                           then == "start" ? "start" : "", "settle"});
        });
}

} // namespace

// The manual stream's start and end, met by a force stop, the page left or
// shown again, the link let go or lost.
rc::Gen<std::string> streamChain()
{
    return rc::gen::weightedOneOf<std::string>({
        {3, pageLeftDuringForceStop()},
        {2, pageLeftTwiceAsStreamEnds()},
        {7, doubtedStreamAskedAgain()},
        // A stand that streams on through the link's loss and refuses the
        // new link's stream end: the manual page asks for the stream again
        // and is left before its StartSending() or once it streams, or a
        // program's page starts or resets over it, first refused again; or
        // the link is lost again first (the one way a stream left on ends
        // unasked, drawn twice as often).
        {3, rc::gen::map(rc::gen::tuple(program(), wordOf({"given up", "asked", "start", "reset",
                                                           "lost", "lost"})),
                         [](const auto& t) {
                             const std::string& page = std::get<0>(t);
                             const std::string& then = std::get<1>(t);
                             if (then == "lost")
                                 return joined({"connect", "manual", "wait300", "cut",
                                                "e2:StopSending", "connect", "settle", "cut",
                                                "connect", page, "settle", "start", "row",
                                                "settle"});
                             if (then == "start" || then == "reset")
                                 return joined({"connect", "manual", "wait300",
                                                "refuse:StopSending", page, "settle", "cut",
                                                "connect", "settle",
                                                then == "start" ? "start row" : "reset", "awake",
                                                "settle", then == "start" ? "start row" : "reset",
                                                "settle"});
                             return joined({"connect", "manual", "wait300", "cut", "e2:StopSending",
                                            "connect", "settle",
                                            then == "given up" ? "late:SetSendingConfig manual "
                                                                 "heard:SetSendingConfig1"
                                                               : "manual wait300",
                                            page, "settle", "start", "row", "settle"});
                         })},
        // The link lost during a run, the stand streaming on and refusing
        // the new link's stream end: the start that ends that stream first
        // meets another page's list read, then its own page's again.
        {2, rc::gen::map(rc::gen::tuple(program(), program()),
                         [](const auto& t) {
                             return joined({"connect", std::get<0>(t), "settle", "start", "row",
                                            "cut", "e2:StopSending", "connect", "settle", "start",
                                            std::get<1>(t), std::get<0>(t), "settle"});
                         })},
        // A force stop while StartSending() is on its way, then the page
        // left or the start answered.
        {2, rc::gen::map(rc::gen::tuple(wordOf({"late:StartSending", "slow:StartSending",
                                                "late:SetSendingConfig", ""}),
                                        waitUpTo(60), forceStop(), waitUpTo(150),
                                        wordOf({"peak", "settle", "disconnect", "stop"})),
                         [](const auto& t) {
                             return joined({"connect", "peak", "settle", std::get<0>(t), "manual",
                                            std::get<1>(t), std::get<2>(t), std::get<3>(t),
                                            std::get<4>(t), "awake", "settle"});
                         })},
        // A start answered after its tries or never: the stream is ended
        // after it, whatever that end brings.
        {2, rc::gen::map(rc::gen::tuple(wordOf({"overdue:StartSending",
                                                "ignore:StartSending ignore:StartSending "
                                                "ignore:StartSending",
                                                "slow:StartSending"}),
                                        wordOf({"", "refuse:StopSending", "ignore:StopSending",
                                                "lose:StopSending"}),
                                        waitUpTo(400),
                                        wordOf({"peak", "force", "stop", "disconnect"})),
                         [](const auto& t) {
                             return joined({"connect", "peak", "settle", std::get<0>(t),
                                            std::get<1>(t), "manual", std::get<2>(t),
                                            std::get<3>(t), "awake", "settle"});
                         })},
        // The stream's end refused, then the page shown again (its stream
        // asked for once more), left, stopped or let go.
        // (A refused command is written again: every try refused.)
        {2, rc::gen::map(rc::gen::tuple(wordOf({"refuse:StopSending",
                                                "e5:StopSending e5:StopSending e5:StopSending"}),
                                        program(),
                                        wordOf({"", "late:StartSending", "e5:StartSending"}),
                                        wordOf({"manual", ""}), waitUpTo(100),
                                        wordOf({"peak", "force", "toolred", "disconnect", "stop",
                                                "start", "cut"})),
                         [](const auto& t) {
                             return joined({"connect", "manual", "wait300", std::get<0>(t),
                                            std::get<1>(t), "wait50", std::get<2>(t),
                                            std::get<3>(t), std::get<4>(t), std::get<5>(t),
                                            "awake", "settle"});
                         })},
        // The page left while the stream's end is answered late, lost or
        // refused, then a force stop, the link let go or lost, the page
        // shown again.
        {2, rc::gen::map(rc::gen::tuple(wordOf({"late:StopSending", "slow:StopSending",
                                                "ignore:StopSending ignore:StopSending "
                                                "ignore:StopSending",
                                                "refuse:StopSending"}),
                                        program(), waitUpTo(100),
                                        wordOf({"force", "disconnect", "cut", "manual", "settle"})),
                         [](const auto& t) {
                             return joined({"connect", "manual", "wait300", std::get<0>(t),
                                            std::get<1>(t), std::get<2>(t), std::get<3>(t), "awake",
                                            "settle"});
                         })},
        // The link lost while listening, the new link's opening stop met by
        // silence: the stream's end takes its "OK" for one the stop owed and
        // asks for an echo, which comes once it gave up; a stop soon after.
        {2, rc::gen::map(rc::gen::tuple(wordOf({"", "target150 wait3"}), forceStop(),
                                        waitUpTo(180)),
                         [](const auto& t) {
                             return joined({"connect", "manual", "wait300", std::get<0>(t),
                                            "slow:GetEcho", "cut", "ignore:Stop ignore:Stop",
                                            "ignore:Stop", "connect", "settle", "awake",
                                            std::get<2>(t), std::get<1>(t), "awake", "settle"});
                         })},
        // A force stop on its way while listening, then the page left: the
        // stream's end waits for the stop.
        {2, rc::gen::map(rc::gen::tuple(wordOf({"late:Stop", "slow:Stop"}), forceStop(), program(),
                                        waitUpTo(200)),
                         [](const auto& t) {
                             return joined({"connect", "manual", "wait300", std::get<0>(t),
                                            std::get<1>(t), std::get<2>(t), std::get<3>(t),
                                            "settle"});
                         })},
    });
}

// The manual page shown while its interval is on its way and left at once
// (its start withdrawn before StartSending()), the start then ended by a
// force stop from the program page, a refusal or a lost link; the next start,
// the page's or the controller's from Ready, begins afresh.
rc::Gen<std::string> withdrawnStartChain()
{
    return rc::gen::map(
        rc::gen::tuple(program(), wordOf({"force", "key", "e5:SetSendingConfig", "cut"}),
                       wordOf({"listen40", "listen40", "manual"})),
        [](const auto& t) {
            const bool refused = std::get<1>(t) == "e5:SetSendingConfig";
            return joined({"connect", std::get<0>(t), "settle",
                           refused ? std::get<1>(t) : "late:SetSendingConfig", "manual",
                           std::get<0>(t), refused ? "" : std::get<1>(t), "connect", "settle",
                           std::get<2>(t), "settle"});
        });
}

} // namespace CellChains
