#include "tests/app/measurement/stand/composition/StreamChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>

namespace CellChains {

using SessionWords::forceStop;
using SessionWords::joined;
using SessionWords::program;
using SessionWords::waitUpTo;
using SessionWords::wordOf;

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

} // namespace CellChains
