/*
 * Sends the profile command first and begins with the steps only once it has been answered without
 * an error, so no step goes out for a profile that failed. The two stages are linked by finished()
 * signals, and an error in either ends the run. App, device and data are read from the members and
 * have to be set before start().
 */
#include "app/communication/tasks/ProfileSetter.h"

#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Communication::Stand {

ProfileSetter::ProfileSetter(QObject* parent) : IOTask(parent)
{
    connect(&m_request, &CommunicationRequest::finished, this, &ProfileSetter::onProfileFinished);
    connect(&m_stepsSetter, &StepsSetter::finished, this, &ProfileSetter::onStepsWritten);
}

void ProfileSetter::setData(quint32 profileIndex, const QList<QByteArray>& profileParameters,
                            const QList<QList<QByteArray>>& stepLists)
{
    m_profileIndex = profileIndex;
    m_profileParameters = profileParameters;
    m_stepLists = stepLists;
}

void ProfileSetter::setDevice(QObject* device)
{
    m_request.setTarget(device);
    m_stepsSetter.setDevice(device);
}

void ProfileSetter::start()
{
    m_profileWritten = false;
    prepareSetProfile(m_request, m_app, int(m_profileIndex), m_profileParameters);
    m_request.send();
}

void ProfileSetter::cancel()
{
    m_request.cancel();
    m_stepsSetter.cancel();
}

void ProfileSetter::onProfileFinished()
{
    if (m_request.hasError()) {
        // Goes out before finished(): TaskManager frees its slot on this signal, so a listener of
        // finished() can add the same task again.
        emit readyToRemove();
        // The number as the stand counts its profiles, for the message.
        const int profileNumber = int(m_profileIndex) + 1;
        emit finished(false, ExecError{ExecError::ProfileWrite, profileNumber, m_request.status()}
                                 .toVariant());
        return;
    }
    m_profileWritten = true;
    if (!Ryn::Stand::isStepApp(m_app)) {
        emit readyToRemove();
        emit finished(true, QVariant());
        return;
    }
    // The steps setter keeps an app of its own, App::Step until told otherwise, and puts it into
    // each step command, so it has to be set before the start.
    m_stepsSetter.setApp(m_app);
    m_stepsSetter.start(commandProfileIndex(m_request), m_stepLists);
}

void ProfileSetter::onStepsWritten(bool success, QVariant error)
{
    // Stored before the signals so that their listeners can already read it.
    m_stepsOutcome = success;
    emit readyToRemove();
    emit finished(success, error);
}

} // namespace Ryn::Communication::Stand

#include "moc_ProfileSetter.cpp"
