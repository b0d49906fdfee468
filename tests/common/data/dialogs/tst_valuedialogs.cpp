/*
 * Checks the text, date and time value dialogs by driving their real widgets: values go in through
 * setValue() or setVariantValue(), buttons are clicked by object name, and results are read back
 * from the widgets and from value() and variantValue(). Functions whose names end in _data fill a
 * table, and the test of the same name runs once per row. Dialogs are built inside the tests, so
 * none is passed on to the next test. A dialog run with exec() needs its answer arranged
 * beforehand, because exec() returns only once the dialog closes.
 */
#include "common/data/dialogs/DateDialog.h"
#include "common/data/dialogs/ExtendedLineDialog.h"
#include "common/data/dialogs/TimeComboBoxDialog.h"
#include "tests/support/InstalledLanguage.h"
#include "tests/support/ModalDriver.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using Common::KivoModel::DateDialog;
using Common::KivoModel::ExtendedLineDialog;
using Common::KivoModel::KivoAbstractDialog;
using Common::KivoModel::TimeComboBoxDialog;

namespace {

// Searches the dialog's whole widget tree and gives null when no child has both this type and this
// object name. Callers use the pointer directly, so the names must match those in the dialogs.
template <typename T>
T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

void press(QWidget* dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

} // namespace

class TestValueDialogs : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void twelveHour_data();
    void twelveHour();
    void twentyFourHour();
    void nowFillsTheBoxes();
    void dateRefusesWhatIsNoDate();
    void calendarSpeaksTheProgramsLanguage();
    void textDialogGivesPlainText();
    void closingAfterAnEarlierConfirmIsNoConfirm_data();
    void closingAfterAnEarlierConfirmIsNoConfirm();
};

void TestValueDialogs::forms_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("buttons");

    // A button entry is "object name=text". forms() splits it at the equals sign, so neither half
    // may contain one.
    QTest::newRow("text") << 0 << "Edit value" << QSize(400, 300) << QStringList{"cancelButton=Cancel", "confirmButton=Confirm"};
    QTest::newRow("date") << 1 << "Date" << QSize(400, 300)
                          << QStringList{"buttonToday=Today", "cancelButton=Cancel", "confirmButton=Confirm"};
    QTest::newRow("time") << 2 << "Time" << QSize(336, 108)
                          << QStringList{"buttonNow=Now", "cancelButton=Cancel", "confirmButton=Confirm"};
}

void TestValueDialogs::forms()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QStringList, buttons);
    // The kind number selects the dialog class. The casts give the branches of the conditional one
    // common pointer type, and the scoped pointer frees the dialog even when a failed check
    // returns early.
    QScopedPointer<KivoAbstractDialog> dialog(kind == 0   ? static_cast<KivoAbstractDialog*>(new ExtendedLineDialog())
                                              : kind == 1 ? static_cast<KivoAbstractDialog*>(new DateDialog())
                                                          : new TimeComboBoxDialog(false));

    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->size(), size);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!dialog->isConfirmed());
    for (const QString& entry : buttons) {
        const QStringList parts = entry.split(QLatin1Char('='));
        auto* button = dialog->findChild<QPushButton*>(parts.at(0));
        QVERIFY2(button, qPrintable(parts.at(0)));
        QCOMPARE(button->text(), parts.at(1));
    }
    if (kind == 2) {
        QCOMPARE(child<QLabel>(dialog.data(), "labelHours")->text(), QStringLiteral("Hour"));
        QCOMPARE(child<QLabel>(dialog.data(), "labelMinutes")->text(), QStringLiteral("Minute"));
        QCOMPARE(child<QLabel>(dialog.data(), "labelSeconds")->text(), QStringLiteral("Second"));
        // In 24-hour mode the hours start at an unpadded "0", while minutes are padded to two
        // digits, so index 5 reads "05".
        QCOMPARE(child<QComboBox>(dialog.data(), "comboBoxHours")->count(), 24);
        QCOMPARE(child<QComboBox>(dialog.data(), "comboBoxHours")->itemText(0), QStringLiteral("0"));
        QCOMPARE(child<QComboBox>(dialog.data(), "comboBoxMinutes")->itemText(5), QStringLiteral("05"));
        QCOMPARE(child<QComboBox>(dialog.data(), "comboBoxSeconds")->count(), 60);
        // The dialog is not shown here, so isVisible() would be false for any child. isHidden()
        // tells whether the button itself was hidden.
        QVERIFY(child<QPushButton>(dialog.data(), "buttonAmPm")->isHidden());
    }
}

