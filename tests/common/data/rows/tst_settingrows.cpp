/*
 * Checks rows of the settings table: a creator builds each row as check boxes, a label and a
 * SettingWidget, and the widget pairs an inline editor with an optional dialog. Most of the GUI
 * tests build a Table, add a row by kind number, show the window and then read the editor, the
 * dialog and the edit button. The others look at dialog ownership, at index bounds of Item and at
 * the date format under an installed language. Visibility checks need the window shown first, as a
 * child of a hidden window does not count as visible.
 */
#include "common/data/dialogs/DateDialog.h"
#include "common/data/dialogs/ExtendedLineDialog.h"
#include "common/data/dialogs/TimeComboBoxDialog.h"
#include "common/data/rows/CheckableItemCreator.h"
#include "common/data/rows/ItemGrid.h"
#include "common/data/rows/SettingWidget.h"
#include "common/data/rows/WidgetWrapper.h"
#include "tests/support/InstalledLanguage.h"
#include "tests/support/ModalDriver.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Common::Widgets;

namespace {

// A window holding rows made by a creator with one check column.
struct Table
{
    QWidget window;
    // The layout belongs to the window from the start. Members are destroyed in reverse order, so
    // rows and creator go before the window that holds the grid.
    QGridLayout* grid = new QGridLayout(&window);
    ItemGrid rows;
    CheckableItemCreator creator{1};

    Table() { rows.setGrid(grid); }

    // Sets the editable state before createRow, because the creator is shared and the row is built
    // from its current state. Returns the widget of the row just added, or null when that cell
    // holds no SettingWidget.
    SettingWidget* add(unsigned kind, bool editable)
    {
        creator.setEditable(editable);
        rows.addRow(creator.createRow(kind));
        // The new row is the last one, so its index is the row count less one.
        return qobject_cast<SettingWidget*>(rows.row(rows.rowCount() - 1).at(creator.widgetColumn()));
    }
};

} // namespace

class TestSettingRows : public QObject
{
    Q_OBJECT

private slots:
    void rowsByKind_data();
    void rowsByKind();
    void editButtonFollowsEnabled();
    void editInDialog_data();
    void editInDialog();
    void replacedDialogIsDeleted();
    void itemBounds();
    void dateEditorSpeaksTheProgramsLanguage();
};

void TestSettingRows::rowsByKind_data()
{
    QTest::addColumn<unsigned>("kind");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QVariant>("value");

    // An empty dialogClass stands for a row without a dialog, and an empty editorClass for a row
    // whose wrapper has no widget.
    QTest::newRow("text") << 0u << true << "QLineEdit" << "Common::KivoModel::ExtendedLineDialog"
                          << QVariant(QStringLiteral("Author"));
    QTest::newRow("time") << 1u << true << "QTimeEdit" << "Common::KivoModel::TimeComboBoxDialog"
                          << QVariant(QTime(7, 8, 9));
    QTest::newRow("date") << 2u << true << "QDateEdit" << "Common::KivoModel::DateDialog"
                          << QVariant(QDate(2024, 3, 5));
    // Kind 4 still gets a line edit, but a disabled one without a dialog, and it takes no text.
    QTest::newRow("no value") << 4u << false << "QLineEdit" << "" << QVariant();
    QTest::newRow("unknown kind") << 3u << false << "" << "" << QVariant();
}

void TestSettingRows::rowsByKind()
{
    QFETCH(unsigned, kind);
    QFETCH(bool, editable);
    QFETCH(QString, editorClass);
    QFETCH(QString, dialogClass);
    QFETCH(QVariant, value);
    Table table;

    SettingWidget* setting = table.add(kind, editable);
    table.window.show();

    const Item& row = table.rows.row(0);
    // One check column, one label and one setting widget make 3 cells, at columns 0, 1 and 2.
    QCOMPARE(row.count(), 3);
    QVERIFY(qobject_cast<QCheckBox*>(row.at(0)));
    QVERIFY(qobject_cast<QLabel*>(row.at(1)));
    QVERIFY(setting);
    QCOMPARE(table.grid->itemAtPosition(0, 2)->widget(), setting);
    QCOMPARE(setting->isEnabled(), editable);
    QWidget* editor = setting->wrapper()->widget();
    QCOMPARE(editor ? QString::fromLatin1(editor->metaObject()->className()) : QString(), editorClass);
    QCOMPARE(setting->dialog() ? QString::fromLatin1(setting->dialog()->metaObject()->className()) : QString(),
             dialogClass);
    // The button is expected exactly when there is a dialog to open; both disabled kinds have
    // none.
    QCOMPARE(setting->editButton()->isVisible(), !dialogClass.isEmpty());
    if (auto* timeEdit = qobject_cast<QTimeEdit*>(editor))
        QCOMPARE(timeEdit->displayFormat(), QStringLiteral("hh:mm:ss"));

    setting->setValue(value);
    // For kinds 3 and 4 the value is an invalid QVariant, so this compares invalid with invalid.
    QCOMPARE(setting->value(), value);
    // Even a real string set from code must leave the editor of kind 4 empty and disabled.
    if (kind == 4) {
        setting->setValue(QStringLiteral("text"));
        QVERIFY(qobject_cast<QLineEdit*>(editor)->text().isEmpty());
        QVERIFY(!editor->isEnabled());
    }
}

