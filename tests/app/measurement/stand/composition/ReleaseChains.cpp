#include "tests/app/measurement/stand/composition/ReleaseChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>
#include <utility>

namespace CellChains {

using SessionWords::joined;
using SessionWords::wordOf;

namespace {

// What the stand does when the release or its question comes.
rc::Gen<std::string> underWay()
{
    return wordOf({"manual wait300 target150", "manual wait300", "peak settle start row",
                   "peak settle"});
}

// The close's or the search's question, answered after `waitMs`.
rc::Gen<std::string> aheadQuestion(rc::Gen<int> waitMs)
{
    return rc::gen::map(rc::gen::tuple(wordOf({"aheadkept", "aheadgo"}), std::move(waitMs)),
                        [](const auto& t) {
                            return std::get<0>(t) + std::to_string(std::get<1>(t));
                        });
}

} // namespace

// A close or a new search while the crosshead moves, a run goes or the
// stream flows: the stop ahead of its question answered at once, late,
// refused or lost; the question answered soon or late, No (the link kept)
// or Yes (let go); then another stop, release or question. Each ends
// connected again.
rc::Gen<std::string> releaseChain()
{
    return rc::gen::oneOf(
        rc::gen::map(
            rc::gen::tuple(wordOf({"manual wait300 target150", "manual wait300",
                                   "peak settle start row", "peak settle",
                                   "peak settle start row late:SetActiveProfile reset"}),
                           wordOf({"", "late:Stop", "slow:Stop", "refuse:Stop",
                                   "ignore:Stop ignore:Stop ignore:Stop", "lose:Stop"}),
                           aheadQuestion(rc::gen::inRange(0, 600)),
                           wordOf({"stop", "force", "disconnect", "disconnectno", "aheadkept0",
                                   "aheadgo0", "settle"})),
            [](const auto& t) {
                return joined({"connect", std::get<0>(t), std::get<1>(t), std::get<2>(t), "awake",
                               "connect", "settle", std::get<3>(t), "awake", "connect", "settle"});
            }),
        // The link lost as the stop ahead of a question ends (confirmed,
        // refused or unanswered): while the question waits, its stop held,
        // or (Yes at once) while the stream's end goes out; No then keeps a
        // link already gone.
        rc::gen::map(rc::gen::tuple(underWay(),
                                    wordOf({"", "", "lose:Stop", "refuse:Stop",
                                            "ignore:Stop ignore:Stop ignore:Stop"}),
                                    // At once, before its stop is answered, or later.
                                    aheadQuestion(rc::gen::oneOf(rc::gen::just(0),
                                                                 rc::gen::inRange(0, 401)))),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), "cut:Stop",
                                        std::get<2>(t), "awake", "connect", "settle"});
                     }),
        // The link lost as the release's own Stop() ends: confirmed, while
        // its StopSending() goes out; not confirmed, while the user is asked.
        rc::gen::map(rc::gen::tuple(underWay(),
                                    wordOf({"", "lose:Stop", "refuse:Stop",
                                            "ignore:Stop ignore:Stop",
                                            "ignore:Stop ignore:Stop ignore:Stop"}),
                                    wordOf({"disconnect", "disconnectno"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), "cut:Stop",
                                        std::get<2>(t), "awake", "connect", "settle"});
                     }),
        // The stop ahead of a question queued behind a stop of the user's
        // whose answer is lost, and the link lost before it is written:
        // while the question waits, after a No or after a Yes.
        rc::gen::map(rc::gen::tuple(wordOf({"manual wait300 target150", "peak settle start row"}),
                                    wordOf({"lose:Stop", "lose:Stop lose:Stop"}),
                                    wordOf({"cut:Stop aheadkept0", "cut:Stop aheadgo0",
                                            "cut:Stop aheadkept200", "aheadkept0 cut"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), "stop",
                                        std::get<2>(t), "awake", "connect", "settle"});
                     }),
        // No while the stop ahead is answered late, lost or refused: at
        // once, then another question, the release or nothing while that
        // stop is still on its way; or once it has ended.
        rc::gen::map(rc::gen::tuple(underWay(),
                                    wordOf({"slow:Stop", "overdue:Stop", "lose:Stop", "refuse:Stop",
                                            "ignore:Stop ignore:Stop ignore:Stop"}),
                                    wordOf({"aheadkept0", "aheadkept0", "aheadkept300"}),
                                    wordOf({"aheadkept0", "aheadgo0", "aheadkept200", "aheadgo200",
                                            "disconnect", "disconnectno", "settle"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), std::get<2>(t),
                                        std::get<3>(t), "awake", "connect", "settle"});
                     }),
        // A second close while the first one's stop ahead is still on its
        // way, unanswered or slow: it writes that stop again at once, and
        // drops a target typed meanwhile, which waited behind the stop.
        rc::gen::map(rc::gen::tuple(wordOf({"manual wait300 target150", "peak settle start row"}),
                                    wordOf({"ignore:Stop ignore:Stop ignore:Stop", "slow:Stop",
                                            "overdue:Stop"}),
                                    wordOf({"", "target60"}),
                                    wordOf({"aheadkept0", "aheadgo0", "disconnect"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), "aheadkept0",
                                        std::get<2>(t), "aheadkept0", std::get<3>(t), "awake",
                                        "connect", "settle"});
                     }),
        // No while the stop ahead is refused, slow or lost, then homing or a
        // target asked while that stop is still on its way: each goes out
        // behind it, and its end halts neither; a stop or a release then
        // drops it. Mostly away from home, where homing moves.
        rc::gen::map(rc::gen::tuple(wordOf({"manual wait300 target150", "manual wait300 target150",
                                            "manual wait300", "peak settle start row"}),
                                    wordOf({"refuse:Stop", "slow:Stop", "lose:Stop"}),
                                    wordOf({"home", "target60"}),
                                    wordOf({"advanced settle", "advanced settle", "settle",
                                            "stop settle", "disconnect", "disconnect"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), "aheadkept0",
                                        "awake", std::get<2>(t), std::get<3>(t), "awake",
                                        "connect", "settle"});
                     }),
        // The same with a start or a reset (refused or not), over a paused
        // run too: the stop's end, confirmed or not, ends neither.
        rc::gen::map(rc::gen::tuple(wordOf({"peak settle", "peak settle start row",
                                            "peak settle start row stop settle"}),
                                    wordOf({"refuse:Stop", "slow:Stop", "lose:Stop",
                                            "ignore:Stop ignore:Stop ignore:Stop"}),
                                    wordOf({"start", "reset", "e5:Reset reset"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), "aheadkept0",
                                        "awake", std::get<2>(t), "settle", "awake", "connect",
                                        "settle"});
                     }),
        // The stop ahead confirmed, refused or never answered while its
        // question waits, then No (told if not confirmed), Yes (the user
        // asked if not confirmed) or the link lost.
        rc::gen::map(rc::gen::tuple(underWay(),
                                    wordOf({"", "refuse:Stop",
                                            "ignore:Stop ignore:Stop ignore:Stop"}),
                                    wordOf({"aheadkept500", "aheadgo500", "cut:Stop aheadkept500",
                                            "cut:Stop aheadgo500"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), std::get<1>(t), std::get<2>(t),
                                        "awake", "connect", "settle"});
                     }));
}

} // namespace CellChains
