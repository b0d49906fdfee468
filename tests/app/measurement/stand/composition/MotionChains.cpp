#include "tests/app/measurement/stand/composition/MotionChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>

namespace CellChains {

using SessionWords::joined;
using SessionWords::program;
using SessionWords::waitUpTo;
using SessionWords::wordOf;

namespace {

// What the page takes the crosshead for as a program's start goes out, the
// program page shown: at rest, moving to a target the stand took or refused
// (no result there on this page tells it reached), or moving for what a
// refused firmware stop may have left running.
rc::Gen<std::string> motionBeforeStart(const std::string& run)
{
    // Each of the four as often.
    return rc::gen::weightedOneOf<std::string>({
        {1, rc::gen::just<std::string>("")},
        {2, rc::gen::map(rc::gen::tuple(wordOf({"", "e5:SetPosition"}), rc::gen::inRange(20, 250)),
                         [run](const auto& t) {
                             return joined({"manual", "wait300", std::get<0>(t),
                                            "target" + std::to_string(std::get<1>(t)), run,
                                            "settle"});
                         })},
        {1, rc::gen::just<std::string>("refuse:Stop firmware1 awake settle")},
    });
}

// A start over such motion, after a run that ended so that no reset goes
// first: answered, never answered, or its answer lost while the stand ends
// the run it began.
rc::Gen<std::string> startOverMotion()
{
    return rc::gen::mapcat(program(), [](const std::string& run) {
        return rc::gen::map(
            rc::gen::tuple(motionBeforeStart(run),
                           wordOf({"start row", "ignore:StartAndSend start settle",
                                   "lose:StartAndSend start heard:StartAndSend1 end wait300"})),
            [run](const auto& t) {
                return joined({"connect", run, "settle", "start", "row", "end", "wait100",
                               "settle", std::get<0>(t), std::get<1>(t), "awake", "settle"});
            });
    });
}

} // namespace

// A target or homing on its way, met by homing, a refused stop, a run, the
// firmware page, the link's end; or a program's start over a crosshead the
// page takes for moving.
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
    });
}

} // namespace CellChains
