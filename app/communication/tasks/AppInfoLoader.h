#pragma once

#include "app/communication/tasks/IOTask.h"
#include "app/communication/tasks/ProfilesInfoLoader.h"

namespace Ryn::Communication::Stand {

// The ids of all profiles of a program and the program's maximum step count.
class AppInfoLoader : public IOTask
{
    Q_OBJECT
public:
    explicit AppInfoLoader(QObject* parent = nullptr);

    void setApp(App app) { m_app = app; }
    void setDevice(QObject* device);
    void start() override;
    void cancel() override;

    QStringList profileIds() const { return m_profilesLoader.profileIds(); }
    int maxStepCount() const { return m_maxStepRequest.reply().toInt(); }

private slots:
    void onProfilesLoaded(bool success, QVariant error);
    void onMaxStepCountFinished();

private:
    App m_app = App::Peak;
    ProfilesInfoLoader m_profilesLoader;
    GenericRequest m_maxStepRequest;
};

} // namespace Ryn::Communication::Stand
