#include "common/shell/context/SettingsFileGuard.h"

#include "common/shell/messages/IMessageBoxesFileOperation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace Common {

namespace {

const QString kProbeName = QStringLiteral("settings-location-probe");

// The files that QSettings reads for the application in the user's scope:
// the application's own and the organisation's. A probe under a name that
// no program uses tells the folder and the ending as QSettings makes them,
// whatever QSettings::setPath or the environment chose.
QStringList userSettingsFiles(QSettings::Format format)
{
    const QFileInfo probe(QSettings(format, QSettings::UserScope, kProbeName, kProbeName).fileName());
    const QString folder = QFileInfo(probe.path()).path() + QLatin1Char('/');
    const QString ending = QLatin1Char('.') + probe.suffix();
    const QString organisation = QCoreApplication::organizationName();
    return {folder + organisation + QLatin1Char('/') + QCoreApplication::applicationName() + ending,
            folder + organisation + ending};
}

} // namespace

SettingsFileGuard::SettingsFileGuard()
{
    const QSettings::Format format = QSettings::defaultFormat();
    for (const QString& path : userSettingsFiles(format)) {
        const QFileInfo file(path);
        if (file.exists() && !file.isFile()) {
            m_refused = QDir::toNativeSeparators(path);
            break;
        }
    }
    if (m_refused.isEmpty())
        return;
    m_standIn = std::make_unique<QTemporaryDir>();
    // Without a temporary folder the temporary area is no place to write
    // either: the settings then stay the defaults.
    QSettings::setPath(format, QSettings::UserScope,
                       m_standIn->isValid() ? m_standIn->path() : QDir::tempPath());
}

SettingsFileGuard::~SettingsFileGuard() = default;

void SettingsFileGuard::tellUser(IMessageBoxesFileOperation& messages)
{
    if (m_refused.isEmpty() || m_told)
        return;
    m_told = true;
    messages.showSettingsNotUsable(m_refused);
}

} // namespace Common
