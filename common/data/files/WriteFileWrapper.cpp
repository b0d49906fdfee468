#include "common/data/files/WriteFileWrapper.h"

namespace Common {

bool WriteFileWrapper::open(const QString& path, bool text)
{
    discard();
    m_file.setFileName(path);
    return m_file.open(withText(QIODevice::WriteOnly, text));
}

bool WriteFileWrapper::close()
{
    return m_file.isOpen() && m_file.commit();
}

void WriteFileWrapper::discard()
{
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        // commit() of a cancelled file removes the temporary file and closes it.
        m_file.commit();
    }
}

QFileDevice& WriteFileWrapper::file()
{
    return m_file;
}

} // namespace Common
