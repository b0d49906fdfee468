#include "common/shell/context/SettingsWriteWatch.h"
#include "common/shell/messages/IMessageBoxesSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class RecordingSettingsMessages : public Common::IMessageBoxesSettings
{
public:
    void showSettingsNotSaved(const QString& filePath, const QString& reason) override
    {
        told.append(filePath + QStringLiteral(": ") + reason);
    }

    // "<path>: <reason>" of each box.
    QStringList told;
};

// Makes the folder or file at `path` one that may be read but not written;
// false when writes still succeed there (run as root).
bool madeReadOnly(const QString& path, bool folder)
{
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    if (!QFile::setPermissions(path, folder ? readOnly : QFileDevice::ReadOwner))
        return false;
    if (folder) {
        QFile probe(path + QStringLiteral("/probe"));
        const bool written = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return !written;
    }
    return !QFile(path).open(QIODevice::ReadWrite);
}

} // namespace

class TestSettingsWriteWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toldOncePerFileAndCause_data();
    void toldOncePerFileAndCause();
};

void TestSettingsWriteWatch::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Varnek"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
}

void TestSettingsWriteWatch::toldOncePerFileAndCause_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("writable") << "writable" << "";
    // A regular file where the settings folder belongs: no write gets
    // through, not even as root.
    QTest::newRow("folder under a regular file") << "under file" << "Not a directory";
    QTest::newRow("folder read-only, the file readable") << "read-only folder" << "Permission denied";
    QTest::newRow("file read-only in a writable folder") << "read-only file" << "Permission denied";
}

// A write that fails is told from the event loop with the file and its
// cause, once: the same failure of every later write says nothing new.
void TestSettingsWriteWatch::toldOncePerFileAndCause()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString root = dir.path();
    if (place == "under file") {
        root = dir.filePath(QStringLiteral("settings"));
        QFile blocker(root);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, root);
    const QString folder = root + QStringLiteral("/Varnek");
    const QString path = folder + QStringLiteral("/Varnek Morvane.conf");
    if (place != "under file") {
        QVERIFY(QDir().mkpath(folder));
        QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("Language"), QStringLiteral("en"));
    }
    if (place == "read-only folder" && !madeReadOnly(folder, true))
        QSKIP("A folder without write permission is written here (run as root).");
    if (place == "read-only file" && !madeReadOnly(path, false))
        QSKIP("A file without write permission is written here (run as root).");

    RecordingSettingsMessages messages;
    {
        Common::SettingsWriteWatch watch;
        // Before the program can show a box: kept until it can.
        QSettings settings;
        settings.setValue(QStringLiteral("Version"), QStringLiteral("1"));
        QCOMPARE(Common::SettingsWriteCheck::written(settings), reason.isEmpty());
        QCOMPARE(settings.fileName(), path);
        watch.tellUser(messages);
        // Two further writes, each through its own QSettings as the program's
        // writers do.
        for (const char* language : {"pl", "en"}) {
            QSettings later;
            later.setValue(QStringLiteral("Language"), QString::fromLatin1(language));
            QCOMPARE(Common::SettingsWriteCheck::written(later), reason.isEmpty());
        }
        QCoreApplication::processEvents();
    }

    if (reason.isEmpty()) {
        QCOMPARE(messages.told, QStringList());
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Language")).toString(),
                 QStringLiteral("en"));
    } else {
        QCOMPARE(messages.told, QStringList{QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason});
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_GUILESS_MAIN(TestSettingsWriteWatch)
#include "tst_settingswritewatch.moc"
