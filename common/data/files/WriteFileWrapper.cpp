#include "common/data/files/WriteFileWrapper.h"

#include "common/data/files/CheckedWriteDevice.h"
#include "common/data/files/StorageSync.h"
#include "common/data/files/regular/SystemErrorText.h"

#include <QByteArray>

namespace Common {

WriteFileWrapper::WriteFileWrapper(Sync sync)
    : m_sync(sync ? std::move(sync) : Sync(syncToStorage))
{
}

bool WriteFileWrapper::open(const QString& path, bool text)
{
    discard();
    m_failure.clear();
    m_file.setFileName(path);
    // Unbuffered: a write that the disk takes only in part says so with its
    // cause at once, instead of a flush at the end that knows no cause.
    return m_file.open(withText(QIODevice::WriteOnly | QIODevice::Unbuffered, text));
}

bool WriteFileWrapper::close()
{
    if (!m_file.isOpen())
        return false;
    // QSaveFile renames over the target whatever its own sync says, and some
    // devices report a failed write only when the data are synced: the old
    // file stays unless the device took every byte.
    QString reason;
    if (!m_file.flush()) {
        m_failure = m_file.errorString();
        m_file.cancelWriting();
    } else if (!m_sync(m_file, reason)) {
        m_failure = reason;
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
    CheckedWriteDevice device(m_file);
    device.open(QIODevice::WriteOnly);
    if (device.write(bytes) != bytes.size()) {
        m_failure = device.errorString();
        discard();
        return false;
    }
    return close();
}

QString WriteFileWrapper::errorString() const
{
    return translatedSystemError(m_failure.isEmpty() ? m_file.errorString() : m_failure);
}

QFileDevice& WriteFileWrapper::file()
{
    return m_file;
}

} // namespace Common
