#include "tests/app/measurement/stand/composition/CellChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>
#include <vector>

namespace CellChains {

namespace {

using SessionWords::joined;

rc::Gen<std::string> wordOf(std::initializer_list<const char*> words)
{
    return SessionWords::oneOf(words);
}

rc::Gen<std::string> waitUpTo(int ms)
{
    return rc::gen::map(rc::gen::inRange(0, ms + 1),
                        [](int n) { return "wait" + std::to_string(n); });
}

rc::Gen<std::string> program()
{
    return wordOf({"peak", "cycle", "step", "advanced"});
}

// A force stop from the page, the tool row or the key.
rc::Gen<std::string> forceStop()
{
    return wordOf({"force", "red", "toolred", "key"});
}

// The manual stream's start and end, met by a force stop, the page left or
// shown again, the link let go or lost.
rc::Gen<std::string> streamChain()
{
    return rc::gen::oneOf(
        // A force stop while StartSending() is on its way, then the page
        // left or the start answered.
        rc::gen::map(rc::gen::tuple(wordOf({"late:StartSending", "slow:StartSending",
                                            "late:SetSendingConfig", ""}),
                                    waitUpTo(60), forceStop(), waitUpTo(150),
                                    wordOf({"peak", "settle", "disconnect", "stop"})),
                     [](const auto& t) {
                         return joined({"connect", "peak", "settle", std::get<0>(t), "manual",
                                        std::get<1>(t), std::get<2>(t), std::get<3>(t),
                                        std::get<4>(t), "awake", "settle"});
                     }),
        // A start answered after its tries or never: the stream is ended
        // after it, whatever that end brings.
        rc::gen::map(rc::gen::tuple(wordOf({"overdue:StartSending",
                                            "ignore:StartSending ignore:StartSending "
                                            "ignore:StartSending",
                                            "slow:StartSending"}),
                                    wordOf({"", "refuse:StopSending", "ignore:StopSending",
                                            "lose:StopSending"}),
                                    waitUpTo(400), wordOf({"peak", "force", "stop", "disconnect"})),
                     [](const auto& t) {
                         return joined({"connect", "peak", "settle", std::get<0>(t), std::get<1>(t),
                                        "manual", std::get<2>(t), std::get<3>(t), "awake",
                                        "settle"});
                     }),
        // The stream's end refused, then the page shown again (its stream
        // asked for once more), left, stopped or let go.
        // (A refused command is written again: every try refused.)
        rc::gen::map(rc::gen::tuple(wordOf({"refuse:StopSending",
                                            "e5:StopSending e5:StopSending e5:StopSending"}),
                                    program(),
                                    wordOf({"", "late:StartSending", "e5:StartSending"}),
                                    wordOf({"manual", ""}), waitUpTo(100),
                                    wordOf({"peak", "force", "toolred", "disconnect", "stop",
                                            "start", "cut"})),
                     [](const auto& t) {
                         return joined({"connect", "manual", "wait300", std::get<0>(t),
                                        std::get<1>(t), "wait50", std::get<2>(t), std::get<3>(t),
                                        std::get<4>(t), std::get<5>(t), "awake", "settle"});
                     }),
        // The page left while the stream's end is answered late, lost or
        // refused, then a force stop, the link let go or lost, the page
        // shown again.
        rc::gen::map(rc::gen::tuple(wordOf({"late:StopSending", "slow:StopSending",
                                            "ignore:StopSending ignore:StopSending "
                                            "ignore:StopSending",
                                            "refuse:StopSending"}),
                                    program(), waitUpTo(100),
                                    wordOf({"force", "disconnect", "cut", "manual", "settle"})),
                     [](const auto& t) {
                         return joined({"connect", "manual", "wait300", std::get<0>(t),
                                        std::get<1>(t), std::get<2>(t), std::get<3>(t), "awake",
                                        "settle"});
                     }),
        // A force stop on its way while listening, then the page left: the
        // stream's end waits for the stop.
        rc::gen::map(rc::gen::tuple(wordOf({"late:Stop", "slow:Stop"}), forceStop(), program(),
                                    waitUpTo(200)),
                     [](const auto& t) {
                         return joined({"connect", "manual", "wait300", std::get<0>(t),
                                        std::get<1>(t), std::get<2>(t), std::get<3>(t), "settle"});
                     }));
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

} // namespace

rc::Gen<std::string> chains()
{
    return rc::gen::oneOf(streamChain(), runChain(), motionChain(), releaseChain(),
                          withdrawnStartChain());
}

} // namespace CellChains
