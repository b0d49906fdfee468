/*
 * Calls the stored job synchronously, then emits finished even without a job.
 */
#include "common/modules/Worker.h"

namespace Common::Communication {

Worker::Worker(QObject* parent)
    : QObject(parent)
{
}

void Worker::doIt()
{
    if (m_job)
        m_job();
    emit finished();
}

} // namespace Common::Communication

#include "moc_Worker.cpp"
