/*
 * Chains the step requests through their replies: an answer is appended and asks for the next
 * step, until the count is reached or a request fails. The list follows the order of the steps
 * because the next request goes out only after the last reply is stored.
 */
#include "app/communication/tasks/StepsLoader.h"

#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Communication::Stand {

StepsLoader::StepsLoader(QObject* parent) : QObject(parent)
{
    connect(&m_request, &CommunicationRequest::finished, this, &StepsLoader::onStepFinished);
}

void StepsLoader::start(int profileIndex, qint32 stepCount)
{
    m_steps.clear();
    m_profileIndex = profileIndex;
    m_stepCount = stepCount;
    // Sent without a look at the count, so a count of 0 still reads step 0.
    requestStep(0);
}

void StepsLoader::onStepFinished()
{
    const int index = commandStepIndex(m_request);
    if (m_request.hasError()) {
        emit finished(false, ExecError{ExecError::StepLoad, index, m_request.status()}.toVariant());
        return;
    }
    m_steps.append(m_request.reply().toByteArray());
    // With a count of 3, index 1 asks for index 2, and index 2 finishes.
    if (m_stepCount > index + 1)
        requestStep(index + 1);
    else
        emit finished(true);
}

void StepsLoader::requestStep(int stepIndex)
{
    prepareGetStep(m_request, m_app, m_profileIndex, stepIndex);
    m_request.send();
}

} // namespace Ryn::Communication::Stand

#include "moc_StepsLoader.cpp"
