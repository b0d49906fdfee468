/*
 * Passes the calls of the task manager on to one request and reports the request's end as task
 * signals. The request is not owned and has to stay alive while it is set here.
 */
#include "app/communication/tasks/RequestTask.h"

#include "app/communication/tasks/CommunicationRequest.h"

namespace Ryn {

void RequestTask::setRequest(CommunicationRequest* request)
{
    // Otherwise a replaced request could still end this task.
    if (m_request)
        disconnect(m_request, nullptr, this, nullptr);
    m_request = request;
    if (m_request)
        connect(m_request, &CommunicationRequest::finished, this, &RequestTask::onRequestFinished);
}

void RequestTask::start()
{
    if (m_request)
        m_request->send();
}

void RequestTask::cancel()
{
    if (m_request)
        m_request->cancel();
}

void RequestTask::drop()
{
    if (m_request)
        m_request->drop();
    // No readyToRemove() here, as TaskManager lets go of a task before it drops it.
    emit finished(false, QVariant());
}

void RequestTask::urge()
{
    if (m_request)
        m_request->sendAgain();
}

void RequestTask::onRequestFinished()
{
    emit readyToRemove();
    emit finished(!m_request->hasError(), QVariant());
}

} // namespace Ryn

#include "moc_RequestTask.cpp"
