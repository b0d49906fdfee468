/*
 * Turns requests for app info, a profile load or a profile upload into runs of three member tasks,
 * which it fills with their data and adds to the shared queue. Each task's finished signal returns
 * to a slot here and goes on as finished with the operation it belongs to. A loaded profile stays
 * raw in its task until readLoadedProfile hands it to a parser.
 */
#include "app/communication/tasks/Configurator.h"

#include "app/communication/codec/IStandInfoGetter.h"
#include "app/communication/stand/ProfileWriter.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/IProfileParser.h"
#include "app/communication/tasks/ITaskManager.h"
#include "app/stand/programs/IAppModelUnion.h"

#include <QMetaObject>

namespace Ryn::Communication {

using namespace Stand;

Configurator::Configurator(ITaskManager& taskManager, IStandInfoGetter& standInfo,
                           QObject* parent)
    : QObject(parent), m_taskManager(taskManager), m_standInfo(standInfo)
{
    // A task dropped for a stop emits this signal as well, so the slots also see failures of tasks
    // that never started.
    connect(&m_appInfoTask, &IOTask::finished, this, &Configurator::onAppInfoFinished);
    connect(&m_profileLoadTask, &IOTask::finished, this, &Configurator::onProfileLoadFinished);
    connect(&m_profileUploadTask, &IOTask::finished, this,
            &Configurator::onProfileUploadFinished);
}

void Configurator::setDevice(QObject* device)
{
    m_appInfoTask.setDevice(device);
    m_profileLoadTask.setDevice(device);
    m_profileUploadTask.setDevice(device);
}

void Configurator::loadAppInfo()
{
    // The task copies the app here, so a later setApp does not change a run that is already
    // queued.
    m_appInfoTask.setApp(m_app);
    m_taskManager.add(&m_appInfoTask);
}

void Configurator::loadProfile(quint32 profileIndex)
{
    m_profileLoadTask.setApp(m_app);
    m_profileLoadTask.setProfile(profileIndex);
    m_taskManager.add(&m_profileLoadTask);
}

void Configurator::uploadProfile(quint32 profileIndex, const Ryn::Stand::IAppModelUnion& models)
{
    if (!isSendableProfileId(Ryn::Stand::currentAppId(models))) {
        // Reported like a refused SetProfile, after the caller has returned.
        ExecStatus notSent;
        notSent.kind = ExecStatus::NotSent;
        const QVariant error = ExecError{ExecError::ProfileUpload, -1, notSent}.toVariant();
        // Passing this as the context object discards the queued call if the Configurator is
        // destroyed before the event loop reaches it.
        QMetaObject::invokeMethod(
            this, [this, error] { emit finished(ProfileUpload, false, error); },
            Qt::QueuedConnection);
        return;
    }
    ProfileWriter writer(m_standInfo.standInfo().modelWithoutH != 0);
    writer.write(models);
    // The app comes from the models and not from m_app, so setApp has no influence on an upload.
    m_profileUploadTask.setApp(models.currentApp());
    m_profileUploadTask.setData(profileIndex, writer.profileParameters(),
                                writer.stepParameters());
    m_taskManager.add(&m_profileUploadTask);
}

bool Configurator::readLoadedProfile(IProfileParser& parser)
{
    // The parser gets the present m_app, not the app the load was queued with, so setApp must not
    // change it between loadProfile and this call.
    return parser.parseProfile(m_app, m_profileLoadTask.profileIndex(),
                               m_profileLoadTask.profileFields(), m_profileLoadTask.steps());
}

void Configurator::cancel()
{
    m_profileLoadTask.cancel();
    m_profileUploadTask.cancel();
    m_appInfoTask.cancel();
}

void Configurator::onAppInfoFinished(bool success, QVariant error)
{
    // After a failure the ids of the last successful load stay in place.
    if (success)
        m_profileIds = m_appInfoTask.profileIds();
    emit finished(AppInfo, success, success ? QVariant() : error);
}

void Configurator::onProfileLoadFinished(bool success, QVariant error)
{
    emit finished(ProfileLoad, success, error);
}

void Configurator::onProfileUploadFinished(bool success, QVariant error)
{
    if (success) {
        emit finished(ProfileUpload, true, QVariant());
        return;
    }
    // A variant without an ExecError gives code 0, which differs from StepWrite, so such an error
    // is passed on untouched below.
    const ExecError received = ExecError::fromVariant(error);
    // A refused step becomes the upload's failure at that step; a refused
    // profile line keeps its own id and the profile's number.
    if (received.code != ExecError::StepWrite) {
        emit finished(ProfileUpload, false, error);
        return;
    }
    // Only the code changes: StepWrite with data 4 becomes ProfileUpload with data 4 and the same
    // status.
    const ExecError translated{ExecError::ProfileUpload, received.data, received.status};
    emit finished(ProfileUpload, false, translated.toVariant());
}

} // namespace Ryn::Communication

#include "moc_Configurator.cpp"
