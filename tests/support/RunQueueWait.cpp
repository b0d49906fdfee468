#include "tests/support/RunQueueWait.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <sys/syscall.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// A thread's "schedstat": time on a processor, time waiting on a run queue
// (both ns), timeslices.
qint64 waitedNs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0; // a thread that ended meanwhile
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

} // namespace

qint64 RunQueueWait::processMs()
{
    qint64 waited = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        waited += waitedNs(tasks.filePath(task + QStringLiteral("/schedstat")));
    return waited / 1000000;
}

qint64 RunQueueWait::threadMs(qint64 threadId)
{
    return waitedNs(QStringLiteral("/proc/self/task/%1/schedstat").arg(threadId)) / 1000000;
}

qint64 RunQueueWait::currentThreadId()
{
    return static_cast<qint64>(::syscall(SYS_gettid));
}

} // namespace TestSupport
