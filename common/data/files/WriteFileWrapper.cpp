#include "common/data/files/WriteFileWrapper.h"

#include <QByteArray>

namespace Common {

bool WriteFileWrapper::open(const QString& path, bool text)
{
    discard();
    m_failure.clear();
    m_file.setFileName(path);
    return m_file.open(withText(QIODevice::WriteOnly, text));
}

bool WriteFileWrapper::close()
{
    if (!m_file.isOpen())
        return false;
    // A short text sits in the buffer until now, and QSaveFile would commit
    // what reached the disk of a failed flush over the old file.
    if (!m_file.flush()) {
        m_failure = m_file.errorString();
        m_file.cancelWriting();
    }
    const bool committed = m_file.commit();
    if (!committed && m_failure.isEmpty())
        m_failure = m_file.errorString();
    return committed;
}

void WriteFileWrapper::discard()
{
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        // commit() of a cancelled file removes the temporary file and closes it.
        m_file.commit();
    }
}

bool WriteFileWrapper::writeWhole(const QByteArray& bytes)
{
    if (!m_file.isOpen())
        return false;
    // A block that the disk takes only in part comes back as a shorter write
    // without an error; the next write of the rest then fails with the cause.
    for (qint64 at = 0; at < bytes.size();) {
        const qint64 written = m_file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0) {
            m_failure = m_file.errorString();
            discard();
            return false;
        }
        at += written;
    }
    return close();
}

QString WriteFileWrapper::errorString() const
{
    return m_failure.isEmpty() ? m_file.errorString() : m_failure;
}

QFileDevice& WriteFileWrapper::file()
{
    return m_file;
}

} // namespace Common