void TestValueDialogs::twelveHour_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("hourEntry");
    QTest::addColumn<QString>("amPm");

    // Midnight and half past noon both show hour 12 and differ in AM or PM alone. 23:59:59 becomes
    // 23 - 12 = 11 PM.
    QTest::newRow("midnight") << QTime(0, 0, 0) << "12" << "AM";
    QTest::newRow("half past noon") << QTime(12, 30, 0) << "12" << "PM";
    QTest::newRow("last second") << QTime(23, 59, 59) << "11" << "PM";
    QTest::newRow("morning") << QTime(7, 8, 9) << "7" << "AM";
}

void TestValueDialogs::twelveHour()
{
    QFETCH(QTime, time);
    QFETCH(QString, hourEntry);
    QFETCH(QString, amPm);
    TimeComboBoxDialog dialog(true);
    // The twelve-hour list begins with "12", the entry that stands for hour 0 or hour 12.
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxHours")->itemText(0), QStringLiteral("12"));
    QVERIFY(!child<QPushButton>(&dialog, "buttonAmPm")->isHidden());

    dialog.setVariantValue(time);

    QCOMPARE(child<QComboBox>(&dialog, "comboBoxHours")->currentText(), hourEntry);
    QCOMPARE(child<QPushButton>(&dialog, "buttonAmPm")->text(), amPm);
    // The time is put together again from the boxes and the AM/PM button, so 12 AM must come back
    // as hour 0 and 12 PM as hour 12.
    QCOMPARE(dialog.variantValue().toTime(), time);
    QCOMPARE(dialog.value(), time.toString(QStringLiteral("hh:mm:ss")));

    // The AM/PM button moves the time by twelve hours and keeps the hour entry.
    QTest::mouseClick(child<QPushButton>(&dialog, "buttonAmPm"), Qt::LeftButton);
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxHours")->currentText(), hourEntry);
    // The modulo wraps afternoon hours round: 23 + 12 = 35 gives 11, while midnight gives 12.
    QCOMPARE(dialog.variantValue().toTime().hour(), (time.hour() + 12) % 24);
}

