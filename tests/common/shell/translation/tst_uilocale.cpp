#include "common/shell/translation/UiLocale.h"
#include "tests/support/InstalledLanguage.h"

#include <QDoubleSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class TestUiLocale : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void numbersInTheProgramsLanguage_data();
    void numbersInTheProgramsLanguage();
    void numberFieldsFollowTheLanguage();
};

void TestUiLocale::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestUiLocale::numbersInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // 2.3 to 2 decimals, 26.8361 to 6 digits, 1234.5, 1e-300

    QTest::newRow("English") << "en" << QStringList{"2.30", "26.8361", "1234.5", "1e-300"};
    // No group separator: a Polish "1 234,5" would read as two numbers.
    QTest::newRow("Polish") << "pl" << QStringList{"2,30", "26,8361", "1234,5", "1e-300"};
}

void TestUiLocale::numbersInTheProgramsLanguage()
{
    QFETCH(QString, language);
    const InstalledLanguage installed(language);
    QVERIFY(installed.loaded());
    const QStringList texts{Common::uiNumber(2.3, 'f', 2), Common::uiNumber(26.8361),
                            Common::uiNumber(1234.5), Common::uiNumber(1e-300)};
    QTEST(texts, "texts");
}

// Qt's own number fields, on a page already shown and on one made later,
// read as the rest of the page.
void TestUiLocale::numberFieldsFollowTheLanguage()
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* shown = new QDoubleSpinBox;
    shown->setValue(2.5);
    layout->addWidget(shown);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    {
        const InstalledLanguage polish(QStringLiteral("pl"));
        QVERIFY(polish.loaded());
        Common::applyUiLocale();
        QCOMPARE(shown->text(), QStringLiteral("2,50"));
        const std::unique_ptr<QDoubleSpinBox> later(new QDoubleSpinBox);
        later->setMaximum(10000.0);
        later->setValue(1234.5);
        QCOMPARE(later->text(), QStringLiteral("1234,50"));
        // What the user types reads in the same language.
        shown->selectAll();
        QTest::keyClicks(shown, QStringLiteral("3,75"));
        QCOMPARE(shown->value(), 3.75);
    }
    Common::applyUiLocale();
    QCOMPARE(shown->text(), QStringLiteral("3.75"));
}

QTEST_MAIN(TestUiLocale)
#include "tst_uilocale.moc"