void TestSettingRows::editButtonFollowsEnabled()
{
    Table table;
    SettingWidget* setting = table.add(0, true);
    table.window.show();
    QVERIFY(setting->editButton()->isVisible());

    // Disabling the row hides the button rather than greying it, and enabling brings it back.
    setting->setEnabled(false);
    QVERIFY(!setting->editButton()->isVisible());
    setting->setEnabled(true);
    QVERIFY(setting->editButton()->isVisible());

    // With the dialog gone the button has nothing to open, so it hides although the row is still
    // enabled.
    setting->setDialog(nullptr);
    QVERIFY(!setting->editButton()->isVisible());
}

void TestSettingRows::editInDialog_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Confirm writes back") << true;
    QTest::newRow("Cancel keeps the value") << false;
}

void TestSettingRows::editInDialog()
{
    QFETCH(bool, confirm);
    Table table;
    SettingWidget* setting = table.add(0, true);
    table.window.show();
    setting->setValue(QStringLiteral("before"));

    // The handler has to be in place before the click: the click opens a modal dialog and returns
    // only after it closes, so nothing after it could press the dialog's buttons.
    whenModal([confirm](QWidget* dialog) {
        // The dialog opens with the editor's value.
        auto* edit = dialog->findChild<QTextEdit*>(QStringLiteral("textEdit"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("before"));
        edit->setPlainText(QStringLiteral("after"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(confirm ? QStringLiteral("confirmButton")
                                                                  : QStringLiteral("cancelButton")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(setting->editButton(), Qt::LeftButton);

    QCOMPARE(setting->value().toString(), confirm ? QStringLiteral("after") : QStringLiteral("before"));
}

void TestSettingRows::replacedDialogIsDeleted()
{
    SettingWidget setting;
    auto* first = new Common::KivoModel::DateDialog();
    setting.setDialog(first);
    // The setting becomes the parent and so the owner, yet the dialog must stay a top-level
    // window; a plain setParent would clear the window flag and embed it.
    QCOMPARE(first->parentWidget(), &setting);
    QVERIFY(first->isWindow());

    // A QPointer turns null when its object is destroyed, so the deletion can be seen without
    // touching the dangling pointer in first.
    QPointer<Common::KivoModel::KivoAbstractDialog> watch(first);
    setting.setDialog(new Common::KivoModel::TimeComboBoxDialog(false));
    QVERIFY(watch.isNull());
}

void TestSettingRows::itemBounds()
{
    Item item;
    item.resize(2);
    QLabel label;
    // After resize(2) the valid indexes are 0 and 1. Writes to -1 and 2 are ignored and reads
    // there give null.
    item.setAt(-1, &label);
    item.setAt(2, &label);
    QVERIFY(!item.at(0) && !item.at(1) && !item.at(2) && !item.at(-1));
    item.setAt(1, &label);
    QCOMPARE(item.at(1), &label);
    // Resizing drops what the cells held: index 1 was set above and is null afterwards, even
    // though the item grew.
    item.resize(3);
    QVERIFY(!item.at(1));

    CheckableItemCreator creator(2);
    creator.setColumnCheckable(1, false);
    // Column 5 lies beyond the two check columns and has no effect; the row still has 2 + 2 = 4
    // cells.
    creator.setColumnCheckable(5, false);
    const Item row = creator.createRow(0);
    QCOMPARE(row.count(), 4);
    QVERIFY(qobject_cast<QCheckBox*>(row.at(0)));
    // An uncheckable column keeps its place as a null cell, so the label and widget columns do not
    // shift left.
    QVERIFY(!row.at(1));
    QCOMPARE(creator.labelColumn(), 2);
    QCOMPARE(creator.widgetColumn(), 3);
    // This row was never put in a grid, so no window owns its widgets and they are deleted here.
    // Deleting the null cell at index 1 does nothing.
    for (int i = 0; i < row.count(); ++i)
        delete row.at(i);
}

QTEST_MAIN(TestSettingRows)
void TestSettingRows::dateEditorSpeaksTheProgramsLanguage()
{
    // Installed before the editor is made and kept in scope until its text has been read.
    InstalledLanguage polish(QStringLiteral("pl"));
    QVERIFY(polish.loaded());
    std::unique_ptr<Common::Widgets::WidgetWrapper> wrapper(
        Common::Widgets::createEditorWrapper(Common::Widgets::DateEditor));
    auto* editor = qobject_cast<QDateEdit*>(wrapper->widget());
    QVERIFY(editor);
    // Day 13 cannot be taken for a month, so the text also proves that the day comes first.
    wrapper->setValue(QDate(2026, 12, 13));
    QCOMPARE(editor->text(), QStringLiteral("13.12.2026"));
}

#include "tst_settingrows.moc"
