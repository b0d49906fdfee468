#include "tests/app/measurement/stand/composition/RunChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>

namespace CellChains {

using SessionWords::joined;
using SessionWords::program;
using SessionWords::waitUpTo;
using SessionWords::wordOf;

// A program's run stopped, paused, resumed, reset, force-stopped or let go
// while the stand ends it, or its answers come late.
rc::Gen<std::string> runChain()
{
    return rc::gen::oneOf(
        // The run's end while its stop or force stop is on its way.
        rc::gen::map(rc::gen::tuple(program(), wordOf({"late:Stop", "slow:Stop", "refuse:Stop", ""}),
                                    wordOf({"stop", "toolstop", "force", "red"}), waitUpTo(80)),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), "settle", "start", "row",
                                        std::get<1>(t), std::get<2>(t), std::get<3>(t), "end",
                                        "awake", "settle"});
                     }),
        // A paused run resumed, its start answered late, refused or not at
        // all, then ended, stopped or let go.
        rc::gen::map(rc::gen::tuple(program(),
                                    wordOf({"", "late:StartAndSend", "e5:StartAndSend",
                                            "overdue:StartAndSend", "lose:StartAndSend"}),
                                    waitUpTo(150),
                                    wordOf({"end", "stop", "force", "disconnect", "reset", "cut"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), "settle", "start", "row", "stop",
                                        "settle", std::get<1>(t), "start", std::get<2>(t),
                                        std::get<3>(t), "awake", "settle"});
                     }),
        // A reset during a run or over a paused one, its answers held back
        // (a lost first write lets the stand's own lines pass before the
        // next is answered or refused), met by the run's end, a force stop,
        // the link let go or lost.
        rc::gen::map(rc::gen::tuple(program(), wordOf({"row", "row stop settle"}),
                                    wordOf({"late", "slow", "overdue", "e5", "ignore",
                                            "ignore e5", "ignore ignore ignore"}),
                                    wordOf({"SetActiveProfile", "Reset"}), waitUpTo(150),
                                    wordOf({"end", "force", "disconnect", "cut", "stop", "start"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), "settle", "start", std::get<1>(t),
                                        SessionWords::fatesOf(std::get<2>(t), std::get<3>(t)),
                                        "reset", std::get<4>(t), std::get<5>(t), "awake", "settle"});
                     }),
        // A reset over a paused run refused, unanswered or lost, then the
        // next start, a stop or nothing: the paused run is still the stand's.
        rc::gen::map(rc::gen::tuple(program(), wordOf({"e5", "e2", "overdue", "ignore ignore ignore",
                                                       "lose"}),
                                    wordOf({"SetActiveProfile", "Reset"}), wordOf({"reset", "red"}),
                                    waitUpTo(150), wordOf({"", "start row", "stop", "force"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), "settle", "start", "row", "stop",
                                        "settle", SessionWords::fatesOf(std::get<1>(t), std::get<2>(t)),
                                        std::get<3>(t), std::get<4>(t), "settle", std::get<5>(t),
                                        "awake", "settle"});
                     }),
        // A reset from Ready, its answers held back, then let go or lost.
        rc::gen::map(rc::gen::tuple(program(), wordOf({"late", "slow", "overdue"}),
                                    wordOf({"SetActiveProfile", "Reset"}), waitUpTo(100),
                                    wordOf({"disconnect", "cut", "force", "start"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), "settle",
                                        std::get<1>(t) + ":" + std::get<2>(t), "reset",
                                        std::get<3>(t), std::get<4>(t), "awake", "settle"});
                     }));
}

} // namespace CellChains
