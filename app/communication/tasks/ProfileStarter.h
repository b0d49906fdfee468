#pragma once

#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/RequestTask.h"
#include "app/stand/programs/App.h"

#include <array>

namespace Ryn {
class ITaskManager;
}

namespace Ryn::Communication {

// Starts a profile run: GetForce (a gauge must answer with a value),
// SetActiveProfile, SetSendingConfig with results sent in real time,
// optionally ResetTravelDistance, then StartAndSend. Each command is a task
// of its own, queued only when the previous one has ended, so that work
// others queue meanwhile runs in between.
class ProfileStarter : public QObject
{
    Q_OBJECT
public:
    ProfileStarter(ITaskManager& taskManager, QObject* parent = nullptr);

    void setDevice(QObject* device);
    void start(App app, int profileIndex, quint32 interval, bool resetDistance);
    void cancel();

    Stand::ExecError lastError() const { return m_lastError; }
    quint32 interval() const { return m_interval; }
    // The last start went on with a paused run rather than a new one.
    bool resumed() const { return !m_resetDistance; }
    // The last start failed on a StartAndSend() that went out and was never
    // answered, or was given up for a stop on its way: the stand may have
    // begun the run all the same.
    bool startUnconfirmed() const { return m_startUnconfirmed; }

signals:
    void finished(bool success);

public slots:
    void getForceFinished();
    void setActiveProfileFinished();
    void setIntervalFinished();
    void setResetDistanceFinished();
    void startAndSendFinished();

private:
    enum Step { ActiveProfile, Interval, ResetDistance, Force, StartAndSend, StepCount };

    void queue(Step step);
    // True when the step's request failed; then the run has ended.
    bool failed(Step step);

    App m_app = App::Peak;
    ITaskManager& m_taskManager;
    std::array<Stand::GenericRequest, StepCount> m_requests;
    std::array<RequestTask, StepCount> m_tasks;
    int m_profileIndex = 0;
    quint32 m_interval = 0;
    bool m_resetDistance = false;
    bool m_startUnconfirmed = false;
    Stand::ExecError m_lastError;
};

} // namespace Ryn::Communication
