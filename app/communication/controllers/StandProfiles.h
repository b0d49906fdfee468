#pragma once

#include "app/communication/controllers/ProfilesCache.h"
#include "app/communication/tasks/Configurator.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace Ryn {
class ITaskManager;
class IStandInfoGetter;
} // namespace Ryn

namespace Ryn::Stand {

// The stand's program store as this program knows it: the profile ids of
// each program, the profiles read, and the writing of one profile, which is
// read back so that only what the stand confirmed is shown. An upload a stop
// cut short leaves the profile unknown until the stand is asked again
// (readBack()). Whoever owns the stand's state hears each operation begin and
// end; the stand is busy in between.
class StandProfiles : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCachedProfilesPerApp = 50;

    struct Deps
    {
        ITaskManager& tasks;
        // Read by the profile lines, whose fields depend on the stand.
        IStandInfoGetter& standInfo;
    };
    // What is under way; an end outside an operation is not told.
    enum class Phase { Idle, ReadingIds, ReadingProfile, Writing };
    Q_ENUM(Phase)

    explicit StandProfiles(const Deps& deps, QObject* parent = nullptr);

    void setDevice(QObject* device);

    void loadAppInfo(App app);
    void loadProfile(App app, int profile);
    void uploadProfile(int profile, const IAppModelUnion& model);
    // An upload cut short by a stop left a profile to read back; the read
    // begins now, once the stop has ended.
    bool readBackOwed() const { return m_readBack.has_value(); }
    void readBack();
    // The link is gone: what was read is no longer the stand's.
    void linkLost();

    Phase phase() const { return m_phase; }
    bool profileExists(App app, int profile) const;
    AppModelUnion cachedProfile(App app, int profile) const;
    bool hasProfileIds(App app) const;
    QStringList profileIds(App app) const;

    void onConfiguratorFinished(Communication::Configurator::Operation op, bool success,
                                const QVariant& err);

signals:
    // The stand is busy with it (a read-back after an upload begins too).
    void began(Ryn::Stand::StandProfiles::Phase phase);
    // The operation is over, also when a stop cut it short; any failure was
    // told by failed() before.
    void ended();
    // An ExecError for the user.
    void failed(QVariant err);

private:
    void begin(Phase phase, App app);
    void end();
    void requestProfileLoad(App app, int profile);
    void storeUploadedProfileId(App app);
    void finishUpload(App app);
    // An upload a stop cut short: the stand may hold either profile.
    void forgetDroppedUpload();
    // The id of a profile read back after such an upload goes to the list.
    void storeReadBackId(App app);
    void onUploadFinished(bool success, const QVariant& err);

    Phase m_phase = Phase::Idle;
    int m_pendingProfile = 0;
    // The id of the profile being uploaded; empty is an id too.
    std::optional<QString> m_pendingProfileId;
    // The profile an upload cut short by a stop left unknown: read back
    // once the stop has ended.
    std::optional<std::pair<App, int>> m_readBack;
    Communication::Configurator m_configurator;
    ProfilesCache m_profilesCache;
    QMap<int, QStringList> m_profileIds;
};

} // namespace Ryn::Stand
