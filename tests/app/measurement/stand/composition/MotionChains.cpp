#include "tests/app/measurement/stand/composition/MotionChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>

namespace CellChains {

using SessionWords::joined;
using SessionWords::waitUpTo;
using SessionWords::wordOf;

// A target or homing on its way, met by homing, a refused stop, a run, the
// firmware page, the link's end.
rc::Gen<std::string> motionChain()
{
    return rc::gen::oneOf(
        rc::gen::map(rc::gen::tuple(wordOf({"late:SetPosition", "lose:SetPosition",
                                            "slow:SetPosition", ""}),
                                    rc::gen::inRange(20, 250), waitUpTo(80),
                                    wordOf({"home", "refuse:Stop stop", "refuse:Stop force",
                                            "firmware1", "disconnect", "peak settle start",
                                            "force", "speed100", "cut"})),
                     [](const auto& t) {
                         return joined({"connect", "manual", "wait300", std::get<0>(t),
                                        "target" + std::to_string(std::get<1>(t)), std::get<2>(t),
                                        std::get<3>(t), "awake", "settle"});
                     }),
        rc::gen::map(rc::gen::tuple(wordOf({"manual wait300", "peak settle"}),
                                    wordOf({"late:FindHomePos", ""}), waitUpTo(100),
                                    wordOf({"refuse:Stop stop", "refuse:Stop toolstop", "firmware1",
                                            "disconnect", "start", "target40", "end"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), "home",
                                        std::get<2>(t), std::get<3>(t), "awake", "settle"});
                     }));
}

} // namespace CellChains
