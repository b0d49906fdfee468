#include "common/data/files/LocationFilePathGetter.h"

#include "common/data/files/FileTypes.h"
#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace Common {

namespace {

const QString kGroup = QStringLiteral("SavedFilePaths");

// Where "C:/" does not exist (any system but Windows), the home folder
// stands in for it.
QString fallbackDirectory()
{
    const QString fallback = QString::fromLatin1(LocationFilePathGetter::kFallbackDirectory);
    return QDir(fallback).exists() ? fallback : QDir::homePath();
}

} // namespace

LocationFilePathGetter::LocationFilePathGetter(bool saveMode, const QString& key,
                                               unsigned int fileType, const QString& proposedName)
    : m_saveMode(saveMode)
    , m_key(key)
    , m_fileType(fileType)
    , m_proposedName(proposedName)
{
}

QString LocationFilePathGetter::getPath()
{
    const QString filter = FileTypes::filter(m_fileType);

    QFileDialog dialog;
    dialog.setDirectory(lastDirectory());
    dialog.setNameFilter(filter);
    dialog.setFileMode(m_saveMode ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(m_saveMode ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!m_proposedName.isEmpty())
        dialog.selectFile(m_proposedName);
    // A name typed without a suffix gets the filter's, so the file shows
    // under that filter when it is loaded again.
    if (m_saveMode)
        dialog.setDefaultSuffix(FileTypes::suffix(m_fileType));

    m_chosen.clear();
    if (dialog.exec() != QDialog::Accepted)
        return {};

    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return {};
    m_chosen = files.first();
    return m_chosen;
}

void LocationFilePathGetter::confirm()
{
    // A full or read-only folder, or one the file could not be read from, is
    // no place to start the next dialog in.
    if (!m_chosen.isEmpty())
        storeDirectory(QFileInfo(m_chosen).absolutePath());
}

QString LocationFilePathGetter::lastDirectory() const
{
    return lastDirectory(m_key);
}

void LocationFilePathGetter::storeDirectory(const QString& directory) const
{
    storeDirectory(m_key, directory);
}

QString LocationFilePathGetter::lastDirectory(const QString& key)
{
    if (key.isEmpty())
        return fallbackDirectory();

    QSettings settings;
    settings.beginGroup(kGroup);
    const QString fallback = key == QLatin1String(kResultsKey) ? QDir::homePath() : fallbackDirectory();
    const QString directory = settings.childKeys().contains(key) ? settings.value(key).toString() : fallback;
    settings.endGroup();
    return directory;
}

void LocationFilePathGetter::storeDirectory(const QString& key, const QString& directory)
{
    QSettings settings;
    settings.setValue(kGroup + QLatin1Char('/') + key, directory);
    SettingsWriteCheck::written(settings);
}

} // namespace Common
