/*
 * Checks the texts that four translation providers give for integer keys, in source form and
 * through the Polish and English catalogues. provider() turns the name in a data row into a
 * provider object, and texts() asks that one object three times: with no catalogue installed, then
 * inside a scope for each Catalogue. Translators are shared by the whole application, so each
 * scope has to end before the next catalogue goes in. The two remaining tests pin the class names
 * used as translation contexts and sample Polish texts from elsewhere in the application.
 */
#include "app/measurement/results/MorvaneDataErrorDescriptor.h"
#include "app/measurement/results/UnitLabels.h"
#include "app/measurement/texts/TabAppConfigTrProvider.h"
#include "app/measurement/texts/TabConfigTranslationProvider.h"
#include "app/measurement/texts/TabForcemeterTrProvider.h"
#include "app/measurement/texts/TabViewTrPovider.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<ITranslationProvider> provider(const QString& name)
{
    if (name == QLatin1String("view"))
        return std::make_unique<Ryn::TabViewTrPovider>(nullptr);
    if (name == QLatin1String("gauge"))
        return std::make_unique<TabForcemeterTrProvider>(nullptr);
    if (name == QLatin1String("config"))
        return std::make_unique<TabConfigTranslationProvider>(nullptr);
    return std::make_unique<Ryn::TabAppConfigTrProvider>();
}

// Installs a compiled-in catalogue for the life of the object.
class Catalogue
{
public:
    // m_translator is declared before m_loaded and so exists by the time load() runs in the
    // initialiser. The translator is installed even when loading fails, which is why the tests
    // check loaded() right after construction.
    explicit Catalogue(const QString& path) : m_loaded(m_translator.load(path))
    {
        QCoreApplication::installTranslator(&m_translator);
    }
    ~Catalogue() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded;
};

} // namespace

class TestTabTrProviders : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void contextsAreTheClassNames();
    void polishOfTheRunTexts();
};

void TestTabTrProviders::texts_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");

    // A text's place in its list is its key: key 2 of "view" is "Emergency Stop", in Polish
    // "Zatrzymanie awaryjne". Both lists of a table must have the same length, since
    // polish.at(key) is read for each source index.
    const QList<std::tuple<QString, QStringList, QStringList>> tables{
        {"view",
         {"Start", "Stop", "Emergency Stop", "Measurement settings", "Reset", "Generate PDF raport",
          "Save data to file", "Load data from file", "Clear data", "Tab Stand Stats"},
         {"Start", "Stop", "Zatrzymanie awaryjne", "Ustawienia pomiaru", "Reset", "Wygeneruj raport PDF",
          "Zapisz dane do pliku", "Załaduj dane z pliku", "Wyczyść dane", "Statyw"}},
        {"gauge",
         {"Start", "Stop", "", "Generate PDF raport", "Save data to file", "Load data from file",
          "Clear data", "Tab force gauge"},
         {"Start", "Stop", "", "Wygeneruj raport PDF", "Zapisz dane do pliku", "Załaduj dane z pliku",
          "Wyczyść dane", "Siłomierz"}},
        {"config",
         {"Save workspace to file", "Load workspace from file", "Tab Stand Config"},
         {"Zapisz obszar roboczy do pliku", "Załaduj obszar roboczy z pliku", "Konfiguracja statywu"}},
        {"app", {"Application Configuration"}, {"Konfiguracja"}},
    };
    const QHash<QString, QString> english{{"Tab Stand Stats", "Stand"},
                                          {"Tab force gauge", "Force gauge"},
                                          {"Tab Stand Config", "Stand configuration"}};
    for (const auto& [name, sources, polish] : tables) {
        for (int key = 0; key < sources.size(); ++key)
            QTest::addRow("%s %d", qPrintable(name), key)
                << name << key << sources.at(key) << polish.at(key)
                << english.value(sources.at(key), sources.at(key));
        // One key past the end and -1 are expected to give an empty text, with and without a
        // catalogue; for "config" those keys are 3 and -1.
        QTest::addRow("%s past the table", qPrintable(name)) << name << int(sources.size()) << "" << "" << "";
        QTest::addRow("%s negative", qPrintable(name)) << name << -1 << "" << "" << "";
    }
}

void TestTabTrProviders::texts()
{
    QFETCH(QString, provider);
    QFETCH(int, key);
    QFETCH(QString, source);
    QFETCH(QString, polish);
    QFETCH(QString, english);

    // The leading :: is needed because QFETCH has just declared a local string named provider,
    // which hides the function.
    const auto texts = ::provider(provider);
    QCOMPARE(texts->translate(key), source);
    {
        // The closing brace destroys the catalogue and uninstalls it, so the English lookup below
        // can't be answered by the Polish one.
        Catalogue catalogue(QStringLiteral(":/i18n/polish.qm"));
        QVERIFY(catalogue.loaded());
        QCOMPARE(texts->translate(key), polish);
    }
    {
        Catalogue catalogue(QStringLiteral(":/i18n/english.qm"));
        QVERIFY(catalogue.loaded());
        QCOMPARE(texts->translate(key), english);
    }
}

void TestTabTrProviders::contextsAreTheClassNames()
{
    // tr() uses the class name, namespace included, as its context, so renaming or moving one of
    // these classes would lose its translations until the catalogues follow.
    QCOMPARE(QString(Ryn::TabViewTrPovider(nullptr).metaObject()->className()),
             QStringLiteral("Ryn::TabViewTrPovider"));
    QCOMPARE(QString(TabForcemeterTrProvider(nullptr).metaObject()->className()),
             QStringLiteral("TabForcemeterTrProvider"));
    QCOMPARE(QString(TabConfigTranslationProvider(nullptr).metaObject()->className()),
             QStringLiteral("TabConfigTranslationProvider"));
    QCOMPARE(QString(Ryn::TabAppConfigTrProvider().metaObject()->className()),
             QStringLiteral("Ryn::TabAppConfigTrProvider"));
}

void TestTabTrProviders::polishOfTheRunTexts()
{
    Catalogue catalogue(QStringLiteral(":/i18n/polish.qm"));
    QVERIFY(catalogue.loaded());
    QCOMPARE(Ryn::forceLabel(UnitSystem::Metric), QStringLiteral("Siła [N]"));
    QCOMPARE(Ryn::positionLabel(UnitSystem::Metric), QStringLiteral("Pozycja [mm]"));
    QCOMPARE(Ryn::distanceLabel(UnitSystem::Imperial), QStringLiteral("Dystans [in]"));
    QCOMPARE(Ryn::timeLabel(), QStringLiteral("Czas"));
    QCOMPARE(MorvaneDataErrorDescriptor::unsupportedUnits("kN"),
             QStringLiteral("Nieobsługiwane jednostki w nagłówku pliku: kN"));
    // Only the loss of the English opening is checked here, not the Polish wording.
    QVERIFY(!MorvaneDataErrorDescriptor::invalidFieldsCount(4, 3).startsWith("Invalid"));
    QCOMPARE(QCoreApplication::translate("AppControls", "Interval: "), QStringLiteral("Interwał: "));
    QCOMPARE(QCoreApplication::translate("Ryn::ProfileBoxNamesHandler", "Profile "),
             QStringLiteral("Profil "));
    QVERIFY(!QCoreApplication::translate("Ryn::Stand::ResultRecalculatorTrProvider",
                                         "Arrived result has distance value smaller than initial captured.")
                 .startsWith("Arrived"));
}

QTEST_GUILESS_MAIN(TestTabTrProviders)
#include "tst_tabtrproviders.moc"
