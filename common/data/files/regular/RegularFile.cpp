/*
 * Opens a path only when it leads to a regular file, and words the reason when it does not.
 */
#include "common/data/files/regular/RegularFile.h"

#include "common/data/files/regular/SystemErrorText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace Common {

bool openRegularFile(QFile& file, QIODevice::OpenMode mode)
{
    if (!QFileInfo(file.fileName()).isFile())
        return false;
    if (!file.open(mode))
        return false;
    // Replaced by something else between the look and the open.
    if (file.isSequential()) {
        // Closed again so that a false result never leaves the file open.
        file.close();
        return false;
    }
    return true;
}

QString notRegularFileReason(const QString& path)
{
    // QFileInfo follows symbolic links, so a link whose target is gone is reported as a missing
    // file, and a link to a folder as a folder.
    const QFileInfo info(path);
    if (!info.exists())
        return systemErrorText(ENOENT);
    if (info.isDir())
        return systemErrorText(EISDIR);
    return QCoreApplication::translate("Common::RegularFile", "Not a regular file");
}

} // namespace Common
