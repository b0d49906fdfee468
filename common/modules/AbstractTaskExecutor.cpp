#include "common/modules/AbstractTaskExecutor.h"

#include "common/modules/Worker.h"

#include <QThread>

namespace Common::Communication {

AbstractTaskExecutor::AbstractTaskExecutor(QObject* parent)
    : QObject(parent)
{
}

AbstractTaskExecutor::~AbstractTaskExecutor()
{
    stopAndWait();
}

bool AbstractTaskExecutor::start(std::function<void()> job)
{
    if (m_running)
        return false;
    m_thread = new QThread;
    m_worker = new Worker;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &Worker::doIt);
    connect(m_worker, &Worker::finished, this, &AbstractTaskExecutor::onWorkerFinish);
    connect(m_thread, &QThread::finished, this, &AbstractTaskExecutor::onThreadFinish);
    // The worker lives in the task thread, so it is deleted there as the thread ends.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_worker->setJob(std::move(job));
    m_thread->start(QThread::InheritPriority);
    m_running = true;
    return true;
}

void AbstractTaskExecutor::onWorkerFinish()
{
    if (m_thread)
        m_thread->quit();
}

void AbstractTaskExecutor::onThreadFinish()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    m_worker = nullptr;
    releaseTask();
    m_running = false;
    emit taskFinished();
}

void AbstractTaskExecutor::stopAndWait()
{
    if (!m_thread)
        return;
    requestStop();
    // The job runs before the thread's event loop starts; a quit asked now
    // ends that loop as soon as the job returns.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_worker = nullptr;
    releaseTask();
    m_running = false;
}

} // namespace Common::Communication

#include "moc_AbstractTaskExecutor.cpp"
