#pragma once

#include <QtGlobal>

namespace TestSupport {

// A TCP port for a listener that the code under test opens itself (the PC's
// listeners for modules accept on every address). A port the system hands
// out for port 0 may be handed out again to any other test at once, so the
// port comes from below the system's ephemeral range, where nothing is
// handed out, and is claimed for this process's life by a lock that every
// test process of the suite respects; it is free of listeners when returned.
quint16 freeTcpPort();

} // namespace TestSupport
