/*
 * Tests the stored search settings, the dialog that edits them and the runner that shows it
 * modally, down to the text written through QSettings. The store is moved into a temporary
 * directory before the first test and cleared before every test and data row. The settings objects
 * take over stored values on load, so a test writes to the store first and then builds
 * DialogBench, which loads them and opens the dialog over them. Messages go to a recorder instead
 * of real boxes, so a refused save cannot block the run.
 */
#include "common/search/settings/BaudRateSettings.h"
#include "common/search/settings/SearchModeSettings.h"
#include "common/search/settings/SearchSettingsDialog.h"
#include "common/search/settings/SearchSettingsDialogRunner.h"
#include "common/shell/messages/IMessageBoxesSearch.h"
#include "tests/support/ModalDriver.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

using Common::BaudRateSettings;
using Common::SearchModeSettings;
using Common::SearchSettingsDialog;

namespace {

// Notes each call under its method's name, which the tests compare as text, and answers both
// questions with yes.
class RecordedMessages : public Common::IMessageBoxesSearch
{
public:
    bool askSearchWhileConnected() override
    {
        shown << "askSearchWhileConnected";
        return true;
    }
    bool askSwitchWhileConnected() override
    {
        shown << "askSwitchWhileConnected";
        return true;
    }
    void showNoBaudRate() override { shown << "showNoBaudRate"; }
    void showNoSearchMode() override { shown << "showNoSearchMode"; }

    QStringList shown;
};

// A fresh QSettings finds the same store through the application's names and the default format. A
// key that was never written gives an invalid QVariant, which the tests use to tell "not saved"
// from "saved as empty text".
QVariant stored(const QString& key)
{
    return QSettings().value(key);
}

void store(const QString& key, const QVariant& value)
{
    QSettings().setValue(key, value);
}

// A dialog over freshly loaded settings, its widgets found by name.
struct DialogBench
{
    // The settings are loaded before the dialog is built over them, so whatever a test wants to
    // see in the dialog must be in the store by now.
    explicit DialogBench(bool showModes = true)
    {
        bauds.load();
        modes.load();
        dialog = std::make_unique<SearchSettingsDialog>(messages, bauds, modes, showModes);
        // findChild gives null for an unknown name, so renaming a widget in the form means
        // renaming it here. The widgets belong to the dialog and are gone with it.
        list = dialog->findChild<QListWidget*>("baudListWidget");
        network = dialog->findChild<QCheckBox*>("networkCheckBox");
        serial = dialog->findChild<QCheckBox*>("serialPortCheckBox");
        save = dialog->findChild<QPushButton*>("saveButton");
        cancel = dialog->findChild<QPushButton*>("cancelButton");
    }

    // Sets every row, so rates not listed are unchecked and an empty list clears the choice. A
    // rate without a row is passed over silently.
    void check(const QVector<int>& rates)
    {
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setCheckState(
                rates.contains(list->item(row)->text().toInt()) ? Qt::Checked : Qt::Unchecked);
    }

    // Gives the rows in display order with their state, for example "9600+" for a checked and
    // "4800-" for an unchecked rate.
    QStringList checkedRows() const
    {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? "+" : "-");
        return rows;
    }

    RecordedMessages messages;
    BaudRateSettings bauds;
    SearchModeSettings modes;
    // Declared after the messages and settings it was built over, so it is destroyed before them.
    std::unique_ptr<SearchSettingsDialog> dialog;
    QListWidget* list;
    QCheckBox* network;
    QCheckBox* serial;
    QPushButton* save;
    QPushButton* cancel;
};

} // namespace

class TestSearchSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Both this and the path must be set before the first QSettings is built. The path counts
        // only for the INI format, and the native default would lead to the user's own settings.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        // A QSettings built without arguments derives its file from these two names.
        QCoreApplication::setOrganizationName("Varnek");
        QCoreApplication::setApplicationName("Varnek Morvane");
    }
    // QtTest calls this before each data row as well, so a row cannot see what the row before it
    // stored.
    void init() { QSettings().clear(); }

    void modesLoad_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("serial");
        // An invalid QVariant means that the key is not written at all, a different case from the
        // empty text in the last row. Both end the same way: when no mode is recognised, both are
        // on.
        QTest::newRow("nothing stored") << QVariant() << true << true;
        QTest::newRow("both") << QVariant("Network;Serial;") << true << true;
        QTest::newRow("network only") << QVariant("Network;") << true << false;
        QTest::newRow("serial only") << QVariant("Serial;") << false << true;
        QTest::newRow("no separator") << QVariant("Network") << true << false;
        // Names are matched with their case, so this text holds no known mode and falls back to
        // both.
        QTest::newRow("lower case matches nothing") << QVariant("network;") << true << true;
        QTest::newRow("empty") << QVariant("") << true << true;
    }

    void modesLoad()
    {
        QFETCH(QVariant, text);
        QFETCH(bool, network);
        QFETCH(bool, serial);
        if (text.isValid())
            store("SearchModes/modes", text);
        SearchModeSettings modes;
        modes.load();
        QCOMPARE(modes.network(), network);
        QCOMPARE(modes.serial(), serial);
    }

    void modesSave_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("networkAfter");
        QTest::addColumn<bool>("serialAfter");
        QTest::newRow("both") << true << true << "Network;Serial;" << true << true;
        QTest::newRow("network") << true << false << "Network;" << true << false;
        QTest::newRow("serial") << false << true << "Serial;" << false << true;
        // Saving neither mode writes an empty text, and the object itself then reports both modes,
        // just as a later load of that text does.
        QTest::newRow("neither") << false << false << "" << true << true;
    }

    void modesSave()
    {
        QFETCH(bool, network);
        QFETCH(bool, serial);
        QFETCH(QString, text);
        QFETCH(bool, networkAfter);
        QFETCH(bool, serialAfter);
        SearchModeSettings modes;
        modes.save(network, serial);
        QCOMPARE(stored("SearchModes/modes").toString(), text);
        QCOMPARE(modes.network(), networkAfter);
        QCOMPARE(modes.serial(), serialAfter);
        // A second object reads back the text, which shows that the state after save and the state
        // after a restart agree.
        SearchModeSettings reloaded;
        reloaded.load();
        QCOMPARE(reloaded.network(), networkAfter);
        QCOMPARE(reloaded.serial(), serialAfter);
    }

    void baudLoad_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QVector<int>>("selection");
        // The offered rates in ascending order. They are the fallback whenever the stored text
        // holds no usable rate.
        const QVector<int> all{4800, 9600, 19200, 38400, 57600, 115200};
        // Parts that are no positive number are dropped one by one and the rest is kept:
        // "abc;9600;;115200;" leaves 9600 and 115200. Only when nothing is left does the whole
        // list come back.
        QTest::newRow("non-numbers skipped") << QVariant("abc;9600;;115200;") << QVector<int>{9600, 115200};
        QTest::newRow("nothing stored") << QVariant() << all;
        QTest::newRow("no number") << QVariant("abc;;") << all;
        QTest::newRow("sorted") << QVariant("115200;4800;") << QVector<int>{4800, 115200};
        QTest::newRow("zero and negative skipped") << QVariant("0;-9600;19200;") << QVector<int>{19200};
        QTest::newRow("only zero") << QVariant("0;") << all;
    }

    void baudLoad()
    {
        QFETCH(QVariant, text);
        QFETCH(QVector<int>, selection);
        if (text.isValid())
            store("SearchBaudrates/values", text);
        BaudRateSettings bauds;
        bauds.load();
        QCOMPARE(bauds.selectedBaudRates(), selection);
        // The preferred rates do not depend on the stored text, so this holds for all rows.
        QCOMPARE(bauds.preferredBaudRates(), (QVector<int>{9600, 115200}));
    }

    void baudSaveWritesAscending()
    {
        BaudRateSettings bauds;
        bauds.save({115200, 4800});
        QCOMPARE(stored("SearchBaudrates/values").toString(), QString("4800;115200;"));
        QCOMPARE(bauds.selectedBaudRates(), (QVector<int>{4800, 115200}));
        // The text saved before was not empty, so reading an empty one now shows that it was
        // overwritten.
        bauds.save({});
        QCOMPARE(stored("SearchBaudrates/values").toString(), QString());
    }

    // With nothing stored, load fills the selection from the offered rates, so the override has to
    // be set before load. The offered list keeps the order given, 19200 then 9600, while the
    // selection comes out sorted.
    void offeredOverrideFillsAnEmptySelection()
    {
        BaudRateSettings bauds;
        QCOMPARE(bauds.offeredBaudRates(), BaudRateSettings::builtInOfferedBaudRates());
        bauds.setOfferedBaudRates({19200, 9600});
        QCOMPARE(bauds.offeredBaudRates(), (QVector<int>{19200, 9600}));
        bauds.load();
        QCOMPARE(bauds.selectedBaudRates(), (QVector<int>{9600, 19200}));
    }

    void dialogShowsTheStoredChoice()
    {
        store("SearchBaudrates/values", "9600;57600;");
        store("SearchModes/modes", "Network;");
        DialogBench b;
        QCOMPARE(b.checkedRows(), QStringList({"4800-", "9600+", "19200-", "38400-", "57600+", "115200-"}));
        // Without this flag a row would show its state but the user could not change it.
        for (int row = 0; row < b.list->count(); ++row)
            QVERIFY(b.list->item(row)->flags() & Qt::ItemIsUserCheckable);
        QVERIFY(b.network->isChecked());
        QVERIFY(!b.serial->isChecked());
        QCOMPARE(b.dialog->windowTitle(), QString("Search settings"));
        QVERIFY(!(b.dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    void dialogSaveRefusesAnEmptyChoice_data()
    {
        QTest::addColumn<QVector<int>>("rates");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("message");
        QTest::newRow("no rate") << QVector<int>{} << true << true << "showNoBaudRate";
        // Settles the order of the tests in the dialog: the missing rate is reported first, and
        // the missing mode brings no second message.
        QTest::newRow("no rate, no mode") << QVector<int>{} << false << false << "showNoBaudRate";
        QTest::newRow("no mode") << QVector<int>{9600} << false << false << "showNoSearchMode";
    }

    void dialogSaveRefusesAnEmptyChoice()
    {
        QFETCH(QVector<int>, rates);
        QFETCH(bool, network);
        QFETCH(bool, serial);
        QFETCH(QString, message);
        // A rate is stored but no mode, so an unwanted write shows either as a changed text or as
        // a key that should not exist.
        store("SearchBaudrates/values", "4800;");
        DialogBench b;
        // The dialog must be shown first, or the later test that it stayed open would say nothing.
        b.dialog->show();
        b.check(rates);
        b.network->setChecked(network);
        b.serial->setChecked(serial);
        b.save->click();
        QCOMPARE(b.messages.shown, QStringList{message});
        QVERIFY(b.dialog->isVisible());
        QCOMPARE(stored("SearchBaudrates/values").toString(), QString("4800;"));
        QVERIFY(!stored("SearchModes/modes").isValid());
        QCOMPARE(b.bauds.selectedBaudRates(), QVector<int>{4800});
    }

    void dialogSaveStoresTheChoice()
    {
        DialogBench b;
        b.dialog->show();
        b.check({115200, 4800});
        // Nothing is stored, so both modes start checked; clearing this one leaves the serial
        // mode, saved as "Serial;".
        b.network->setChecked(false);
        b.save->click();
        QVERIFY(b.messages.shown.isEmpty());
        QCOMPARE(b.dialog->result(), int(QDialog::Accepted));
        QVERIFY(!b.dialog->isVisible());
        QCOMPARE(stored("SearchBaudrates/values").toString(), QString("4800;115200;"));
        QCOMPARE(stored("SearchModes/modes").toString(), QString("Serial;"));
        QCOMPARE(b.bauds.selectedBaudRates(), (QVector<int>{4800, 115200}));
        QVERIFY(!b.modes.network());
    }

    // With the mode widgets hidden, save still writes the modes as they were loaded. For an empty
    // store these are the defaults, so "Network;Serial;" gets written though the user never saw
    // the choice.
    void hiddenModesAreSavedAsLoaded_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QString>("saved");
        QTest::newRow("nothing stored") << QVariant() << "Network;Serial;";
        QTest::newRow("network only") << QVariant("Network;") << "Network;";
    }

    void hiddenModesAreSavedAsLoaded()
    {
        QFETCH(QVariant, text);
        QFETCH(QString, saved);
        if (text.isValid())
            store("SearchModes/modes", text);
        DialogBench b(false);
        b.dialog->show();
        // isHidden asks each widget itself whether it was hidden; a missing widget would give null
        // here, so these names are tied to the form. The name is the failure message and tells
        // which one went wrong.
        for (const char* name : {"lineBaudsModes", "modesLabel", "serialPortCheckBox",
                                 "networkCheckBox", "lineModesButtons"})
            QVERIFY2(b.dialog->findChild<QWidget*>(name)->isHidden(), name);
        QVERIFY(!b.list->isHidden());
        b.save->click();
        QCOMPARE(stored("SearchModes/modes").toString(), saved);
    }

    void cancelChangesNothing()
    {
        store("SearchBaudrates/values", "9600;");
        DialogBench b;
        b.dialog->show();
        // Edits in the widgets must stay there: neither the store nor the loaded settings may
        // follow them until save is clicked.
        b.check({4800, 19200});
        b.serial->setChecked(false);
        b.cancel->click();
        QCOMPARE(b.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(stored("SearchBaudrates/values").toString(), QString("9600;"));
        QVERIFY(!stored("SearchModes/modes").isValid());
        QCOMPARE(b.bauds.selectedBaudRates(), QVector<int>{9600});
        QVERIFY(b.modes.serial());
    }

    void runnerShowsTheCurrentSettingsModally()
    {
        store("SearchBaudrates/values", "19200;");
        RecordedMessages messages;
        BaudRateSettings bauds;
        SearchModeSettings modes;
        bauds.load();
        modes.load();
        Common::SearchSettingsDialogRunner runner(messages, bauds, modes, false);
        QStringList seen;
        // Has to be registered before run(), which returns only when the dialog is closed. The
        // function works inside the open dialog, and its click on save is what ends run().
        whenModal([&](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>("baudListWidget");
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->checkState() == Qt::Checked)
                    seen << list->item(row)->text();
            }
            // The runner was built with false for the modes, so the checkbox is not visible and
            // this adds "0".
            seen << QString::number(dialog->findChild<QCheckBox*>("networkCheckBox")->isVisible());
            // Row 0 is 4800; together with the loaded 19200 it makes the saved text "4800;19200;",
            // which shows that the runner's dialog really saves.
            list->item(0)->setCheckState(Qt::Checked);
            dialog->findChild<QPushButton*>("saveButton")->click();
        });
        runner.run();
        QCOMPARE(seen, QStringList({"19200", "0"}));
        QCOMPARE(stored("SearchBaudrates/values").toString(), QString("4800;19200;"));
    }

    void polishTexts()
    {
        QTranslator polish;
        QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
        DialogBench b;
        QCoreApplication::installTranslator(&polish);
        // Widgets get the language change as a posted event. Delivering it here updates the texts
        // before they are read, without running the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The texts are copied now and compared after the translator is removed, because a failing
        // QCOMPARE leaves the function at once and would skip the removal.
        const QString title = b.dialog->windowTitle();
        const QString save = b.save->text();
        const QString serial = b.serial->text();
        QCoreApplication::removeTranslator(&polish);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(title, QStringLiteral("Ustawienia wyszukiwania"));
        QCOMPARE(save, QStringLiteral("Zapisz"));
        QCOMPARE(serial, QStringLiteral("Porty szeregowe"));
        // The open dialog must also find its way back to the source texts.
        QCOMPARE(b.dialog->windowTitle(), QStringLiteral("Search settings"));
        // These texts belong to classes that are not built here, so the translator is asked
        // directly. An empty answer means the text has no translation under that class name.
        for (const char* text : {"No serial ports found.", "Searching via serial ports...",
                                 "Ports to be used during search: "})
            QVERIFY2(!polish.translate("Common::Communication::COMSearch", text).isEmpty(), text);
        for (const char* text : {"Could not open port", "Could not send command",
                                 "Device did not respond to ReadInfo command", "Stopped",
                                 "No device found"})
            QVERIFY2(!polish.translate("Common::Communication::SerialDeviceLoop", text).isEmpty(),
                     text);
    }

    void screenshot()
    {
        store("SearchBaudrates/values", "9600;115200;");
        DialogBench b(true);
        b.dialog->show();
        // The picture is taken once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(b.dialog.get()));
        const QPixmap picture = b.dialog->grab();
        // The form's size, or wider where the platform's font needs it.
        QCOMPARE(picture.height(), 360);
        QVERIFY(picture.width() >= 274);
        // The picture is written only when this variable names a folder. The folder must exist
        // already, as saving does not create it and the test then fails.
        const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("searchsettingsdialog.png"))));
    }

private:
    // Lives as long as the test object, so the settings file outlasts all tests, and the directory
    // is removed with it.
    QTemporaryDir m_dir;
};

// Widgets need a QApplication, which this macro creates, unlike the guiless one used for the
// network tests.
QTEST_MAIN(TestSearchSettings)
#include "tst_searchsettings.moc"
