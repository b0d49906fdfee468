#pragma once

#include <QIODevice>

class QFile;

namespace Common {

// Opens the file, whose name is set, only when it names a regular file: a
// FIFO blocks the open until a writer comes, and a device or a socket has no
// end to read to. False, with the file closed, for anything else.
bool openRegularFile(QFile& file, QIODevice::OpenMode mode);

// Why openRegularFile() refused a path that names no regular file: the
// system's word for a missing file or a folder, or that it is not one.
QString notRegularFileReason(const QString& path);

} // namespace Common
