/*
 * Runs two stand queries in a row: first the profile ids through the nested profiles loader, then
 * the maximum step count through a single request. The second goes out only once the first has
 * succeeded, and each reported end emits readyToRemove before finished.
 */
#include "app/communication/tasks/AppInfoLoader.h"

#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Communication::Stand {

AppInfoLoader::AppInfoLoader(QObject* parent) : IOTask(parent)
{
    connect(&m_profilesLoader, &ProfilesInfoLoader::finished, this,
            &AppInfoLoader::onProfilesLoaded);
    connect(&m_maxStepRequest, &CommunicationRequest::finished, this,
            &AppInfoLoader::onMaxStepCountFinished);
}

void AppInfoLoader::setDevice(QObject* device)
{
    m_profilesLoader.setDevice(device);
    m_maxStepRequest.setTarget(device);
}

void AppInfoLoader::start()
{
    m_profilesLoader.setApp(m_app);
    m_profilesLoader.start();
}

void AppInfoLoader::cancel()
{
    // Which of the two steps is under way is not tracked, so both are cancelled; cancelling an
    // idle request emits nothing.
    m_maxStepRequest.cancel();
    m_profilesLoader.cancel();
}

void AppInfoLoader::onProfilesLoaded(bool success, QVariant error)
{
    if (!success) {
        emit readyToRemove();
        emit finished(false, error);
        return;
    }
    // send() does not clear the finished flag, and a finished request ignores its answer, so a
    // reused request has to be prepared before each run.
    prepareGetMaxStepCnt(m_maxStepRequest, m_app);
    m_maxStepRequest.send();
}

void AppInfoLoader::onMaxStepCountFinished()
{
    emit readyToRemove();
    if (m_maxStepRequest.hasError())
        emit finished(false, ExecError{ExecError::MaxStepCount, {}, m_maxStepRequest.status()}
                                 .toVariant());
    else
        emit finished(true, QVariant());
}

} // namespace Ryn::Communication::Stand

#include "moc_AppInfoLoader.cpp"
