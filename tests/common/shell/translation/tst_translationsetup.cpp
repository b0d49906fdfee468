/*
 * Tests how the program picks its start language, switches it at run time and backs out of a
 * switch that fails. The tests share the application's installed translators and the stored
 * "Translation" setting. initTestCase() points the settings at a temporary folder, and init()
 * clears them and makes a new program folder before each test and each data row. Results are read
 * from outside, through translated texts, the stored setting and a recorder that notes what it saw
 * when told to retranslate. Two tests pass in their own file loader to make languages unavailable
 * or installation fail.
 */
#include "common/shell/messages/MessageBoxTrProvider.h"
#include "common/shell/translation/IRetranslatable.h"
#include "common/shell/translation/TranslationSetup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Records the provider's text at the moment it is told to retranslate, so a
// retranslation that runs before the new translators are in shows up.
class RecordingRetranslatable : public Common::IRetranslatable
{
public:
    // The text is looked up at the moment of the call, so the list shows both how often the switch
    // called and which language was active.
    void retranslate() override { seenTexts.append(provider.translate(Common::MessageBoxTrProvider::Yes)); }

    Common::MessageBoxTrProvider provider;
    QStringList seenTexts;
};

// Loads like a real file but refuses installation; if it stays installed it
// translates every text to a marker.
class RefusingTranslator : public QTranslator
{
public:
    // For an empty translator installTranslator() returns false, yet Qt 5 has already put it in
    // its list by then. The code that installs must therefore remove it again, or the marker below
    // shows up in the texts.
    bool isEmpty() const override { return true; }
    QString translate(const char*, const char*, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("LEFT INSTALLED");
    }
};

class LanguageChangeCounter : public QObject
{
public:
    // Counts language changes sent to the application object itself and returns false, so that the
    // events still reach their receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
    int count = 0;
};

// Uses a fresh provider for each call, so the answer depends only on the translators installed
// now. "Yes" is also the source text, so it cannot tell English from no catalogue at all.
QString yesText()
{
    return Common::MessageBoxTrProvider().translate(Common::MessageBoxTrProvider::Yes);
}

// Qt's own texts: a file dialog's label and a text field's context menu.
QStringList qtTexts()
{
    return {QCoreApplication::translate("QFileDialog", "Look in:"),
            QCoreApplication::translate("QLineEdit", "&Copy")};
}

// Tells three states apart: "Wyszukiwanie" in Polish, "Search" in English, and the bare key "Tab
// searching" when no catalogue is installed.
QString searchPageTitle()
{
    return QCoreApplication::translate("TabSearchingTrProvider", "Tab searching");
}

} // namespace

class TestTranslationSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void compiledInFilesLoadAndInstall_data();
    void compiledInFilesLoadAndInstall();
    void startLanguage_data();
    void startLanguage();
    void switchRetranslatesAfterInstalling();
    void unknownLanguageIsRefusedWithoutSideEffects();
    void failedInstallationKeepsPreviousLanguage();

private:
    void writeInstallFile(const QByteArray& content);

    // Lives as long as the test object, since the settings of all tests are stored in it.
    QTemporaryDir m_settingsDir;
    // Replaced by init(), which also deletes the previous folder with any install file in it.
    std::unique_ptr<QTemporaryDir> m_programDir;
};

void TestTranslationSetup::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // Has to come before the first QSettings object, because setPath() does not affect existing
    // ones. The names set below let a plain QSettings() find the same store in the tests and in
    // the code under test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Varnek"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
}

void TestTranslationSetup::init()
{
    // A completed setup stores its language, which would otherwise decide the start language of
    // the next row.
    QSettings().clear();
    m_programDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_programDir->isValid());
}

