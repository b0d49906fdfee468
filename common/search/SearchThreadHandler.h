#pragma once

#include "common/search/AsyncDevInfoGetter.h"
#include "common/search/IStoppable.h"

#include <QObject>
#include <QThread>
#include <QVariant>

#include <atomic>

namespace Common::Communication {

class ISearchInfo;
class ISearchUtilsCreator;
class SerialDeviceLoop;

// Runs the search of one serial port on a thread of its own and reports the
// device found there, if any, as a DeviceConnectionInfo. Deletes itself once
// its thread has finished; destroyed earlier, it stops the port's search and
// waits for the thread.
class SearchThreadHandler : public QObject, public IStoppable
{
    Q_OBJECT
public:
    explicit SearchThreadHandler(QObject* parent = nullptr);
    ~SearchThreadHandler() override;

    void setId(int id) { m_id = id; }
    int id() const { return m_id; }
    void start(ISearchUtilsCreator& creator, const QString& portName, const QString& label,
               const ISearchInfo& searchInfo,
               const AsyncDevInfoGetter::Timings& timings = AsyncDevInfoGetter::Timings());

    bool isStopped() const override { return m_stopped.load(); }
    // The thread the port is searched in.
    const QThread* portThread() const { return &m_thread; }

signals:
    void progress(int id, int progressVal, int maxProgress);
    void finished(QVariant result);
    void newLogLine(QString line);

public slots:
    void stop();
    void onFinish(bool success);
    void onProgress(int progressVal, int maxProgress);

private:
    QThread m_thread;
    std::atomic<bool> m_stopped{false};
    int m_id = 0;
    SerialDeviceLoop* m_loop = nullptr;
};

} // namespace Common::Communication
