/*
 * Sets the decimal and column separator choices through a ModelController and checks what follows
 * from them: the separators in CsvSettings, the warning label and the names kept in QSettings. A
 * test builds a Section, changes or loads the choices by index, and reads the results from the
 * same Section. Value 0 of the wrapper is the decimal choice and value 1 the column choice. The
 * settings are redirected once for the whole run and emptied before each test, so no stored choice
 * carries over.
 */
#include "common/data/csv/CsvSettings.h"
#include "common/data/csv/appmodel/AppModelCommonTrProvider.h"
#include "common/data/csv/appmodel/CsvSettingsChoices.h"
#include "common/data/csv/appmodel/IMessageReceiver.h"
#include "common/data/csv/appmodel/ModelController.h"
#include "common/data/settings/KivoAbstractItem.h"
#include "common/data/settings/KivoModelWrapper.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/IsolatedSettings.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using Common::AppModel::CsvSettings::ModelController;

namespace {

const QString kWarning = QStringLiteral(
    "Column separator and decimal separators are same, this may result in invalid file import "
    "or export!");

// The CSV section as the settings tab builds it.
struct Section
{
    // addItems() puts the two choices into the wrapper before applyDefaults() runs, so a test gets
    // a populated section and can set values at once.
    explicit Section(const FakeSystemSeparators& system)
        : settings(system)
    {
        ModelController::addItems(wrapper, texts);
        controller.applyDefaults();
    }

    // The order of these members matters: the controller is initialised from the wrapper, the
    // settings and the label handler, so it comes last. It is therefore also destroyed first,
    // while the objects it was given still exist.
    Common::AppModelCommonTrProvider texts;
    Common::KivoModel::KivoModelWrapper wrapper;
    Common::CsvSettings settings;
    QLabel label;
    Common::AppModel::CsvSettings::LabelHandler labelHandler{&label};
    ModelController controller{wrapper, settings, labelHandler};
};

} // namespace

class TestCsvSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void nothingStoredUsesTheSystem();
    void warning_data();
    void warning();
    void storedChoices_data();
    void storedChoices();
    void savedChoicesLoadBack();
    void textsFollowTheLanguage();

private:
    QTemporaryDir m_dir;
    FakeSystemSeparators m_system;
};

void TestCsvSettingsModel::initTestCase()
{
    // This runs once, ahead of the first init(). The order is essential, because init() clears
    // whatever store a default QSettings opens.
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.path());
}

void TestCsvSettingsModel::init()
{
    // Called before each test and each data row. The fresh fake reports a comma as list separator
    // and a dot as decimal point, which the "unknown names" row of storedChoices_data() relies on.
    QSettings().clear();
    m_system = FakeSystemSeparators();
}

void TestCsvSettingsModel::nothingStoredUsesTheSystem()
{
    // Both values differ from the fake's own defaults, so the results below can only come from the
    // system object.
    m_system.list = ";";
    m_system.point = ',';
    Section section(m_system);
    section.controller.load();

    // Index 0 is the system entry in both lists.
    QCOMPARE(section.wrapper.value(0).toInt(), 0);
    QCOMPARE(section.wrapper.value(1).toInt(), 0);
    QCOMPARE(section.settings.columnSeparator(), QStringLiteral(";"));
    QVERIFY(!section.settings.isDotDecimal());
    QVERIFY(section.label.isHidden());
}

// The decimal indices are 0 system, 1 dot, 2 comma. The column indices are 0 system, 1 comma, 2
// semicolon, 3 tab, 4 vertical bar. The warning depends on the characters the two choices stand
// for, not on the indices.
void TestCsvSettingsModel::warning_data()
{
    QTest::addColumn<QString>("systemList");
    QTest::addColumn<QChar>("systemPoint");
    QTest::addColumn<int>("decimal");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("warned");

    QTest::newRow("comma and comma") << ";" << QChar('.') << 2 << 1 << true;
    QTest::newRow("dot and comma") << ";" << QChar('.') << 1 << 1 << false;
    QTest::newRow("comma and semicolon") << ";" << QChar('.') << 2 << 2 << false;
    // Neither choice says "Comma", but the system's separators are both commas.
    QTest::newRow("system comma and comma") << "," << QChar(',') << 0 << 0 << true;
    // Only the column choice is left to the system. It resolves to a comma and meets the explicit
    // decimal comma, so the warning is due although the system's own pair, comma and dot, does not
    // clash.
    QTest::newRow("system list comma, explicit comma decimal") << "," << QChar('.') << 2 << 0
                                                               << true;
    QTest::newRow("system list semicolon") << ";" << QChar(',') << 0 << 0 << false;
}

