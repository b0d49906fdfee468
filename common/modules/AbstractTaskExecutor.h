#pragma once

#include <QObject>

#include <functional>

class QThread;

namespace Common::Communication {

class Worker;

// Runs one task at a time on a new thread of its own and announces its end
// with taskFinished once the thread has ended and the task is released.
class AbstractTaskExecutor : public QObject
{
    Q_OBJECT

public:
    explicit AbstractTaskExecutor(QObject* parent = nullptr);
    ~AbstractTaskExecutor() override;

    // False while a task runs.
    bool start(std::function<void()> job);
    bool isRunning() const { return m_running; }

    virtual void requestStop() {}
    virtual void releaseTask() {}

signals:
    void taskFinished();

protected:
    // Asks the running task to stop, waits for its thread and releases the
    // task; no taskFinished follows. Executors that own the task's state call
    // it first in their destructor, while that state still exists.
    void stopAndWait();

private slots:
    void onThreadFinish();
    void onWorkerFinish();

private:
    bool m_running = false;
    QThread* m_thread = nullptr;
    Worker* m_worker = nullptr;
};

} // namespace Common::Communication
