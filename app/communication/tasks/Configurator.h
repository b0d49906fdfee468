#pragma once

#include "app/communication/tasks/AppInfoLoader.h"
#include "app/communication/tasks/ProfileLoader.h"
#include "app/communication/tasks/ProfileSetter.h"

#include <QStringList>

namespace Ryn {
class ITaskManager;
class IStandInfoGetter;
namespace Stand {
class IAppModelUnion;
}
} // namespace Ryn

namespace Ryn::Communication {

class IProfileParser;

// Reads and writes the stand's program store through the task queue: the
// profile ids of a program, one profile, and the writing of one profile.
// Every end is reported by finished(op, success, error).
class Configurator : public QObject
{
    Q_OBJECT
public:
    enum Operation : int {
        ProfileLoad = 0,
        ProfileUpload = 1,
        AppInfo = 2,
    };

    Configurator(ITaskManager& taskManager, IStandInfoGetter& standInfo,
                 QObject* parent = nullptr);

    void setDevice(QObject* device);
    void setApp(App app) { m_app = app; }
    App app() const { return m_app; }

    void loadAppInfo();
    void loadProfile(quint32 profileIndex);
    // A model whose id cannot travel in a command line is not sent.
    void uploadProfile(quint32 profileIndex, const Ryn::Stand::IAppModelUnion& models);

    QStringList profileIds() const { return m_profileIds; }
    int maxStepCount() const { return m_appInfoTask.maxStepCount(); }
    bool readLoadedProfile(IProfileParser& parser);
    // Cancels the running tasks; emits nothing.
    void cancel();

signals:
    void finished(int op, bool success, QVariant error);

private slots:
    void onAppInfoFinished(bool success, QVariant error);
    void onProfileLoadFinished(bool success, QVariant error);
    void onProfileUploadFinished(bool success, QVariant error);

private:
    App m_app = App::Unknown;
    ITaskManager& m_taskManager;
    IStandInfoGetter& m_standInfo;
    Stand::AppInfoLoader m_appInfoTask;
    Stand::ProfileLoader m_profileLoadTask;
    Stand::ProfileSetter m_profileUploadTask;
    QStringList m_profileIds;
};

} // namespace Ryn::Communication
