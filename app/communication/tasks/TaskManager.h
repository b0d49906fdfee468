#pragma once

#include "app/communication/tasks/ITaskManager.h"

#include <QList>
#include <QObject>

namespace Ryn {

// The task queue: starts the next task as soon as the running one emits
// readyToRemove, so the next task is under way before the listeners of the
// previous one's finished run. A stop goes first and drops what yields to it
// (addStop). Tasks are not owned; a task destroyed while queued or running is
// forgotten.
class TaskManager : public QObject, public ITaskManager
{
    Q_OBJECT
public:
    explicit TaskManager(QObject* parent = nullptr);

    void add(IOTask* task) override;
    void addStop(IOTask* stop) override;
    bool isBusy() const override { return m_busy; }
    bool holds(const IOTask* task) const override;
    void clear() override;

    IOTask* currentTask() const { return m_current.task; }
    int queuedCount() const { return m_queue.size(); }

public slots:
    void onTaskFinished();
    void onTaskDestroyed(QObject* task);

private:
    // The task and its QObject address, taken while it is alive, so that a
    // destroyed task can be recognised without touching it.
    struct Entry
    {
        IOTask* task = nullptr;
        QObject* object = nullptr;
    };

    void startTask(const Entry& entry);
    void forget(const Entry& entry);
    void startNext();
    bool isQueued(const QObject* object) const;

    bool m_busy = false;
    Entry m_current;
    QList<Entry> m_queue;
};

} // namespace Ryn
