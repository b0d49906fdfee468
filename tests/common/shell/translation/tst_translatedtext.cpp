/*
 * Checks how a text is read from a provider and an integer key, singly and as a list. A data table
 * combines provider, key and post-processor, and a failed lookup must give an empty string. The
 * list test keeps one list object while a Polish translator comes and goes, so a cached text would
 * show up as a stale word.
 */
#include "common/shell/messages/MessageBoxTrProvider.h"
#include "common/shell/translation/TranslatedText.h"
#include "common/shell/translation/TranslationListGetter.h"

#include <QTranslator>
#include <QtTest>

using Common::MessageBoxTrProvider;
using Common::TranslatedText;

class TestTranslatedText : public QObject
{
    Q_OBJECT

private slots:
    void textOfProviderKeyAndPostProcessor_data();
    void textOfProviderKeyAndPostProcessor();
    void listReadsEveryEntryAnew();
};

void TestTranslatedText::textOfProviderKeyAndPostProcessor_data()
{
    QTest::addColumn<bool>("withProvider");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("withPostProcessor");
    QTest::addColumn<QString>("expected");

    QTest::newRow("provider text") << true << int(MessageBoxTrProvider::No) << false << "No";
    QTest::newRow("post-processed") << true << int(MessageBoxTrProvider::No) << true << "[No]";
    // The row needs a key without a text, so a new text added right after SettingsNotSaved would
    // break it.
    QTest::newRow("key outside the table")
        << true << int(MessageBoxTrProvider::SettingsNotSaved) + 1 << false << "";
    QTest::newRow("negative key") << true << -1 << false << "";
    QTest::newRow("no provider") << false << 0 << false << "";
    // The result is empty rather than "[]": without a provider there is nothing for the
    // post-processor to wrap.
    QTest::newRow("no provider, post-processor set") << false << 0 << true << "";
}

void TestTranslatedText::textOfProviderKeyAndPostProcessor()
{
    QFETCH(bool, withProvider);
    QFETCH(int, key);
    QFETCH(bool, withPostProcessor);
    QFETCH(QString, expected);

    MessageBoxTrProvider provider;
    // Stays default-constructed unless the row asks for brackets, which covers the case of no
    // post-processor.
    TranslatedText::PostProcessor brackets;
    if (withPostProcessor)
        brackets = [](const QString& text) { return QLatin1Char('[') + text + QLatin1Char(']'); };
    const TranslatedText text(withProvider ? &provider : nullptr, key, brackets);
    QCOMPARE(text.text(), expected);
    QCOMPARE(TranslatedText().text(), QString());
}

void TestTranslatedText::listReadsEveryEntryAnew()
{
    MessageBoxTrProvider provider;
    const TranslationListGetter list(QVector<int>{MessageBoxTrProvider::Yes, MessageBoxTrProvider::No},
                                     &provider);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.texts(), QStringList({"Yes", "No"}));
    // With two entries the valid indexes are 0 and 1, so -1 and 2 lie just outside on either side.
    QCOMPARE(list.text(-1), QString());
    QCOMPARE(list.text(2), QString());

    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    // The list was built before the translator was installed, so these words can only come from a
    // new lookup.
    QCOMPARE(list.texts(), QStringList({"Tak", "Nie"}));
    QCOMPARE(list.text(1), QStringLiteral("Nie"));
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(list.text(0), QStringLiteral("Yes"));
}

QTEST_GUILESS_MAIN(TestTranslatedText)
#include "tst_translatedtext.moc"
