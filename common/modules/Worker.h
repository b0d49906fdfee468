#pragma once

#include <QObject>

#include <functional>

namespace Common::Communication {

// Runs one job on the thread it lives in.
class Worker : public QObject
{
    Q_OBJECT

public:
    explicit Worker(QObject* parent = nullptr);

    void setJob(std::function<void()> job) { m_job = std::move(job); }

signals:
    void finished();

public slots:
    void doIt();

private:
    std::function<void()> m_job;
};

} // namespace Common::Communication
