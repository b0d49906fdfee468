#pragma once

#include <QIODevice>

class QFile;

namespace Common {

// Opens the file, whose name is set, only when it names a regular file: a
// FIFO blocks the open until a writer comes, and a device or a socket has no
// end to read to. False, with the file closed, for anything else.
bool openRegularFile(QFile& file, QIODevice::OpenMode mode);

} // namespace Common
