#include "common/data/files/ReadFileWrapper.h"

namespace Common {

bool ReadFileWrapper::open(const QString& path, bool text)
{
    m_file.setFileName(path);
    return m_file.open(withText(QIODevice::ReadOnly, text));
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