void TestValueDialogs::twentyFourHour()
{
    TimeComboBoxDialog dialog(false);
    dialog.setValue(QStringLiteral("13:05:09"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxHours")->currentText(), QStringLiteral("13"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxMinutes")->currentText(), QStringLiteral("05"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxSeconds")->currentText(), QStringLiteral("09"));
    QCOMPARE(dialog.variantValue().toTime(), QTime(13, 5, 9));
    QCOMPARE(dialog.text(), QStringLiteral("13:05:09"));

    // Neither call may change the stored time. The first has an hour out of range; the second is a
    // well-formed time, but passed as a string where setVariantValue() takes a QTime.
    dialog.setValue(QStringLiteral("25:00:00"));
    dialog.setVariantValue(QStringLiteral("01:02:03"));
    QCOMPARE(dialog.variantValue().toTime(), QTime(13, 5, 9));
}

void TestValueDialogs::nowFillsTheBoxes()
{
    TimeComboBoxDialog dialog(true);
    const QTime before = QTime::currentTime();
    press(&dialog, "buttonNow");
    const QTime chosen = dialog.variantValue().toTime();
    const QTime after = QTime::currentTime();
    // The boxes hold whole seconds, so the lower bound drops its milliseconds. With a click at
    // 10:00:00.700 the dialog gives 10:00:00, which is earlier than the unrounded start.
    QVERIFY(chosen >= QTime(before.hour(), before.minute(), before.second()));
    QVERIFY(chosen <= after);
}

void TestValueDialogs::dateRefusesWhatIsNoDate()
{
    DateDialog dialog;
    dialog.setValue(QStringLiteral("05-03-2024"));
    QCOMPARE(dialog.variantValue().toDate(), QDate(2024, 3, 5));
    // Three values to be refused: a day that February lacks, a date written year first, and a date
    // in the right format but passed as a string instead of a QDate. Their dates differ from 5
    // March, so an accepted one would show in value().
    dialog.setValue(QStringLiteral("31-02-2024"));
    dialog.setValue(QStringLiteral("2024-03-06"));
    dialog.setVariantValue(QStringLiteral("07-03-2024"));
    QCOMPARE(dialog.value(), QStringLiteral("05-03-2024"));

    press(&dialog, "buttonToday");
    QCOMPARE(child<QCalendarWidget>(&dialog, "calendarWidget")->selectedDate(), QDate::currentDate());
}

void TestValueDialogs::calendarSpeaksTheProgramsLanguage()
{
    DateDialog open;
    QCalendarWidget* calendar = child<QCalendarWidget>(&open, "calendarWidget");
    // The starting language is checked first; otherwise a calendar that was Polish from the
    // beginning would pass as having followed the switch.
    QCOMPARE(calendar->locale().language(), QLocale::English);
    // The check on the open dialog below is retried while events are processed, so the calendar
    // need not have changed by the time this line is done.
    InstalledLanguage polish(QStringLiteral("pl"));
    QVERIFY(polish.loaded());
    // An open dialog follows the switch; a new one starts in it.
    QTRY_COMPARE(calendar->locale().language(), QLocale::Polish);
    DateDialog opened;
    QCOMPARE(child<QCalendarWidget>(&opened, "calendarWidget")->locale().language(), QLocale::Polish);
}

void TestValueDialogs::textDialogGivesPlainText()
{
    ExtendedLineDialog dialog;
    dialog.setValue(QStringLiteral("a <b>bold</b> word"));
    // A font weight in the HTML shows that the tags were taken as formatting and not as literal
    // text. The plain text read back must then have lost the tags but kept the words.
    QVERIFY(child<QTextEdit>(&dialog, "textEdit")->toHtml().contains(QStringLiteral("font-weight")));
    QCOMPARE(dialog.value(), QStringLiteral("a bold word"));
    QCOMPARE(dialog.variantValue(), QVariant(QStringLiteral("a bold word")));
}

void TestValueDialogs::closingAfterAnEarlierConfirmIsNoConfirm_data()
{
    QTest::addColumn<QString>("secondClose");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("title-bar button") << "close";
    QTest::newRow("Cancel") << "cancel";
}

void TestValueDialogs::closingAfterAnEarlierConfirmIsNoConfirm()
{
    QFETCH(QString, secondClose);
    DateDialog dialog;
    // Set up before exec(), which blocks until the dialog is closed; the function runs with the
    // modal dialog as its argument.
    whenModal([](QWidget* d) { press(d, "confirmButton"); });
    dialog.exec();
    QVERIFY(dialog.isConfirmed());

    // The same dialog object is run again while its earlier confirmation still stands, so this run
    // has to clear it whichever way the dialog is closed.
    whenModal([secondClose](QWidget* d) {
        if (secondClose == QLatin1String("escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else if (secondClose == QLatin1String("close"))
            d->close();
        else
            press(d, "cancelButton");
    });
    dialog.exec();
    QVERIFY(!dialog.isConfirmed());
}

QTEST_MAIN(TestValueDialogs)
#include "tst_valuedialogs.moc"
