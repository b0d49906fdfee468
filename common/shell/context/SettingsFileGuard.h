#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

namespace Common {

class IMessageBoxesFileOperation;

// Looks at the user's settings files, the program's and Qt's own, before any
// QSettings reads them. One that exists but is no regular file, or cannot be
// read, is left alone: QSettings would block in reading a FIFO for ever, a
// folder holds no settings, and a file it cannot read it would overwrite
// with the defaults. The settings then start from their defaults in a private
// temporary folder, which goes when the program ends.
class SettingsFileGuard
{
public:
    // After the application's organisation and name are set, before the
    // first QSettings of the default format is made.
    SettingsFileGuard();
    ~SettingsFileGuard();
    SettingsFileGuard(const SettingsFileGuard&) = delete;
    SettingsFileGuard& operator=(const SettingsFileGuard&) = delete;

    // The settings file that could not be used; empty when it could.
    QString refusedPath() const { return m_refused; }
    // Says so to the user, once; nothing when the file could be used.
    void tellUser(IMessageBoxesFileOperation& messages);

private:
    QString m_refused;
    // The system's text when the file could not be opened; empty when it is
    // no regular file.
    QString m_openFailure;
    std::unique_ptr<QTemporaryDir> m_standIn;
    bool m_told = false;
};

} // namespace Common
