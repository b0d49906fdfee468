#include "common/shell/context/SettingsFileGuard.h"

#include "common/data/files/regular/RegularFile.h"
#include "common/data/files/regular/SystemErrorText.h"
#include "common/shell/messages/IMessageBoxesFileOperation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace Common {

namespace {

const QString kProbeName = QStringLiteral("settings-location-probe");

// Where QSettings keeps the user's settings of an organisation and an
// application in a format. A probe under a name that no program uses tells
// the folder and the ending as QSettings makes them, whatever
// QSettings::setPath or the environment chose.
QString userSettingsFile(QSettings::Format format, const QString& organisation,
                         const QString& application = QString())
{
    const QFileInfo probe(QSettings(format, QSettings::UserScope, kProbeName, kProbeName).fileName());
    const QString folder = QFileInfo(probe.path()).path() + QLatin1Char('/');
    const QString ending = QLatin1Char('.') + probe.suffix();
    return application.isEmpty() ? folder + organisation + ending
                                 : folder + organisation + QLatin1Char('/') + application + ending;
}

// The files that QSettings reads in the user's scope: the application's own,
// the organisation's, and Qt's own, whose file dialogs keep their history in
// it.
QStringList userSettingsFiles(QSettings::Format format)
{
    const QString organisation = QCoreApplication::organizationName();
    return {userSettingsFile(format, organisation, QCoreApplication::applicationName()),
            userSettingsFile(format, organisation),
            userSettingsFile(QSettings::NativeFormat, QStringLiteral("QtProject"))};
}

} // namespace

SettingsFileGuard::SettingsFileGuard()
{
    const QSettings::Format format = QSettings::defaultFormat();
    for (const QString& path : userSettingsFiles(format)) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        if (!info.isFile()) {
            m_refused = path;
            break;
        }
        // One the program may not read (no permission) would be neither read
        // nor, by QSettings, written: the user's settings would be lost
        // without a word.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_refused = path;
            m_openFailure = file.errorString();
            break;
        }
    }
    if (m_refused.isEmpty())
        return;
    m_standIn = std::make_unique<QTemporaryDir>();
    // Without a temporary folder the settings go below the program's own
    // file, where no folder can be: nothing is read there and nothing
    // written, so they are the defaults and live only in memory.
    const QString folder = m_standIn->isValid()
        ? m_standIn->path()
        : QCoreApplication::applicationFilePath() + QStringLiteral("/settings");
    QSettings::setPath(format, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

SettingsFileGuard::~SettingsFileGuard() = default;

void SettingsFileGuard::tellUser(IMessageBoxesFileOperation& messages)
{
    if (m_refused.isEmpty() || m_told)
        return;
    m_told = true;
    // Worded now, in the language the program speaks by then.
    const QString reason = m_openFailure.isEmpty() ? notRegularFileReason(m_refused)
                                                   : translatedSystemError(m_openFailure);
    messages.showSettingsNotUsable(QDir::toNativeSeparators(m_refused), reason);
}

} // namespace Common
