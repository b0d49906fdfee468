#include "common/data/files/regular/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace Common {

bool openRegularFile(QFile& file, QIODevice::OpenMode mode)
{
    if (!QFileInfo(file.fileName()).isFile())
        return false;
    if (!file.open(mode))
        return false;
    // Replaced by something else between the look and the open.
    if (file.isSequential()) {
        file.close();
        return false;
    }
    return true;
}

} // namespace Common