// Creates the install file in the current program folder. The file is closed on return, so the
// content is on disk before a setup reads it.
void TestTranslationSetup::writeInstallFile(const QByteArray& content)
{
    QFile file(m_programDir->filePath(QStringLiteral("InstallLang.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestTranslationSetup::compiledInFilesLoadAndInstall_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("application, Polish") << ":/i18n/polish.qm" << "MainWindowTrProvider"
                                         << "Go to base position" << "Przejdź do pozycji bazowej";
    QTest::newRow("application, English") << ":/i18n/english.qm" << "MainWindowTrProvider"
                                          << "Go to base position" << "Go to base position";
    QTest::newRow("shared library, Polish") << ":/i18n/commonlib_polish.qm"
                                            << "Common::MessageBoxTrProvider" << "Yes" << "Tak";
    QTest::newRow("shared library, English") << ":/i18n/commonlib_english.qm"
                                             << "Common::MessageBoxTrProvider" << "Yes" << "Yes";
}

void TestTranslationSetup::compiledInFilesLoadAndInstall()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    QTranslator translator;
    QVERIFY(translator.load(file, QString(), QString(), QString()));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The identity entries of the English files must really be there, not
    // an empty answer that falls back to the source.
    QCOMPARE(translator.translate(context.toUtf8(), source.toUtf8()), expected);
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

void TestTranslationSetup::startLanguage_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QByteArray>("installFile"); // empty: no file
    QTest::addColumn<int>("systemLanguage");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("expectedSetting");

    // An invalid QVariant means that no setting is stored, unlike the empty string in a later row,
    // which is stored.
    const QVariant none;
    // Stands for a system language without a catalogue. Where a row uses it and still expects
    // Polish, the choice came from the setting or the file.
    const int german = QLocale::German;
    // The three sources disagree on purpose. The order is setting, install file, system language,
    // then English as the last resort.
    QTest::newRow("setting wins over file and system")
        << QVariant("polish") << QByteArray("english\n") << int(QLocale::English)
        << int(QLocale::Polish) << "polish";
    QTest::newRow("setting english") << QVariant("english") << QByteArray() << german
                                     << int(QLocale::English) << "english";
    QTest::newRow("setting is case-sensitive, file decides")
        << QVariant("Polish") << QByteArray("english") << german << int(QLocale::English) << "english";
    QTest::newRow("empty setting, file decides")
        << QVariant("") << QByteArray("polish") << german << int(QLocale::Polish) << "polish";
    // Only the first line counts, and blanks and the carriage return around the word are dropped.
    QTest::newRow("file with blanks and CR LF") << none << QByteArray("   polish \r\nenglish\r\n")
                                                << german << int(QLocale::Polish) << "polish";
    // The length is given because the constructor would otherwise stop at the zero byte: 7 + 1 + 4
    // + 1 = 13 bytes.
    QTest::newRow("file read up to a zero byte")
        << none << QByteArray("english\0junk\n", 13) << german << int(QLocale::English) << "english";
    // The second line is not tried: "polish" stands there, yet the system's English is chosen.
    QTest::newRow("file with an empty first line falls to the system")
        << none << QByteArray("\npolish\n") << int(QLocale::English) << int(QLocale::English)
        << "english";
    QTest::newRow("file word is case-sensitive") << none << QByteArray("Polish") << int(QLocale::English)
                                                 << int(QLocale::English) << "english";
    QTest::newRow("no file, system Polish") << none << QByteArray() << int(QLocale::Polish)
                                            << int(QLocale::Polish) << "polish";
    // A language the program does not speak starts in English; the setting
    // is left for the user's choice.
    QTest::newRow("no file, system German: English, nothing written")
        << none << QByteArray() << german << int(QLocale::English) << QString();
    QTest::newRow("no file, C locale: English, nothing written")
        << none << QByteArray() << int(QLocale::C) << int(QLocale::English) << QString();
    QTest::newRow("unknown file word, system German: English")
        << none << QByteArray("deutsch") << german << int(QLocale::English) << QString();
    // The unusable setting is passed over and then overwritten with the language found.
    QTest::newRow("setting german, system Polish: Polish")
        << QVariant("german") << QByteArray() << int(QLocale::Polish) << int(QLocale::Polish)
        << "polish";
}

void TestTranslationSetup::startLanguage()
{
    QFETCH(QVariant, setting);
    QFETCH(QByteArray, installFile);
    QFETCH(int, systemLanguage);
    QFETCH(int, expected);
    QFETCH(QString, expectedSetting);

    if (setting.isValid())
        QSettings().setValue(QStringLiteral("Translation"), setting);
    if (!installFile.isEmpty())
        writeInstallFile(installFile);

    // Declared outside the block so that it outlives the setup, which is given a reference to it.
    RecordingRetranslatable retranslatable;
    {
        // The block ends the setup's life before the last two checks. The empty third member means
        // that no loader of the test's own is used.
        Common::TranslationSetup setup(retranslatable,
                                       {m_programDir->path(), QLocale::Language(systemLanguage), {}});
        setup.setup();
        QCOMPARE(int(setup.language()), expected);
        QCOMPARE(yesText(), expected == QLocale::Polish ? QStringLiteral("Tak") : QStringLiteral("Yes"));
        // A page key reads as a word only when a catalogue is installed.
        QCOMPARE(searchPageTitle(),
                 expected == QLocale::Polish ? QStringLiteral("Wyszukiwanie") : QStringLiteral("Search"));
        // Tests for null, not for empty: a null expectation means that the setting must not exist
        // at all.
        if (expectedSetting.isNull())
            QVERIFY(!QSettings().contains(QStringLiteral("Translation")));
        else
            QCOMPARE(QSettings().value(QStringLiteral("Translation")).toString(), expectedSetting);
    }
    // The destroyed setup took its translators with it.
    QCOMPARE(yesText(), QStringLiteral("Yes"));
    // The bare key proves that no catalogue is left, which "Yes" alone could not show.
    QCOMPARE(searchPageTitle(), QStringLiteral("Tab searching"));
}

void TestTranslationSetup::switchRetranslatesAfterInstalling()
{
    RecordingRetranslatable retranslatable;
    Common::TranslationSetup setup(retranslatable, {m_programDir->path(), QLocale::English, {}});
    setup.setup();
    QCOMPARE(setup.availableLanguages().size(), 2);

    LanguageChangeCounter counter;
    // Installed after setup(), so that only the events of the switch are counted.
    QCoreApplication::instance()->installEventFilter(&counter);
    QVERIFY(setup.setLanguage(QLocale::Polish));
    // No event loop runs here, so a language change still waiting in the queue is delivered before
    // the filter is removed.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
    QCoreApplication::instance()->removeEventFilter(&counter);

    QCOMPARE(setup.language(), QLocale::Polish);
    QCOMPARE(QSettings().value(QStringLiteral("Translation")).toString(), QStringLiteral("polish"));
    // The exact number depends on how many translators are exchanged, so only its presence is
    // checked.
    QVERIFY(counter.count > 0);
    // Registered objects ran once per switch and already saw the new language.
    QCOMPARE(retranslatable.seenTexts, QStringList({"Yes", "Tak"}));
    // Qt's own texts switch with the program's.
    QCOMPARE(qtTexts(), QStringList({"Szukaj w:", "S&kopiuj"}));

    // Choosing the current language again goes through the whole switch.
    QVERIFY(setup.setLanguage(QLocale::Polish));
    QCOMPARE(yesText(), QStringLiteral("Tak"));
    // The start and the two switches to Polish make three calls.
    QCOMPARE(retranslatable.seenTexts.size(), 3);

    QVERIFY(setup.setLanguage(QLocale::English));
    QCOMPARE(yesText(), QStringLiteral("Yes"));
    QCOMPARE(qtTexts(), QStringList({"Look in:", "&Copy"}));
    QCOMPARE(QSettings().value(QStringLiteral("Translation")).toString(), QStringLiteral("english"));
}

void TestTranslationSetup::unknownLanguageIsRefusedWithoutSideEffects()
{
    RecordingRetranslatable retranslatable;
    // Only the Polish files load: English is never registered.
    Common::TranslationSetup::TranslatorLoader polishOnly = [](const QString& file) -> QTranslator* {
        // A translator that loads is handed to the caller; one that doesn't is deleted here, and
        // null reports the failure.
        auto* translator = new QTranslator;
        if (file.contains(QLatin1String("polish")) && translator->load(file))
            return translator;
        delete translator;
        return nullptr;
    };
    Common::TranslationSetup setup(retranslatable, {m_programDir->path(), QLocale::Polish, polishOnly});
    setup.setup();
    QCOMPARE(setup.language(), QLocale::Polish);
    QCOMPARE(setup.availableLanguages(), QList<QLocale::Language>({QLocale::Polish}));
    // setup() has already retranslated, so the count is taken now and compared after the refusals.
    const int retranslations = retranslatable.seenTexts.size();

    // Covers a language whose files failed to load, one the program does not offer, and a value
    // that names no particular language.
    for (QLocale::Language refused : {QLocale::English, QLocale::German, QLocale::AnyLanguage}) {
        QVERIFY(!setup.setLanguage(refused));
        QCOMPARE(setup.language(), QLocale::Polish);
        QCOMPARE(yesText(), QStringLiteral("Tak"));
        QCOMPARE(QSettings().value(QStringLiteral("Translation")).toString(), QStringLiteral("polish"));
    }
    QCOMPARE(retranslatable.seenTexts.size(), retranslations);
}

void TestTranslationSetup::failedInstallationKeepsPreviousLanguage()
{
    RecordingRetranslatable retranslatable;
    // Only the shared library's English file is replaced. Since it still appears to load, English
    // is not turned down early and the switch fails at installation.
    Common::TranslationSetup::TranslatorLoader refuseEnglishLibrary =
        [](const QString& file) -> QTranslator* {
        if (file == QLatin1String(":/i18n/commonlib_english.qm"))
            return new RefusingTranslator;
        auto* translator = new QTranslator;
        if (translator->load(file))
            return translator;
        delete translator;
        return nullptr;
    };
    // Stored beforehand, so the last check on the setting shows that the failed switch did not
    // write "english" over it.
    QSettings().setValue(QStringLiteral("Translation"), QStringLiteral("polish"));
    Common::TranslationSetup setup(retranslatable,
                                   {m_programDir->path(), QLocale::Polish, refuseEnglishLibrary});
    setup.setup();
    QCOMPARE(setup.language(), QLocale::Polish);
    const int retranslations = retranslatable.seenTexts.size();

    QVERIFY(!setup.setLanguage(QLocale::English));

    QCOMPARE(setup.language(), QLocale::Polish);
    // Polish texts are back and the refused translator is not left behind.
    QCOMPARE(yesText(), QStringLiteral("Tak"));
    // Looks at the application's catalogue as well, since "Tak" above comes from the shared
    // library's.
    QCOMPARE(QCoreApplication::translate("MainWindowTrProvider", "Go to base position"),
             QStringLiteral("Przejdź do pozycji bazowej"));
    QCOMPARE(QSettings().value(QStringLiteral("Translation")).toString(), QStringLiteral("polish"));
    // A failed switch must not call the registered objects, as the visible language has not
    // changed.
    QCOMPARE(retranslatable.seenTexts.size(), retranslations);
}

QTEST_GUILESS_MAIN(TestTranslationSetup)
#include "tst_translationsetup.moc"
