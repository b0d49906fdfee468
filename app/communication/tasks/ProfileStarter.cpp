/*
 * Chains up to five commands through the task manager, with one slot per command that checks its
 * own request and then queues the next or ends the run. Requests and tasks sit in two arrays under
 * the same Step index: the task brings the request to its turn, the request keeps reply and
 * status. The order of the run lies in the slots, not in the enum, where Force comes after
 * ResetDistance.
 */
#include "app/communication/tasks/ProfileStarter.h"

#include "app/communication/tasks/ITaskManager.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Communication {

using namespace Stand;

ProfileStarter::ProfileStarter(ITaskManager& taskManager, QObject* parent)
    : QObject(parent), m_taskManager(taskManager)
{
    // Paired once for good: queue() later only refills the request that the task already points
    // to.
    for (int step = 0; step < StepCount; ++step)
        m_tasks[step].setRequest(&m_requests[step]);
    connect(&m_tasks[Force], &IOTask::finished, this, &ProfileStarter::getForceFinished);
    connect(&m_tasks[ActiveProfile], &IOTask::finished, this,
            &ProfileStarter::setActiveProfileFinished);
    connect(&m_tasks[Interval], &IOTask::finished, this, &ProfileStarter::setIntervalFinished);
    connect(&m_tasks[ResetDistance], &IOTask::finished, this,
            &ProfileStarter::setResetDistanceFinished);
    connect(&m_tasks[StartAndSend], &IOTask::finished, this,
            &ProfileStarter::startAndSendFinished);
}

void ProfileStarter::setDevice(QObject* device)
{
    for (GenericRequest& request : m_requests)
        request.setTarget(device);
}

void ProfileStarter::start(App app, int profileIndex, quint32 interval, bool resetDistance)
{
    m_app = app;
    m_profileIndex = profileIndex;
    m_interval = interval;
    m_resetDistance = resetDistance;
    // Cleared here because failed() touches it only after an error; a run that succeeds would
    // otherwise keep the answer of an earlier one.
    m_startUnconfirmed = false;
    queue(Force);
}

void ProfileStarter::cancel()
{
    // The step under way is not recorded, so all tasks are told.
    for (RequestTask& task : m_tasks)
        task.cancel();
}

void ProfileStarter::getForceFinished()
{
    if (failed(Force))
        return;
    if (!m_requests[Force].reply().isValid()) {
        // The stand answered, but without a gauge value: nothing to measure with.
        m_lastError = ExecError{ExecError::NoForceValue, {}, ExecStatus{}};
        emit finished(false);
        return;
    }
    queue(ActiveProfile);
}

void ProfileStarter::setActiveProfileFinished()
{
    if (!failed(ActiveProfile))
        queue(Interval);
}

void ProfileStarter::setIntervalFinished()
{
    // Without resetDistance the run goes from Interval straight to StartAndSend.
    if (!failed(Interval))
        queue(m_resetDistance ? ResetDistance : StartAndSend);
}

void ProfileStarter::setResetDistanceFinished()
{
    if (!failed(ResetDistance))
        queue(StartAndSend);
}

void ProfileStarter::startAndSendFinished()
{
    if (!failed(StartAndSend))
        emit finished(true);
}

void ProfileStarter::queue(Step step)
{
    GenericRequest& request = m_requests[step];
    switch (step) {
    case Force: prepareGetForce(request); break;
    case ActiveProfile: prepareSetActiveProfile(request, m_app, m_profileIndex); break;
    case Interval: prepareSetSendingConfig(request, m_interval, true); break;
    case ResetDistance: prepareResetTravelDistance(request); break;
    case StartAndSend: prepareStartAndSend(request); break;
    case StepCount: return;
    }
    // The command has to be in the request by now: an idle manager starts the task at once, from
    // within add().
    m_taskManager.add(&m_tasks[step]);
}

// More than a query: on an error it stores the status and then emits finished(false), so a caller
// that gets true must queue nothing more. A StartAndSend that timed out sets startUnconfirmed(),
// while the same timeout on Interval leaves it false.
bool ProfileStarter::failed(Step step)
{
    if (!m_requests[step].hasError())
        return false;
    m_lastError = ExecError{ExecError::ProfileStart, {}, m_requests[step].status()};
    // Never answered, or given up for a stop while on its way: the stand may
    // have begun the run all the same.
    m_startUnconfirmed = step == StartAndSend
        && (m_lastError.status.kind == ExecStatus::TimedOut
            || (m_lastError.status.kind == ExecStatus::Dropped
                && m_requests[step].droppedOnItsWay()));
    emit finished(false);
    return true;
}

} // namespace Ryn::Communication

#include "moc_ProfileStarter.cpp"
