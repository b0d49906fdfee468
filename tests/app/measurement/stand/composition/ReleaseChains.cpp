#include "tests/app/measurement/stand/composition/ReleaseChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>

namespace CellChains {

using SessionWords::joined;
using SessionWords::wordOf;

// A close or a new search while the crosshead moves, a run goes or the
// stream flows: the stop ahead of its question answered at once, late,
// refused or lost; the question answered soon or late, No (the link kept)
// or Yes (let go); then another stop, release or question. Each ends
// connected again.
rc::Gen<std::string> releaseChain()
{
    return rc::gen::map(
        rc::gen::tuple(wordOf({"manual wait300 target150", "manual wait300",
                               "peak settle start row", "peak settle",
                               "peak settle start row late:SetActiveProfile reset"}),
                       wordOf({"", "late:Stop", "slow:Stop", "refuse:Stop",
                               "ignore:Stop ignore:Stop ignore:Stop", "lose:Stop"}),
                       wordOf({"aheadkept", "aheadgo"}), rc::gen::inRange(0, 600),
                       wordOf({"stop", "force", "disconnect", "disconnectno", "aheadkept0",
                               "aheadgo0", "settle"})),
        [](const auto& t) {
            return joined({"connect", std::get<0>(t), std::get<1>(t),
                           std::get<2>(t) + std::to_string(std::get<3>(t)), "awake", "connect",
                           "settle", std::get<4>(t), "awake", "connect", "settle"});
        });
}

} // namespace CellChains
