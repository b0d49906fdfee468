/*
 * Checks what Common::SettingsFileGuard tells the user when the settings file is absent, readable
 * or unusable. Each data row points QSettings at a fresh temporary folder, prepares the file
 * there, lets the guard report twice into a recording fake and writes a setting while the guard is
 * alive. The recorded paths and reasons are compared after the guard is gone.
 */
#include "common/shell/context/SettingsFileGuard.h"
#include "tests/common/data/files/RecordingFileMessages.h"
#include "tests/support/UnusableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsFileGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toldWithItsCause_data();
    void toldWithItsCause();
};

void TestSettingsFileGuard::initTestCase()
{
    // QSettings builds its path from these two names, so they must match the Varnek/Varnek
    // Morvane.conf that the test assembles itself.
    QCoreApplication::setOrganizationName(QStringLiteral("Varnek"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
}

void TestSettingsFileGuard::toldWithItsCause_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // An empty reason means that no message is expected.
    QTest::newRow("none yet") << "" << "";
    QTest::newRow("readable") << "readable" << "";
    QTest::newRow("folder") << "folder" << "Is a directory";
    QTest::newRow("FIFO") << "fifo" << "Not a regular file";
    QTest::newRow("no permission") << "unreadable" << "Permission denied";
}

// A settings file the program cannot read is told once with its cause, and
// the user's file is neither read nor overwritten with the defaults.
void TestSettingsFileGuard::toldWithItsCause()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both formats are redirected, so a user-scope QSettings of either one resolves inside the
    // temporary folder.
    QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Varnek")));
    const QString path = dir.filePath(QStringLiteral("Varnek/Varnek Morvane.conf"));
    const QByteArray users = "[General]\nLanguage=pl\n";
    TestSupport::UnusableFile unusable;
    if (kind == "readable") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(users) == users.size());
    } else {
        const auto made = unusable.make(kind, path, users);
        QVERIFY(made != TestSupport::UnusableFile::Failed);
        if (made == TestSupport::UnusableFile::ReadableAnyway)
            QSKIP("Files without read permission are read here (run as root).");
    }

    RecordingFileMessages messages;
    {
        Common::SettingsFileGuard guard;
        guard.tellUser(messages);
        // The second call must add nothing: the lists compared below hold one entry each.
        guard.tellUser(messages);
        QSettings settings;
        // Written while the guard lives; in the unreadable case this value must not reach the
        // user's file.
        settings.setValue(QStringLiteral("Language"), QStringLiteral("en"));
        settings.sync();
    }

    if (reason.isEmpty()) {
        QVERIFY(messages.unusableSettings.isEmpty());
        return;
    }
    QCOMPARE(messages.unusableSettings, QStringList{QDir::toNativeSeparators(path)});
    QCOMPARE(messages.settingsReasons, QStringList{reason});
    if (kind == "unreadable") {
        QFile file(path);
        // The content can be compared only once read permission is given back.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), users);
    }
}

QTEST_GUILESS_MAIN(TestSettingsFileGuard)
#include "tst_settingsfileguard.moc"
