#pragma once

namespace Common::Communication {

// The waits of the module tasks; tests shorten them.
struct ModuleTimings
{
    static constexpr int kReplyTimeoutMs = 2000;
    // A Tibbo module restarts after a configuration write before it is looked for again.
    static constexpr int kTibboRestartPauseMs = 10000;
    // A Tibbo module applies the on-the-fly switch after its restart.
    static constexpr int kOnTheFlyPauseMs = 5000;
    // An ESP module applies a configuration before it is looked for again.
    static constexpr int kEspReadBackPauseMs = 2000;

    int replyTimeoutMs = kReplyTimeoutMs;
    int tibboRestartPauseMs = kTibboRestartPauseMs;
    int onTheFlyPauseMs = kOnTheFlyPauseMs;
    int espReadBackPauseMs = kEspReadBackPauseMs;
};

} // namespace Common::Communication
