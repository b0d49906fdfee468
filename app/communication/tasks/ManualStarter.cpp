/*
 * Sends two requests in a row: the sending configuration with its interval and, only after that
 * succeeds, StartSending. A withdrawal is just a flag, looked at when the run starts and again
 * between the requests, the last point where StartSending can be held back.
 */
#include "app/communication/tasks/ManualStarter.h"

#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/RequestBuilders.h"

#include <utility>

namespace Ryn::Communication {

using namespace Stand;

ManualStarter::ManualStarter(QObject* parent) : IOTask(parent)
{
    connect(&m_intervalRequest, SIGNAL(finished()), this, SLOT(setIntervalFinished()));
    connect(&m_startRequest, SIGNAL(finished()), this, SLOT(startSendingFinished()));
}

void ManualStarter::setDevice(QObject* device)
{
    m_intervalRequest.setTarget(device);
    m_startRequest.setTarget(device);
}

void ManualStarter::start()
{
    // Cleared before the withdrawal check, so that a run ending right here does not report the
    // StartSending of an earlier run.
    m_startSent = false;
    if (endWithdrawn())
        return;
    prepareSetSendingConfig(m_intervalRequest, m_interval, false);
    m_intervalRequest.send();
}

void ManualStarter::cancel()
{
    // Also a stop's drop, which then tells the end: whether StartSending()
    // went out is read then.
    m_withdrawn = false;
    m_intervalRequest.cancel();
    m_startRequest.cancel();
}

// Both errors carry the default status: only the task's own message is shown.
void ManualStarter::setIntervalFinished()
{
    // The error is checked before the withdrawal, so a refused interval ends as ManualInterval
    // even when the stream is no longer wanted.
    if (m_intervalRequest.hasError()) {
        end(false, ExecError{ExecError::ManualInterval, {}, ExecStatus{}}.toVariant());
        return;
    }
    if (endWithdrawn())
        return;
    prepareStartSending(m_startRequest);
    // Set before send(), because a refused command ends the run inside that call and the owner
    // reads startSent() during that end.
    m_startSent = true;
    m_startRequest.send();
}

bool ManualStarter::endWithdrawn()
{
    if (!std::exchange(m_withdrawn, false))
        return false;
    ExecStatus dropped;
    dropped.kind = ExecStatus::Dropped;
    end(false, ExecError{ExecError::ManualStart, {}, dropped}.toVariant());
    return true;
}

void ManualStarter::end(bool success, const QVariant& error)
{
    // Cleared before the signals, since a slot may already renew or withdraw the next run, and
    // clearing afterwards would erase that.
    m_withdrawn = false;
    emit readyToRemove();
    emit finished(success, error);
}

void ManualStarter::startSendingFinished()
{
    if (m_startRequest.hasError())
        end(false, ExecError{ExecError::ManualStart, {}, ExecStatus{}}.toVariant());
    else
        end(true, QVariant());
}

} // namespace Ryn::Communication

#include "moc_ManualStarter.cpp"
