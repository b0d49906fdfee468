/*
 * Drives the settings tab for the CSV separators in two ways: against a recording controller, to
 * see which calls the page makes, and against the real bundle, to see the separators reach
 * QSettings and come back. The tests share a temporary settings folder and a fake system, and
 * init() puts both back to a known state before each test. A real bundle stands on a CsvSettings
 * and the tab on the bundle's controller, so the tab is created after them and destroyed before
 * them.
 */
#include "app/measurement/texts/TabAppConfigTrProvider.h"
#include "app/shell/settings/AppConfigTabBundle.h"
#include "app/shell/settings/ITabAppConfigController.h"
#include "app/shell/settings/TabAppConfig.h"
#include "common/data/csv/CsvSettings.h"
#include "common/data/csv/appmodel/AppModelCommonTrProvider.h"
#include "common/data/settings/KivoModelView.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/InstalledLanguage.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// What the tab hands its controller, in order.
struct RecordingController : Ryn::ITabAppConfigController
{
    // Calls are kept as text with the widget's object name, so one list comparison checks which
    // widgets arrive, how often and in what order.
    void setSettingsView(QTableView* view) override { calls << "view:" + view->objectName(); }
    void setMessageLabel(QLabel* label) override { calls << "label:" + label->objectName(); }
    void saveSettings() override { calls << "save"; }
    QStringList calls;
};

// Compared whole with the label's text, so a change to the untranslated wording has to be made
// here too.
const QString kWarning = QStringLiteral(
    "Column separator and decimal separators are same, this may result in invalid file import "
    "or export!");

} // namespace

class TestTabAppConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formAndOneSavePerClick();
    void buttonFollowsTheLanguage();
    void savedSeparatorsAndTheWarning();
    void textsFitTheirColumns();
    void screenshots_data();
    void screenshots();

private:
    QTemporaryDir m_dir;
    // Stands in for the real system's separators in each CsvSettings of this class, so that
    // expected texts do not depend on the machine.
    FakeSystemSeparators m_system;
    Common::AppModelCommonTrProvider m_modelTexts;
    Ryn::TabAppConfigTrProvider m_tabTexts;
};

void TestTabAppConfig::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Qt Test runs this once before the first init(), so the folder is in place by the time init()
    // clears QSettings.
    isolateSettings(m_dir.path());
}

void TestTabAppConfig::init()
{
    // Separators stored by savedSeparatorsAndTheWarning() would otherwise be there for the tests
    // that follow it.
    QSettings().clear();
    // A fresh object first, so that a field not set below returns to its default as well.
    m_system = FakeSystemSeparators();
    m_system.list = QStringLiteral(";");
    m_system.point = QLatin1Char('.');
}

void TestTabAppConfig::formAndOneSavePerClick()
{
    RecordingController controller;
    // The constructor alone must hand over the view and the label; the recorded calls are compared
    // before the first click.
    Ryn::TabAppConfig tab(m_tabTexts, controller);

    QCOMPARE(tab.objectName(), QStringLiteral("Ryn__TabAppConfig"));
    QCOMPARE(tab.title(), QStringLiteral("Application Configuration"));
    // The null check comes first, so a missing button fails the test instead of crashing it.
    QVERIFY(tab.tabButton() && !tab.tabButton()->icon().isNull());
    // The widgets are found by object name, so renaming one in the page breaks these lookups.
    auto* view = tab.findChild<Common::KivoModel::KivoModelView*>("csvSettings");
    auto* label = tab.findChild<QLabel*>("labelCsvMessage");
    auto* button = tab.findChild<QPushButton*>("saveAppButton");
    // QVERIFY leaves the test when one is missing, so the lines below can use the pointers
    // unchecked.
    QVERIFY(view && label && button);
    QCOMPARE(view->maximumWidth(), 350);
    QVERIFY(label->wordWrap());
    QVERIFY(label->text().isEmpty());
    QCOMPARE(button->text(), QStringLiteral("Save application settings"));
    QCOMPARE(controller.calls, QStringList({"view:csvSettings", "label:labelCsvMessage"}));

    // Two clicks must give two saves: a button connected twice would record four.
    button->click();
    button->click();
    // mid(2) skips the two calls recorded during construction.
    QCOMPARE(controller.calls.mid(2), QStringList({"save", "save"}));
}

