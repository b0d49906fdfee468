#include "tests/app/measurement/stand/composition/MotionChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>
#include <vector>

namespace CellChains {

using SessionWords::joined;
using SessionWords::program;
using SessionWords::waitUpTo;
using SessionWords::wordOf;

namespace {

// A target typed on the manual page, answered or refused, then the program
// page again: no result there tells the target reached.
rc::Gen<std::string> targetLeft(const std::string& fate, const std::string& run)
{
    return rc::gen::map(rc::gen::inRange(20, 250), [fate, run](int place) {
        return joined({"manual", "wait300", fate, "target" + std::to_string(place), run, "settle"});
    });
}

// A program's start after a run that ended, so that no reset goes first,
// over a crosshead the page takes for moving (to a target the stand took or
// refused, for what a refused firmware stop may have left running) or at
// rest: answered, never answered, or its answer lost while the stand ends
// the run it began. Each motion meets only the answers that bring it a cell
// of its own, each pair as often.
rc::Gen<std::string> startOverMotion()
{
    return rc::gen::mapcat(program(), [](const std::string& run) {
        const std::string answered = "start row";
        const std::string unanswered = "ignore:StartAndSend start settle";
        const std::string lost = "lose:StartAndSend start heard:StartAndSend1 end wait300";
        const auto then = [run](const rc::Gen<std::string>& motion,
                                const std::vector<std::string>& starts) {
            return rc::gen::map(rc::gen::tuple(motion, rc::gen::elementOf(starts)),
                                [run](const auto& t) {
                                    return joined({"connect", run, "settle", "start", "row", "end",
                                                   "wait100", "settle", std::get<0>(t),
                                                   std::get<1>(t), "awake", "settle"});
                                });
        };
        return rc::gen::weightedOneOf<std::string>({
            {1, then(rc::gen::just<std::string>(""), {lost})},
            {2, then(targetLeft("", run), {unanswered, lost})},
            {3, then(targetLeft("e5:SetPosition", run), {answered, unanswered, lost})},
            {2, then(rc::gen::just<std::string>("refuse:Stop firmware1 awake settle"),
                     {answered, unanswered})},
        });
    });
}

// A program's slow run whose start the stand answers after every try, the
// link cut as it gives up: the stand refuses the opening's stop, and maybe
// its stream's end, so that the run streams on after the opening.
rc::Gen<std::string> lateAnswersAcrossTheLink()
{
    return rc::gen::map(rc::gen::tuple(program(), rc::gen::inRange(150, 300),
                                       wordOf({"refuse:StopSending", "refuse:StopSending", ""}),
                                       wordOf({"settle", "stop", "key"})),
                        [](const auto& t) {
                            return joined({"connect", std::get<0>(t), "settle",
                                           "interval" + std::to_string(std::get<1>(t)),
                                           "overdue:StartAndSend start wait150 cut refuse:Stop",
                                           std::get<2>(t), "connect", std::get<3>(t), "awake",
                                           "settle"});
                        });
}

} // namespace

// A target or homing on its way, met by homing, a refused stop, a run, the
// firmware page, the link's end (its late answers met by the next link's
// opening); or a program's start over a crosshead the page takes for moving.
rc::Gen<std::string> motionChain()
{
    return rc::gen::weightedOneOf<std::string>({
        {2, rc::gen::map(rc::gen::tuple(wordOf({"late:SetPosition", "lose:SetPosition",
                                                "slow:SetPosition", ""}),
                                        rc::gen::inRange(20, 250), waitUpTo(80),
                                        wordOf({"home", "refuse:Stop stop", "refuse:Stop force",
                                                "firmware1", "disconnect", "peak settle start",
                                                "force", "speed100", "cut"})),
                         [](const auto& t) {
                             return joined({"connect", "manual", "wait300", std::get<0>(t),
                                            "target" + std::to_string(std::get<1>(t)),
                                            std::get<2>(t), std::get<3>(t), "awake", "settle"});
                         })},
        {2, rc::gen::map(rc::gen::tuple(wordOf({"manual wait300", "peak settle"}),
                                        wordOf({"late:FindHomePos", ""}), waitUpTo(100),
                                        wordOf({"refuse:Stop stop", "refuse:Stop toolstop",
                                                "firmware1", "disconnect", "start", "target40",
                                                "end"})),
                         [](const auto& t) {
                             return joined({"connect", std::get<0>(t), std::get<1>(t), "home",
                                            std::get<2>(t), std::get<3>(t), "awake", "settle"});
                         })},
        {4, startOverMotion()},
        // A target, homing or a run's start the stand answers after every
        // try, the link cut as it gives up and opened again: its late
        // answers come ahead of the opening stop's own, which the stand
        // gives, refuses or keeps. Mostly refused, so that a stop taken for
        // confirmed by a late "OK" leaves a crosshead moving unknown: a
        // move longer than the target's tries, or a slow run whose stream's
        // end the stand refuses too.
        {4, lateAnswersAcrossTheLink()},
        {4, rc::gen::map(rc::gen::tuple(wordOf({"overdue:SetPosition target150",
                                                "overdue:SetPosition target30",
                                                "overdue:FindHomePos home"}),
                                        waitUpTo(20),
                                        wordOf({"", "refuse:Stop", "refuse:Stop", "refuse:Stop",
                                                "e5:Stop", "ignore:Stop"}),
                                        wordOf({"settle", "stop", "key"})),
                         [](const auto& t) {
                             return joined({"connect", "manual", "wait300", std::get<0>(t),
                                            std::get<1>(t), "cut", std::get<2>(t), "connect",
                                            std::get<3>(t), "awake", "settle"});
                         })},
        // A target a force stop overtook, refused out of its turn while the
        // next link's opening and the page chosen read, one read pondered
        // long enough for the refusal to come ahead of its answer.
        {3, rc::gen::map(rc::gen::tuple(rc::gen::inRange(180, 380), wordOf({"target50", "target150"}),
                                        wordOf({"GetProfile", "GetProfile", "GetMaxStepCnt", "GetID",
                                                "GetProfileCnt"}),
                                        rc::gen::inRange(60, 145),
                                        wordOf({"step", "advanced", "cycle", "peak"})),
                         [](const auto& t) {
                             return joined({"connect", "manual", "wait300",
                                            "behind:SetPosition" + std::to_string(std::get<0>(t)),
                                            std::get<1>(t), "wait5", "force", "settle",
                                            "ponder:" + std::get<2>(t) + std::to_string(std::get<3>(t)),
                                            "cut", "connect", std::get<4>(t), "settle"});
                         })},
    });
}

} // namespace CellChains