void TestCsvSettingsModel::warning()
{
    QFETCH(QString, systemList);
    QFETCH(QChar, systemPoint);
    QFETCH(int, decimal);
    QFETCH(int, column);
    QFETCH(bool, warned);

    m_system.list = systemList;
    m_system.point = systemPoint;
    Section section(m_system);
    // Start from a warning so that hiding it is seen too.
    section.wrapper.setValue(0, 2);
    // Setting the values is enough to bring the label up: neither load() nor save() is called in
    // this test.
    section.wrapper.setValue(1, 1);
    QVERIFY(!section.label.isHidden());

    // The choices change one after the other, so the label may pass through a state in between.
    // Only the final pair is checked.
    section.wrapper.setValue(0, decimal);
    section.wrapper.setValue(1, column);

    // isHidden() reads the label's own flag and needs no window on the screen. When there is no
    // warning the text must be empty too, not just out of sight.
    QCOMPARE(!section.label.isHidden(), warned);
    QCOMPARE(section.label.text(), warned ? kWarning : QString());
}

void TestCsvSettingsModel::storedChoices_data()
{
    QTest::addColumn<QString>("storedDecimal");
    QTest::addColumn<QString>("storedColumn");
    QTest::addColumn<int>("decimalIndex");
    QTest::addColumn<int>("columnIndex");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("dot");

    QTest::newRow("tab and dot") << "Dot" << "Tab" << 1 << 3 << "\t" << true;
    QTest::newRow("vertical bar and comma") << "Comma" << "VBar" << 2 << 4 << "|" << false;
    QTest::newRow("semicolon") << "Default" << "Semicolon" << 0 << 2 << ";" << true;
    // Unknown names fall back to the system entries; names are case-sensitive.
    QTest::newRow("unknown names") << "Hex" << "comma" << 0 << 0 << "," << true;
}

void TestCsvSettingsModel::storedChoices()
{
    QFETCH(QString, storedDecimal);
    QFETCH(QString, storedColumn);
    QFETCH(int, decimalIndex);
    QFETCH(int, columnIndex);
    QFETCH(QString, separator);
    QFETCH(bool, dot);

    // Written before the Section exists, as an earlier session would have left them. The store
    // holds names, and load() turns them into indices: "VBar" becomes column index 4 and the
    // separator "|".
    QSettings().setValue("CsvSettings/DecimalSeparator", storedDecimal);
    QSettings().setValue("CsvSettings/ColumnSeparator", storedColumn);
    Section section(m_system);
    // A choice other than the stored one, so that loading must change it.
    section.wrapper.setValue(0, 2);
    section.wrapper.setValue(1, 1);
    section.controller.load();

    QCOMPARE(section.wrapper.value(0).toInt(), decimalIndex);
    QCOMPARE(section.wrapper.value(1).toInt(), columnIndex);
    QCOMPARE(section.settings.columnSeparator(), separator);
    QCOMPARE(section.settings.isDotDecimal(), dot);
}

void TestCsvSettingsModel::savedChoicesLoadBack()
{
    {
        // The inner scope destroys this Section before the second one is built, so the choices can
        // reach the second one only through QSettings.
        Section section(m_system);
        section.wrapper.setValue(0, 2);
        section.wrapper.setValue(1, 3);
        section.controller.save();
    }
    // Names are stored, not the indices 2 and 3, so a stored choice does not depend on the order
    // of the entries.
    QCOMPARE(QSettings().value("CsvSettings/DecimalSeparator").toString(), QStringLiteral("Comma"));
    QCOMPARE(QSettings().value("CsvSettings/ColumnSeparator").toString(), QStringLiteral("Tab"));

    Section reloaded(m_system);
    reloaded.controller.load();
    QCOMPARE(reloaded.settings.columnSeparator(), QStringLiteral("\t"));
    QVERIFY(!reloaded.settings.isDotDecimal());
}

void TestCsvSettingsModel::textsFollowTheLanguage()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    // Built while the translator is installed, because the items get their texts during
    // construction.
    Section section(m_system);
    // Row 0 of the model is the section title, so the column choice, value 1 in the wrapper, is in
    // row 2.
    const QString title = section.wrapper.model()->item(0, 0)->text();
    const QString column = section.wrapper.model()->item(2, 0)->text();
    const QString tab = Common::AppModelCommonTrProvider().translate(7);
    QCoreApplication::removeTranslator(&polish);

    QCOMPARE(title, QStringLiteral("Ustawienia CSV"));
    QCOMPARE(column, QStringLiteral("Separator kolumn"));
    QCOMPARE(tab, QStringLiteral("Tabulator"));
}

QTEST_MAIN(TestCsvSettingsModel)
#include "tst_csvsettingsmodel.moc"