void TestTabAppConfig::buttonFollowsTheLanguage()
{
    RecordingController controller;
    Ryn::TabAppConfig tab(m_tabTexts, controller);
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/polish.qm")));
    QCoreApplication::installTranslator(&polish);
    // The tab took its texts before the translator was installed; this call has it fetch them
    // again.
    tab.retranslate();
    // Both texts are copied while Polish is installed, so the translator can be removed before
    // they are compared.
    const QString button = tab.findChild<QPushButton*>("saveAppButton")->text();
    const QString title = tab.title();
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(button, QStringLiteral("Zapisz ustawienia aplikacji"));
    QCOMPARE(title, QStringLiteral("Konfiguracja"));
}

void TestTabAppConfig::savedSeparatorsAndTheWarning()
{
    Common::CsvSettings csv(m_system);
    Ryn::AppConfigTabBundle bundle(csv, m_modelTexts);
    bundle.loadSettings();
    {
        Ryn::TabAppConfig tab(m_tabTexts, bundle.controller());
        auto* view = tab.findChild<Common::KivoModel::KivoModelView*>("csvSettings");
        auto* label = tab.findChild<QLabel*>("labelCsvMessage");
        // The page shows the wrapper's own model, so values set through the wrapper below act on
        // what the tab displays. The cast is there because QCOMPARE wants both sides to have the
        // same type.
        QCOMPARE(view->model(), static_cast<QAbstractItemModel*>(bundle.wrapper().model()));
        // Nothing is stored yet, so the fake system's semicolon and dot apply; they differ and
        // there is nothing to warn about. isHidden() is asked because the tab itself is not shown,
        // which would make isVisible() false in either case.
        QVERIFY(label->isHidden());

        // Comma and comma: warned in the tab's label, stored only on the click.
        bundle.wrapper().setValue(0, 2);
        // Value 2 in row 0 and value 1 in row 1 both mean a comma, as the reloaded settings
        // confirm further down: columnSeparator() gives a comma and isDotDecimal() is false.
        bundle.wrapper().setValue(1, 1);
        QCOMPARE(label->text(), kWarning);
        QVERIFY(!label->isHidden());
        // The warning must not depend on saving: at this point the change is visible in the label
        // but not yet stored.
        QVERIFY(!QSettings().contains("CsvSettings/DecimalSeparator"));
        tab.findChild<QPushButton*>("saveAppButton")->click();
    }
    QSettings stored;
    // Only the presence of the keys is checked here; their values are checked through the second
    // bundle, which has to read them back.
    QVERIFY(stored.contains("CsvSettings/DecimalSeparator"));
    QVERIFY(stored.contains("CsvSettings/ColumnSeparator"));

    // A new bundle loads them, and a label given later shows the warning at once.
    Common::CsvSettings csvAgain(m_system);
    Ryn::AppConfigTabBundle again(csvAgain, m_modelTexts);
    again.loadSettings();
    QCOMPARE(again.wrapper().value(0).toInt(), 2);
    QCOMPARE(again.wrapper().value(1).toInt(), 1);
    QCOMPARE(csvAgain.columnSeparator(), QStringLiteral(","));
    QVERIFY(!csvAgain.isDotDecimal());
    // Here the settings are loaded before any label exists, the reverse of the first half, where
    // the label was there before the values clashed.
    Ryn::TabAppConfig tab(m_tabTexts, again.controller());
    QCOMPARE(tab.findChild<QLabel*>("labelCsvMessage")->text(), kWarning);
}

