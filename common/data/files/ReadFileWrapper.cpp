#include "common/data/files/ReadFileWrapper.h"

#include "common/data/files/regular/RegularFile.h"
#include "common/data/files/regular/SystemErrorText.h"

#include <QFileInfo>

namespace Common {

// Only a regular file is read: opening a FIFO blocks until a writer comes,
// and a device or a socket has no end to read to.
bool ReadFileWrapper::open(const QString& path, bool text)
{
    m_file.setFileName(path);
    m_notRegular.clear();
    if (openRegularFile(m_file, withText(QIODevice::ReadOnly, text)))
        return true;
    // QFile says nothing of a path it was never asked to open.
    if (!QFileInfo(path).isFile())
        m_notRegular = notRegularFileReason(path);
    return false;
}

bool ReadFileWrapper::close()
{
    m_file.close();
    return true;
}

QString ReadFileWrapper::errorString() const
{
    if (!m_notRegular.isEmpty())
        return m_notRegular;
    return translatedSystemError(m_file.errorString());
}

QFileDevice& ReadFileWrapper::file()
{
    return m_file;
}

} // namespace Common
