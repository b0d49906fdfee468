#include "app/communication/tasks/TaskManager.h"

#include "app/communication/tasks/IOTask.h"

#include <algorithm>

namespace Ryn {

TaskManager::TaskManager(QObject* parent) : QObject(parent) {}

void TaskManager::add(IOTask* task)
{
    if (!task || task == m_current.task || isQueued(task))
        return;
    const Entry entry{task, task};
    if (m_busy) {
        // A queued task may die before its turn; it must not be started then.
        connect(task, &QObject::destroyed, this, &TaskManager::onTaskDestroyed,
                Qt::UniqueConnection);
        m_queue.append(entry);
        return;
    }
    m_busy = true;
    startTask(entry);
}

void TaskManager::addStop(IOTask* stop)
{
    if (!stop)
        return;
    // Whatever was asked since the last press gives way to this one.
    QList<Entry> dropped;
    QList<Entry> kept;
    for (const Entry& entry : qAsConst(m_queue)) {
        if (entry.task == stop)
            continue;
        if (entry.task->yieldsToStop()) {
            forget(entry);
            dropped.append(entry);
        } else {
            kept.append(entry);
        }
    }
    m_queue = kept;
    // A new press while this stop is on its way: its Stop() goes out again.
    if (stop == m_current.task) {
        stop->urge();
        for (const Entry& gone : qAsConst(dropped))
            gone.task->drop();
        return;
    }
    if (m_current.task && m_current.task->yieldsToStop()) {
        // Its command gives way on the wire too: the stop overtakes it there.
        forget(m_current);
        dropped.prepend(m_current);
        m_current = Entry{};
    }
    const Entry entry{stop, stop};
    if (m_current.task) {
        // A stop already on its way goes on, its Stop() written again now
        // rather than at its resend; this one is next.
        m_current.task->urge();
        connect(stop, &QObject::destroyed, this, &TaskManager::onTaskDestroyed,
                Qt::UniqueConnection);
        m_queue.prepend(entry);
    } else {
        m_busy = true;
        startTask(entry);
    }
    // The owners hear of it only once the stop is under way.
    for (const Entry& gone : qAsConst(dropped))
        gone.task->drop();
}

void TaskManager::forget(const Entry& entry)
{
    disconnect(entry.object, nullptr, this, nullptr);
}

void TaskManager::clear()
{
    for (const Entry& entry : qAsConst(m_queue))
        forget(entry);
    m_queue.clear();
    onTaskFinished();
}

void TaskManager::onTaskFinished()
{
    if (m_current.object)
        disconnect(m_current.object, nullptr, this, nullptr);
    m_current = Entry{};
    startNext();
}

void TaskManager::onTaskDestroyed(QObject* task)
{
    if (task == m_current.object) {
        m_current = Entry{};
        startNext();
        return;
    }
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                 [task](const Entry& entry) { return entry.object == task; }),
                  m_queue.end());
}

void TaskManager::startTask(const Entry& entry)
{
    m_current = entry;
    connect(entry.task, &IOTask::readyToRemove, this, &TaskManager::onTaskFinished);
    connect(entry.object, &QObject::destroyed, this, &TaskManager::onTaskDestroyed,
            Qt::UniqueConnection);
    entry.task->start();
}

void TaskManager::startNext()
{
    if (m_queue.isEmpty()) {
        m_busy = false;
        return;
    }
    startTask(m_queue.takeFirst());
}

bool TaskManager::holds(const IOTask* task) const
{
    return task && (task == m_current.task || isQueued(task));
}

bool TaskManager::isQueued(const QObject* object) const
{
    return std::any_of(m_queue.cbegin(), m_queue.cend(),
                       [object](const Entry& entry) { return entry.object == object; });
}

} // namespace Ryn

#include "moc_TaskManager.cpp"
