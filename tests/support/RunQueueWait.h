#pragma once

#include <QtGlobal>

namespace TestSupport {

// How long this process's threads have been ready to run but waiting for a
// processor, summed over its threads (the kernel's scheduler statistics), in
// ms. Waits the program chooses (a timer, a reply) are sleeps and do not
// count, so a bound that leaves this out still catches them while a loaded
// machine cannot break it. 0 where the kernel keeps no such statistics.
class RunQueueWait
{
public:
    static qint64 processMs();
    // The same for one thread of this process (its kernel id), 0 when gone.
    static qint64 threadMs(qint64 threadId);
    // The kernel id of the calling thread.
    static qint64 currentThreadId();
};

} // namespace TestSupport
