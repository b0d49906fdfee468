#include "common/data/files/CheckedWriteDevice.h"

#include "common/data/files/regular/SystemErrorText.h"

#include <QFileDevice>

namespace Common {

CheckedWriteDevice::CheckedWriteDevice(QIODevice& target, QObject* parent)
    : QIODevice(parent)
    , m_target(target)
{
}

qint64 CheckedWriteDevice::readData(char* data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

qint64 CheckedWriteDevice::writeData(const char* data, qint64 size)
{
    if (m_failed)
        return -1;
    // A file on a full disk takes the part of a block that fits and reports
    // success; the write of the rest then fails with the cause.
    for (qint64 at = 0; at < size;) {
        const qint64 taken = m_target.write(data + at, size - at);
        if (taken <= 0) {
            m_failed = true;
            // A file whose buffer reached the disk only in part fails without
            // a cause; writing out the rest of the buffer names it.
            if (auto* file = qobject_cast<QFileDevice*>(&m_target))
                file->flush();
            setErrorString(translatedSystemError(m_target.errorString()));
            return -1;
        }
        at += taken;
        m_written += taken;
    }
    return size;
}

} // namespace Common

#include "moc_CheckedWriteDevice.cpp"
