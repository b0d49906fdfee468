#include "tests/support/RunQueueWait.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace TestSupport {

qint64 RunQueueWait::processMs()
{
    // Each thread's "schedstat": time on a processor, time waiting on a run
    // queue (both ns), timeslices.
    qint64 waitedNs = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!file.open(QIODevice::ReadOnly))
            continue; // a thread that ended meanwhile
        const QList<QByteArray> fields = file.readAll().simplified().split(' ');
        if (fields.size() >= 2)
            waitedNs += fields.at(1).toLongLong();
    }
    return waitedNs / 1000000;
}

} // namespace TestSupport
