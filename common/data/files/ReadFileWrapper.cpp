#include "common/data/files/ReadFileWrapper.h"

#include <QFileInfo>

namespace Common {

// Only a regular file is read: opening a FIFO blocks until a writer comes,
// and a device or a socket has no end to read to.
bool ReadFileWrapper::open(const QString& path, bool text)
{
    m_file.setFileName(path);
    if (!QFileInfo(path).isFile())
        return false;
    if (!m_file.open(withText(QIODevice::ReadOnly, text)))
        return false;
    if (m_file.isSequential()) {
        m_file.close();
        return false;
    }
    return true;
}

bool ReadFileWrapper::close()
{
    m_file.close();
    return true;
}

QFileDevice& ReadFileWrapper::file()
{
    return m_file;
}

} // namespace Common