// The page at its width in the window, started in English and switched to
// Polish as the window does: no name and no value is cut, the system
// defaults included ("Domyślny systemowy (.)").
void TestTabAppConfig::textsFitTheirColumns()
{
    // The desktop's usual 9 pt: the headless platform's default is 12 pt.
    const QFont platformFont = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    // The font belongs to the whole application, so the guard puts it back on each way out, a
    // failed check included.
    const auto restoreFont = qScopeGuard([&platformFont] { QApplication::setFont(platformFont); });
    // Held by pointer so that English can be taken out in the middle of the test while the tab
    // lives on.
    auto english = std::make_unique<InstalledLanguage>(QStringLiteral("en"));
    QVERIFY(english->loaded());
    Common::CsvSettings csv(m_system);
    Ryn::AppConfigTabBundle bundle(csv, m_modelTexts);
    Ryn::TabAppConfig tab(m_tabTexts, bundle.controller());
    tab.resize(1000, 400);
    tab.show();
    // Column widths are measured only after the page has been laid out and shown at its width.
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* view = tab.findChild<Common::KivoModel::KivoModelView*>("csvSettings");

    // Each name and value as wide as its cell asks, with the grid line;
    // titles span both columns.
    const QAbstractItemView& cells = *view;
    // A column's width includes its grid line: a text asking for 60 pixels needs a column of 61
    // when the grid is drawn.
    const int grid = view->showGrid() ? 1 : 0;
    // Reads the view afresh at each call, so the same check serves both languages. Each entry
    // gives the text, the column's width and the width needed; an empty list means that nothing is
    // cut.
    const auto cutTexts = [&] {
        QStringList cut;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            if (view->columnSpan(row, 0) > 1)
                continue;
            for (int column = 0; column < 2; ++column) {
                const QModelIndex index = view->model()->index(row, column);
                const QString text = index.data().toString();
                const int needed = cells.sizeHintForIndex(index).width() + grid;
                // An empty text counts as a fault too, since it would fit any column and a missing
                // name or value would go unnoticed.
                if (text.isEmpty() || view->columnWidth(column) < needed)
                    cut << QStringLiteral("%1 (%2 < %3)")
                               .arg(text)
                               .arg(view->columnWidth(column))
                               .arg(needed);
            }
        }
        return cut;
    };
    QCOMPARE(cutTexts(), QStringList());
    // English goes out before Polish comes in, so the two are not installed together.
    english.reset();
    InstalledLanguage polish(QStringLiteral("pl"));
    // The program's language switch retranslates the settings table and the page.
    bundle.wrapper().retranslate();
    tab.retranslate();
    // The dot in brackets is the fake system's decimal point from init(). This comparison also
    // fails if the Polish catalogue did not load.
    QCOMPARE(view->model()->index(1, 1).data().toString(), QStringLiteral("Domyślny systemowy (.)"));
    QCOMPARE(cutTexts(), QStringList());
}

void TestTabAppConfig::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Polish") << "pl";
}

// The page with the comma/comma warning showing; saved when
// MORVANE_SCREENSHOT_DIR names a folder.
void TestTabAppConfig::screenshots()
{
    QFETCH(QString, language);
    QPixmap picture;
    {
        // The block ends the tab, the bundle and the language before the picture is checked; the
        // pixmap is a copy and outlives them.
        InstalledLanguage catalogues(language);
        QVERIFY(catalogues.loaded());
        Common::CsvSettings csv(m_system);
        Ryn::AppConfigTabBundle bundle(csv, m_modelTexts);
        bundle.wrapper().setValue(0, 2);
        // Both commas are set before the tab is built, so the warning is due as soon as the label
        // is handed over.
        bundle.wrapper().setValue(1, 1);
        Ryn::TabAppConfig tab(m_tabTexts, bundle.controller());
        tab.resize(640, 300);
        // The window shows the tab button in its tab bar, not on the page.
        tab.tabButton()->hide();
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        picture = tab.grab();
    }
    // Checked without a folder as well, so an ordinary run still proves that the page can be drawn
    // in each language.
    QVERIFY(!picture.isNull());
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(picture.save(QDir(folder).filePath("tabappconfig_" + language + ".png")));
}

QTEST_MAIN(TestTabAppConfig)
#include "tst_tabappconfig.moc"
