/*
 * Writes the step lists in order, the answer to one step sending the next, and stops at the first
 * error. The lists are kept in a member because they are needed again at later answers, after
 * start() has returned.
 */
#include "app/communication/tasks/StepsSetter.h"

#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Communication::Stand {

StepsSetter::StepsSetter(QObject* parent) : QObject(parent)
{
    connect(&m_request, &CommunicationRequest::finished, this, &StepsSetter::onStepFinished);
}

void StepsSetter::start(int profileIndex, const QList<QList<QByteArray>>& stepLists)
{
    m_profileIndex = profileIndex;
    m_stepLists = stepLists;
    m_stepsWritten = 0;
    if (m_stepLists.isEmpty()) {
        // Emitted from within start(), so listeners have to be connected before that call.
        emit finished(true);
        return;
    }
    writeStep(0);
}

void StepsSetter::onStepFinished()
{
    const int index = commandStepIndex(m_request);
    if (m_request.hasError()) {
        emit finished(false,
                      ExecError{ExecError::StepWrite, index, m_request.status()}.toVariant());
        return;
    }
    // Taken from the index: 2 after the steps of index 0 and 1, and still 2 if index 2 then fails.
    m_stepsWritten = index + 1;
    if (index + 1 >= m_stepLists.size())
        emit finished(true);
    else
        writeStep(index + 1);
}

void StepsSetter::writeStep(int stepIndex)
{
    prepareSetStep(m_request, m_app, m_profileIndex, stepIndex, m_stepLists.at(stepIndex));
    m_request.send();
}

} // namespace Ryn::Communication::Stand

#include "moc_StepsSetter.cpp"
