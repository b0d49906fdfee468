#pragma once

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

// What every harness shares: one application object for the whole run, Qt's
// own messages kept off the fuzzer's output, and a check that stops the run.
namespace Fuzz {

inline void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

// Timers and queued signals need an application object; it lives until exit.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

inline void setUp()
{
    qInstallMessageHandler(quietMessages);
    ensureApplication();
}

[[noreturn]] inline void fail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property violated: %s\n", file, line, condition);
    std::abort();
}

} // namespace Fuzz

// A property the parser promises for every input; a violation is a finding.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            Fuzz::fail(#condition, __FILE__, __LINE__);                                            \
    } while (false)

// The harness's setup, run once before the first input.
#define FUZZ_SET_UP_ONCE()                                                                         \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                             \
    {                                                                                              \
        Fuzz::setUp();                                                                             \
        return 0;                                                                                  \
    }
