#include "app/communication/controllers/StandProfiles.h"

#include "app/communication/tasks/ExecError.h"

#include <utility>

namespace Ryn::Stand {

using Communication::Configurator;
using Communication::Stand::ExecError;
using Communication::Stand::ExecStatus;

StandProfiles::StandProfiles(const Deps& deps, QObject* parent)
    : QObject(parent), m_configurator(deps.tasks, deps.standInfo)
{
    connect(&m_configurator, &Configurator::finished, this,
            [this](int op, bool success, const QVariant& err) {
                onConfiguratorFinished(static_cast<Configurator::Operation>(op), success, err);
            });
    m_profilesCache.reset(kCachedProfilesPerApp);
}

void StandProfiles::setDevice(QObject* device)
{
    m_configurator.setDevice(device);
}

void StandProfiles::loadAppInfo(App app)
{
    begin(Phase::ReadingIds, app);
    m_configurator.loadAppInfo();
}

void StandProfiles::loadProfile(App app, int profile)
{
    requestProfileLoad(app, profile);
}

void StandProfiles::uploadProfile(int profile, const IAppModelUnion& model)
{
    m_pendingProfile = profile;
    m_pendingProfileId = currentAppId(model);
    begin(Phase::Writing, model.currentApp());
    m_configurator.uploadProfile(quint32(qMax(0, profile)), model);
}

void StandProfiles::readBack()
{
    if (m_readBack)
        requestProfileLoad(m_readBack->first, m_readBack->second);
}

void StandProfiles::linkLost()
{
    m_configurator.cancel();
    m_phase = Phase::Idle;
    m_pendingProfileId.reset();
    m_readBack.reset();
    m_profileIds.clear();
    m_profilesCache.reset(kCachedProfilesPerApp);
}

bool StandProfiles::profileExists(App app, int profile) const
{
    return m_profilesCache.isProfileLoaded(app, profile);
}

AppModelUnion StandProfiles::cachedProfile(App app, int profile) const
{
    return m_profilesCache.profile(app, profile);
}

bool StandProfiles::hasProfileIds(App app) const
{
    return m_profileIds.contains(static_cast<int>(app));
}

QStringList StandProfiles::profileIds(App app) const
{
    return m_profileIds.value(static_cast<int>(app));
}

void StandProfiles::onConfiguratorFinished(Configurator::Operation op, bool success,
                                           const QVariant& err)
{
    if (m_phase == Phase::Idle)
        return;
    if (!success && ExecError::fromVariant(err).status.kind == ExecStatus::Dropped) {
        // Not the user's error; the operation is over all the same.
        if (op == Configurator::ProfileUpload)
            forgetDroppedUpload();
        end();
        return;
    }
    const App app = m_configurator.app();
    switch (op) {
    case Configurator::ProfileLoad:
        if (success && m_configurator.readLoadedProfile(m_profilesCache))
            storeReadBackId(app);
        else if (!success)
            emit failed(err);
        end();
        break;
    case Configurator::AppInfo:
        if (success)
            m_profileIds.insert(static_cast<int>(app), m_configurator.profileIds());
        else
            emit failed(err);
        end();
        break;
    case Configurator::ProfileUpload:
        onUploadFinished(success, err);
        break;
    }
}

void StandProfiles::onUploadFinished(bool success, const QVariant& err)
{
    const App app = m_configurator.app();
    const ExecError failure = ExecError::fromVariant(err);
    const bool profileLineFailed = !success && failure.code == ExecError::ProfileWrite;
    // Nothing is on the stand when the profile's own line was never sent:
    // no read-back. A refusal proves no more than an unanswered line: the
    // line written again after silence may have been taken at its later
    // write, the refusal answering the earlier one.
    if (!success
        && ((profileLineFailed && failure.status.kind == ExecStatus::NotSent)
            || failure.data.toInt() == -1)) {
        m_pendingProfileId.reset();
        emit failed(err);
        end();
        return;
    }
    if (profileLineFailed) {
        // Unanswered or refused, the stand may have taken it or not: as
        // after an upload a stop cut short, it is unknown until read back.
        forgetDroppedUpload();
        requestProfileLoad(app, m_pendingProfile);
    } else {
        finishUpload(app);
    }
    if (!success)
        emit failed(err);
}

void StandProfiles::begin(Phase phase, App app)
{
    m_phase = phase;
    m_configurator.setApp(app);
    emit began(phase);
}

void StandProfiles::end()
{
    m_phase = Phase::Idle;
    emit ended();
}

void StandProfiles::requestProfileLoad(App app, int profile)
{
    m_pendingProfile = profile;
    begin(Phase::ReadingProfile, app);
    m_configurator.loadProfile(quint32(qMax(0, profile)));
}

void StandProfiles::storeUploadedProfileId(App app)
{
    const std::optional<QString> id = std::exchange(m_pendingProfileId, std::nullopt);
    if (!id)
        return;
    QStringList ids = m_profileIds.value(static_cast<int>(app));
    if (m_pendingProfile >= 0 && m_pendingProfile < ids.size()) {
        ids[m_pendingProfile] = *id;
        m_profileIds.insert(static_cast<int>(app), ids);
    }
}

void StandProfiles::finishUpload(App app)
{
    storeUploadedProfileId(app);
    m_profilesCache.setProfileLoaded(app, m_pendingProfile, false);
    requestProfileLoad(app, m_pendingProfile);
}

void StandProfiles::forgetDroppedUpload()
{
    // Whether the stand took the profile line is not known: neither the
    // cached profile nor its id is to be trusted until read back.
    const App app = m_configurator.app();
    m_pendingProfileId.reset();
    m_profilesCache.setProfileLoaded(app, m_pendingProfile, false);
    m_readBack = std::make_pair(app, m_pendingProfile);
}

void StandProfiles::storeReadBackId(App app)
{
    if (!m_readBack || *m_readBack != std::make_pair(app, m_pendingProfile))
        return;
    m_readBack.reset();
    m_pendingProfileId = currentAppId(m_profilesCache.profile(app, m_pendingProfile));
    storeUploadedProfileId(app);
}

} // namespace Ryn::Stand
