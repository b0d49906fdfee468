// A library with a thread-local value, loaded after the start as Qt loads its
// plugins: its block of each thread is dynamic TLS, allocated by malloc on
// first use.

namespace {
thread_local int t_uses = 0;
}

extern "C" __attribute__((visibility("default"))) int tlsProbeUse()
{
    return ++t_uses;
}
