#pragma once

#include <QSettings>
#include <QString>

#include <functional>

namespace Common {

// The user's settings are written from many places, each through a QSettings
// of its own, and QSettings keeps a failed write to itself: the setting is
// simply gone at the next start. Every writer therefore ends with written(),
// which writes the settings out at once and hands a failure to the one check
// the program keeps, which tells the user.
class SettingsWriteCheck
{
public:
    // The settings file and what QSettings says of it (AccessError,
    // FormatError). Called on the writer's thread.
    using Failure = std::function<void(const QString& fileName, QSettings::Status status)>;

    // Failures go to failure for as long as this lives.
    explicit SettingsWriteCheck(Failure failure);
    ~SettingsWriteCheck();
    SettingsWriteCheck(const SettingsWriteCheck&) = delete;
    SettingsWriteCheck& operator=(const SettingsWriteCheck&) = delete;

    // Writes out what settings holds; false when it could not be written,
    // which the living check (if any) is told.
    static bool written(QSettings& settings);

private:
    Failure m_failure;
};

} // namespace Common
