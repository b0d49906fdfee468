/*
 * Checks how the app, profile and interval last chosen for a stand are kept in QSettings, as one
 * "app;profile;interval" string under "Stand profiles/" plus the stand's key. load() fills the
 * object's fields from that string, while save() writes only its arguments. The settings are
 * isolated in a temporary directory before the first test runs.
 */
#include "app/measurement/stand/ProfileSavedSettings.h"
#include "common/communication/records/DeviceInfo.h"
#include "tests/common/data/files/IsolatedSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestProfileSavedSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsStoredChoice_data();
    void loadsStoredChoice();
    void savesUnderTheStandsKey();

private:
    // A member, so the directory lasts until the test object is destroyed and serves all the
    // tests.
    QTemporaryDir m_dir;
};

void TestProfileSavedSettings::initTestCase()
{
    // If this fails, Qt Test runs none of the test functions.
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestProfileSavedSettings::loadsStoredChoice_data()
{
    QTest::addColumn<QVariant>("stored");  // invalid: no key
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("interval");

    // The fields start from Cycle, 7, 900 (loaded before).
    QTest::newRow("three parts") << QVariant("Step;3;100") << int(App::Step) << 3 << 100;
    QTest::newRow("manual gives the default app") << QVariant("Manual;3;100") << int(App::Manual) << 3 << 100;
    QTest::newRow("unknown gives the default app") << QVariant("Unknown;1;5") << int(App::Manual) << 1 << 5;
    // Each part falls back on its own: Peak is kept while the numbers become 0 and 250.
    QTest::newRow("numbers that are none") << QVariant("Peak;x;y") << int(App::Peak) << 0 << 250;
    // Two separators still make three parts, so the string is accepted and each part takes its
    // default.
    QTest::newRow("empty parts") << QVariant(";;") << int(App::Manual) << 0 << 250;
    // A wrong number of parts rejects the whole string, even the valid Step.
    QTest::newRow("two parts change nothing") << QVariant("Step;3") << int(App::Cycle) << 7 << 900;
    QTest::newRow("four parts change nothing") << QVariant("Step;3;100;1") << int(App::Cycle) << 7 << 900;
    QTest::newRow("missing key changes nothing") << QVariant() << int(App::Cycle) << 7 << 900;
}

void TestProfileSavedSettings::loadsStoredChoice()
{
    QFETCH(QVariant, stored);
    QFETCH(int, app);
    QFETCH(int, profile);
    QFETCH(int, interval);

    Ryn::Stand::ProfileSavedSettings saved;
    QCOMPARE(saved.app(), App::Manual);
    QCOMPARE(saved.profile(), 0);
    QCOMPARE(saved.interval(), 250);
    // Puts values other than the defaults in the fields, so "changes nothing" can be told from
    // "reset to defaults".
    saved.save("before", App::Cycle, 7, 900);
    saved.load("before");

    QSettings settings;
    // An earlier row may have left the key behind, and the missing key row needs it gone.
    settings.remove("Stand profiles/stand");
    if (stored.isValid())
        settings.setValue("Stand profiles/stand", stored);
    settings.sync();
    saved.load("stand");
    QCOMPARE(int(saved.app()), app);
    QCOMPARE(saved.profile(), profile);
    QCOMPARE(saved.interval(), interval);
}

void TestProfileSavedSettings::savesUnderTheStandsKey()
{
    Common::Communication::DeviceInfo stand;
    stand.model = "X";
    stand.serialNumber = "42";
    const QString key = Ryn::Stand::ProfileSavedSettings::keyOf(stand);
    QCOMPARE(key, QStringLiteral("X 42"));

    Ryn::Stand::ProfileSavedSettings saved;
    saved.save(key, App::Cycle, 2, 500);
    QCOMPARE(saved.app(), App::Manual);  // saving leaves the fields alone
    // Pins the stored text itself, which a round trip through save() and load() alone would not.
    QCOMPARE(QSettings().value("Stand profiles/X 42").toString(), QStringLiteral("Cycle;2;500"));
    saved.load(key);
    QCOMPARE(saved.app(), App::Cycle);
    QCOMPARE(saved.profile(), 2);
    QCOMPARE(saved.interval(), 500);
}

QTEST_GUILESS_MAIN(TestProfileSavedSettings)
#include "tst_profilesavedsettings.moc"
