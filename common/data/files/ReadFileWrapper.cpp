#include "common/data/files/ReadFileWrapper.h"

#include "common/data/files/regular/RegularFile.h"

namespace Common {

// Only a regular file is read: opening a FIFO blocks until a writer comes,
// and a device or a socket has no end to read to.
bool ReadFileWrapper::open(const QString& path, bool text)
{
    m_file.setFileName(path);
    return openRegularFile(m_file, withText(QIODevice::ReadOnly, text));
}

bool ReadFileWrapper::close()
{
    m_file.close();
    return true;
}

QString ReadFileWrapper::errorString() const
{
    return m_file.errorString();
}

QFileDevice& ReadFileWrapper::file()
{
    return m_file;
}

} // namespace Common
