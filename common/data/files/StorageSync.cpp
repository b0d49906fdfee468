/*
 * Pushes a file's written data to the device with the platform's own call, _commit on Windows and
 * fsync elsewhere, and puts a failure into words.
 */
#include "common/data/files/StorageSync.h"

#include "common/data/files/regular/SystemErrorText.h"

#include <QFileDevice>
#include <QString>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace Common {

bool syncToStorage(QFileDevice& file, QString& reason)
{
    const int handle = file.handle();
    // A file that is not open has no handle to sync.
    if (handle < 0) {
        reason = file.errorString();
        return false;
    }
#ifdef Q_OS_WIN
    const bool synced = ::_commit(handle) == 0;
#else
    int result = 0;
    // A signal can interrupt fsync before it is done; EINTR is therefore retried and not reported
    // as a failed write.
    do {
        result = ::fsync(handle);
    } while (result != 0 && errno == EINTR);
    const bool synced = result == 0;
#endif
    if (!synced)
        reason = systemErrorText(errno);
    return synced;
}

} // namespace Common
