#include "tests/app/measurement/stand/composition/RunChains.h"

#include "tests/app/measurement/stand/composition/SessionWords.h"

#include <tuple>

namespace CellChains {

using SessionWords::joined;
using SessionWords::program;
using SessionWords::waitUpTo;
using SessionWords::wordOf;

namespace {

// One of the steps, played with the program chosen, then connected again.
rc::Gen<std::string> thenConnected(std::initializer_list<const char*> steps)
{
    return rc::gen::map(rc::gen::tuple(program(), wordOf(steps)), [](const auto& t) {
        return joined({"connect", std::get<0>(t), "settle", std::get<1>(t), "awake", "connect",
                       "settle"});
    });
}

// A run stopped, resumed or reset while the stand ends it or its answers
// come late.
rc::Gen<std::string> lateAnswers()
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
        // next is answered or refused), met by the run's end (the stand's
        // end key over a paused one), a force stop, the link let go or lost.
        rc::gen::map(rc::gen::tuple(program(), wordOf({"row", "row stop settle"}),
                                    wordOf({"late", "slow", "overdue", "e5", "ignore",
                                            "ignore e5", "ignore ignore ignore"}),
                                    wordOf({"SetActiveProfile", "Reset"}), waitUpTo(150),
                                    wordOf({"end", "endkey", "force", "disconnect", "cut", "stop",
                                            "start"})),
                     [](const auto& t) {
                         return joined({"connect", std::get<0>(t), "settle", "start", std::get<1>(t),
                                        SessionWords::fatesOf(std::get<2>(t), std::get<3>(t)),
                                        "reset", std::get<4>(t), std::get<5>(t), "awake", "settle"});
                     }),
        // A reset over a paused run refused (most often), unanswered or
        // lost, then the next start, a stop or nothing: the paused run is
        // still the stand's.
        rc::gen::map(rc::gen::tuple(program(), wordOf({"e5", "e2", "e5", "e2", "overdue",
                                                       "ignore ignore ignore", "lose"}),
                                    wordOf({"SetActiveProfile", "Reset"}),
                                    wordOf({"reset", "reset", "red"}),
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

} // namespace

// A program's run stopped, paused, resumed, reset, force-stopped or let go
// while the stand ends it, or its answers come late. Each of the last three
// is drawn two or three times as often as each late answer: it carries
// several cells.
rc::Gen<std::string> runChain()
{
    return rc::gen::weightedOneOf<std::string>({
        {5, lateAnswers()},
        // A close's stop ahead of its question, the link kept at once, still
        // on its way (answered late, or first ignored) while the user starts
        // a new run, resumes the paused one or stops it, and the stand ends
        // it or the link is lost behind it: the stop confirmed beside the
        // controller meets a start, a stop, or a stop the run's end overtook.
        // Or the resumed run ends before its start's answer, which is lost.
        {2, thenConnected({"start row end settle late:Stop aheadkept0 start",
                            "start row stop settle late:Stop aheadkept0 start",
                            "start row ignore:Stop late:Stop aheadkept0 stop cut",
                            "start row ignore:Stop ignore:Stop ignore:Stop aheadkept0 stop end "
                            "cut",
                            "start row stop settle lose:StartAndSend start heard:StartAndSend1 "
                            "end"})},
        // The same stop ignored while a force stop waits behind it: the run
        // ends, or the page asks for a read the stop holds back, and the link
        // is lost; or, over a reset of the paused run, the stop is refused or
        // confirmed late and the reset it overtook ends with it; or a reset
        // during a run waits behind its own profile's answer as the link is lost.
        {2, thenConnected({"start row ignore:Stop ignore:Stop ignore:Stop aheadkept0 force end "
                            "cut",
                            "ignore:Stop ignore:Stop ignore:Stop aheadkept0 force manual cut",
                            "start row stop settle late:SetActiveProfile reset refuse:Stop "
                            "aheadkept0 settle",
                            "start row stop settle late:SetActiveProfile reset late:Stop "
                            "aheadkept0 settle",
                            "start row late:SetActiveProfile reset cut"})},
        // A force stop refused late or confirmed after ignored writes, or a
        // stop refused, while the stand ends the run: during the run, or
        // during a reset the force stop cut short (its Reset() ignored, so
        // the run goes on until its end).
        {3, rc::gen::map(rc::gen::tuple(program(), wordOf({"", "late:SetActiveProfile reset",
                                                           "ignore:Reset reset heard:Reset1"}),
                                        wordOf({"refuse:Stop late:Stop force",
                                                "ignore:Stop ignore:Stop force",
                                                "ignore:Stop ignore:Stop ignore:Stop stop"})),
                         [](const auto& t) {
                             return joined({"connect", std::get<0>(t), "settle", "start", "row",
                                            std::get<1>(t), std::get<2>(t), "end", "settle",
                                            "awake", "settle"});
                         })},
        // The stand's own end key over a paused run, as it stands, during
        // a force stop (its first Stop() unanswered) or a reset (its profile
        // slow, also cut short by a force stop), or pressed again after the
        // run's end met a stop or a force stop; or the link lost as the
        // stand takes the reset of the paused run.
        {2, thenConnected({"start row stop settle endkey wait200",
                            "start row stop settle ignore:Stop force endkey wait200",
                            "start row stop settle slow:SetActiveProfile reset endkey wait200",
                            "start row stop settle slow:SetActiveProfile reset wait20 slow:Stop "
                            "force endkey wait200",
                            "start row ignore:Stop stop end endkey wait200",
                            "start row ignore:Stop force end endkey wait200",
                            "start row stop settle cut:SetActiveProfile reset settle",
                            "start row stop settle cut:Reset reset settle"})}});
}

} // namespace CellChains
