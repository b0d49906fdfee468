/*
 * Holds the compiled translation files against the .ts sources they come from. The first test
 * loads the Polish and English files from the resources and looks up the messages of each .ts file
 * in the matching folder. The second runs a small Polish catalogue through the CMake script that
 * makes an English one, compiles the result with lrelease and expects the source texts back. Both
 * read .ts files with readTsCatalogue() and ask the translator itself, not the application,
 * because the application would answer a missing message with its source text.
 */
#include "tests/support/TsCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

using TestSupport::TsMessage;

// Looks a message up by context, source and comment, with an empty comment passed as null. The
// UTF-8 temporaries live until the call returns, so the raw pointers stay valid. An n of -1 means
// no plural form is wanted. QTranslator leaves a %n in the text as it is, so plural results can be
// compared with the source directly.
QString translate(const QTranslator& translator, const TsMessage& message, int n = -1)
{
    return translator.translate(message.context.toUtf8().constData(),
                                message.source.toUtf8().constData(),
                                message.comment.isEmpty() ? nullptr : message.comment.toUtf8().constData(),
                                n);
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void compiledCataloguesHoldEveryMessage_data();
    void compiledCataloguesHoldEveryMessage();
    void englishCatalogueIsIdentityForEveryMessageKind();
};

void TestTranslationCatalogues::compiledCataloguesHoldEveryMessage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("polishFile");
    QTest::addColumn<QString>("englishFile");

    // The folder below resources/i18n and the two compiled files of a row must belong together.
    QTest::newRow("shared library") << "commonlib" << ":/i18n/commonlib_polish.qm"
                                    << ":/i18n/commonlib_english.qm";
    QTest::newRow("application") << "app" << ":/i18n/polish.qm" << ":/i18n/english.qm";
}

void TestTranslationCatalogues::compiledCataloguesHoldEveryMessage()
{
    QFETCH(QString, folder);
    QFETCH(QString, polishFile);
    QFETCH(QString, englishFile);

    QTranslator polish;
    QTranslator english;
    QVERIFY(polish.load(polishFile));
    QVERIFY(english.load(englishFile));

    const QDir sources(QStringLiteral(MORVANE_TESTS_DIR "/../resources/i18n/") + folder);
    const QStringList files = sources.entryList({QStringLiteral("*.ts")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        QString error;
        const QList<TsMessage> messages = TestSupport::readTsCatalogue(sources.filePath(name), &error);
        QVERIFY2(error.isEmpty(), qPrintable(name + QLatin1String(": ") + error));
        for (const TsMessage& message : messages) {
            const QString where = name + QLatin1String(": ") + message.context + QLatin1String(" / ")
                                  + message.source;
            // Plural messages are checked in English only, with n = 1 picking the singular form.
            if (message.numerus) {
                QCOMPARE(translate(english, message, 1), message.source);
                continue;
            }
            // A message may carry its own English wording; the source text is expected only when
            // that is empty.
            const QString englishText = message.english.isEmpty() ? message.source : message.english;
            QVERIFY2(translate(english, message) == englishText, qPrintable(where));
            // Unfinished or empty Polish entries are passed over here. value(0) gives an empty
            // string for an empty list, so no size check is needed.
            if (message.finished && !message.translations.value(0).isEmpty())
                QVERIFY2(translate(polish, message) == message.translations.value(0),
                         qPrintable(where + QLatin1String(" -> ") + translate(polish, message)));
        }
    }
}

void TestTranslationCatalogues::englishCatalogueIsIdentityForEveryMessageKind()
{
    // Disambiguated and commented messages, plural forms, an empty
    // unfinished translation and texts with markup, backslashes and ';'.
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    const QString lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    if (cmake.isEmpty() || lrelease.isEmpty())
        QSKIP("the build tools are not on the PATH");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString englishTs = dir.filePath(QStringLiteral("english.ts"));
    const QString englishQm = dir.filePath(QStringLiteral("english.qm"));

    QProcess process;
    // CMake takes -D definitions into account only when they come before -P.
    process.start(cmake, {QStringLiteral("-DIN=" MORVANE_TESTS_DIR "/common/shell/translation/data/tricky_polish.ts"),
                          QStringLiteral("-DOUT=") + englishTs,
                          QStringLiteral("-P"), QStringLiteral(MORVANE_TESTS_DIR "/../cmake/EnglishTs.cmake")});
    // waitForFinished() also returns false when the program could not start, so the exit code
    // below belongs to a real run.
    QVERIFY(process.waitForFinished(TestSupport::scaledMs(30000)));
    QCOMPARE(process.exitCode(), 0);
    process.start(lrelease, {QStringLiteral("-silent"), englishTs, QStringLiteral("-qm"), englishQm});
    QVERIFY(process.waitForFinished(TestSupport::scaledMs(30000)));
    QCOMPARE(process.exitCode(), 0);

    QString error;
    const QList<TsMessage> messages = TestSupport::readTsCatalogue(englishTs, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Tied to the number of messages in tricky_polish.ts; it also keeps the loop below from
    // passing on an empty list.
    QCOMPARE(messages.size(), 6);
    QTranslator english;
    QVERIFY(english.load(englishQm));
    for (const TsMessage& message : messages) {
        QVERIFY(message.finished);
        for (const QString& translation : message.translations)
            QCOMPARE(translation, message.source);
        if (message.numerus) {
            // English has two plural forms. A count of 5 selects the second, which must equal the
            // source just as the first does.
            QCOMPARE(message.translations.size(), 2);
            QCOMPARE(translate(english, message, 5), message.source);
        } else {
            QCOMPARE(translate(english, message), message.source);
        }
    }
}

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_translationcatalogues.moc"
