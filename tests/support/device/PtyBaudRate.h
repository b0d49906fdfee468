#pragma once

#include <QString>

namespace TestSupport {

// The baud rate the program has set on a pseudo-terminal ("/dev/pts/N"),
// read from the terminal's settings through its master side; 0 when it cannot
// be read. A pty carries bytes at any rate, so this is how a test sees a
// baud-rate switch.
int ptyBaudRate(const QString& slavePath);

} // namespace TestSupport
