#pragma once

#include "app/measurement/stand/IProfileSavedSettings.h"

namespace Common::Communication {
struct DeviceInfo;
}

namespace Ryn::Stand {

// Keeps the choice in the settings group "Stand profiles", one key per stand
// ("<model> <serial number>"), as "<program>;<profile>;<interval>". The
// fields keep the choice loaded last.
class ProfileSavedSettings : public IProfileSavedSettings
{
public:
    ProfileSavedSettings();

    // Sets the fields only from a value of exactly three parts.
    void load(const QString& key) override;
    void save(const QString& key, App app, int profile, int interval) override;
    int profile() const override { return m_profile; }
    int interval() const override { return m_interval; }
    App app() const override { return m_app; }

    // The key of a connected stand: its model text, a blank, its serial number.
    static QString keyOf(const Common::Communication::DeviceInfo& device);

private:
    QString m_separator;
    QString m_group;
    App m_app;
    int m_profile;
    int m_interval;
    App m_defaultApp;
    int m_defaultProfile;
    int m_defaultInterval;
};

} // namespace Ryn::Stand
