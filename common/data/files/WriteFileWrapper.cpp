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
    if (!m_file.isOpen())
        return false;
    // A short text sits in the buffer until now, and QSaveFile would commit
    // what reached the disk of a failed flush over the old file.
    if (!m_file.flush())
        m_file.cancelWriting();
    return m_file.commit();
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
