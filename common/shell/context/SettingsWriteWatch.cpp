/*
 * Collects settings writes that failed and shows them as messages. The write check hands a failure
 * to failed(), which stores it under the mutex and queues tellPending() on this object's thread;
 * that call words the cause at the moment of telling. Until tellUser() supplies the message boxes,
 * failures stay stored.
 */
#include "common/shell/context/SettingsWriteWatch.h"

#include "common/data/files/regular/SystemErrorText.h"
#include "common/shell/messages/IMessageBoxesSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <cerrno>

namespace Common {

SettingsWriteWatch::SettingsWriteWatch(QObject* parent)
    : QObject(parent)
    , m_check([this](const QString& fileName, QSettings::Status status) { failed(fileName, status); })
{
}

void SettingsWriteWatch::failed(const QString& fileName, QSettings::Status status)
{
    {
        QMutexLocker lock(&m_mutex);
        m_pending.append({fileName, status});
    }
    QMetaObject::invokeMethod(this, &SettingsWriteWatch::tellPending, Qt::QueuedConnection);
}

void SettingsWriteWatch::tellUser(IMessageBoxesSettings& messages)
{
    m_messages = &messages;
    tellPending();
}

void SettingsWriteWatch::tellPending()
{
    // Leaves before the list is emptied, so early failures survive until tellUser() makes this
    // call again.
    if (!m_messages)
        return;
    QVector<Failure> pending;
    {
        // Taking the list whole frees the mutex before a box opens, so a write failing meanwhile
        // can still be stored.
        QMutexLocker lock(&m_mutex);
        pending.swap(m_pending);
    }
    for (const Failure& failure : pending) {
        // Keyed apart from the worded cause, which changes with the language.
        const QString key = failure.fileName + QChar(0) + QString::number(failure.status);
        if (m_told.contains(key))
            continue;
        // Marked before the box opens, so a nested call for the same failure finds it told.
        m_told.insert(key);
        m_messages->showSettingsNotSaved(QDir::toNativeSeparators(failure.fileName),
                                         reason(failure.fileName, failure.status));
    }
}

QString SettingsWriteWatch::reason(const QString& fileName, QSettings::Status status)
{
    if (status == QSettings::FormatError)
        return tr("The file is not in the format of settings.");
    const QFileInfo file(fileName);
    if (file.exists()) {
        QFile open(fileName);
        if (!open.open(QIODevice::ReadWrite))
            return translatedSystemError(open.errorString());
    }
    // QSettings makes the folders it misses and writes a new file beside the
    // old one: the nearest folder that exists says why it could not.
    QString folder = file.absolutePath();
    // With only /a existing, /a/b/c climbs to /a; the root is its own parent, which ends the loop.
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    if (!QFileInfo(folder).isDir())
        return systemErrorText(ENOTDIR);
    // Really creates a file to test the folder; it is removed on return.
    QTemporaryFile beside(folder + QStringLiteral("/XXXXXX"));
    if (!beside.open())
        return translatedSystemError(beside.errorString());
    return tr("The file could not be written.");
}

} // namespace Common

#include "moc_SettingsWriteWatch.cpp"
