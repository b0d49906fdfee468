#include "app/measurement/stand/ProfileSavedSettings.h"

#include "common/communication/records/DeviceInfo.h"
#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QSettings>
#include <QStringList>

namespace Ryn::Stand {

namespace {

constexpr int kParts = 3;
constexpr int kDefaultProfile = 0;
constexpr int kDefaultInterval = 250;

int numberOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

ProfileSavedSettings::ProfileSavedSettings()
    : m_separator(QStringLiteral(";"))
    , m_group(QStringLiteral("Stand profiles"))
    , m_app(App::Manual)
    , m_profile(kDefaultProfile)
    , m_interval(kDefaultInterval)
    , m_defaultApp(App::Manual)
    , m_defaultProfile(kDefaultProfile)
    , m_defaultInterval(kDefaultInterval)
{
}

void ProfileSavedSettings::load(const QString& key)
{
    QSettings settings;
    settings.beginGroup(m_group);
    const QVariant stored = settings.value(key);
    settings.endGroup();
    if (!stored.isValid())
        return;
    const QStringList parts = stored.toString().split(m_separator);
    if (parts.size() != kParts)
        return;
    const App app = appFromJsonText(parts.at(0));
    m_app = isProfileApp(app) ? app : m_defaultApp;
    m_profile = numberOr(parts.at(1), m_defaultProfile);
    m_interval = numberOr(parts.at(2), m_defaultInterval);
}

void ProfileSavedSettings::save(const QString& key, App app, int profile, int interval)
{
    QSettings settings;
    settings.beginGroup(m_group);
    settings.setValue(key, QStringList{appToJsonText(app), QString::number(profile),
                                       QString::number(interval)}
                               .join(m_separator));
    settings.endGroup();
    Common::SettingsWriteCheck::written(settings);
}

QString ProfileSavedSettings::keyOf(const Common::Communication::DeviceInfo& device)
{
    return device.model + QLatin1Char(' ') + device.serialNumber;
}

} // namespace Ryn::Stand
