/*
 * Drives a filter bar through its real dialogs and editors: rows are ticked, buttons clicked, and
 * the resulting state, signals and predicates compared. A fresh four-column bar is built before
 * each test and its two dialogs are found among the application's top-level widgets by window
 * title, so the titles must be set first and must differ. Filters are switched on by confirming
 * one dialog and columns are shown by confirming the other; the tests check that the two sets stay
 * independent, that cancelling changes neither, and that both survive later calls. Child widgets
 * are reached by object name, so renaming one in the production code breaks these tests.
 */
#include "common/data/filters/AbstractFilterWidget.h"
#include "common/data/filters/ColumnFilterSpec.h"
#include "common/data/filters/FilterDialog.h"
#include "common/data/filters/FilterWidget.h"
#include "common/data/filters/IFilter.h"
#include "common/data/filters/NFiltersTrProvider.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace Common::Filters;

namespace {

// Must equal the untranslated text of the key given in init(), and differ from kColumnsTitle,
// because the title is what tells the two dialogs apart.
const QString kFilterTitle = "Between";   // key 6, stands in for the tab's dialog title
const QString kColumnsTitle = "Contains"; // key 5

// Hidden dialogs are found too, as topLevelWidgets() lists windows whether or not they are shown.
// The match is on the current title, so it works only while the untranslated texts are active;
// without a match the result is null.
FilterDialog *dialogTitled(const QString &title)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<FilterDialog *>(widget);
        if (dialog && dialog->windowTitle() == title)
            return dialog;
    }
    return nullptr;
}

QListWidget *listOf(FilterDialog *dialog)
{
    return dialog->findChild<QListWidget *>("list");
}

// Reads the tick marks from the list items themselves, so it shows what a user would see,
// including ticks not yet confirmed.
QSet<int> checkedRows(FilterDialog *dialog)
{
    QSet<int> rows;
    for (int i = 0; i < listOf(dialog)->count(); ++i) {
        if (listOf(dialog)->item(i)->checkState() == Qt::Checked)
            rows.insert(i);
    }
    return rows;
}

// Checks exactly the given rows, as a user does, and presses the button.
void answer(FilterDialog *dialog, const QSet<int> &rows, const char *button)
{
    // Rows that are not asked for get unticked, so nothing left from an earlier answer leaks in.
    // The button is given by object name, and the click is sent straight to it.
    QListWidget *list = listOf(dialog);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(rows.contains(i) ? Qt::Checked : Qt::Unchecked);
    QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
}

// Collects the first signal argument, the column number, into a set. Repeats and order are lost on
// purpose of comparison: announcements for 3, 1, 3 give {1, 3}.
QSet<int> changedColumns(const QSignalSpy &spy)
{
    QSet<int> columns;
    for (const QList<QVariant> &args : spy)
        columns.insert(args.at(0).toInt());
    return columns;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, so no test depends on the
// state another one left behind.
class TestFilterWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsHiddenWithEveryColumnShown();
    void confirmingFiltersShowsTheirEditors();
    void destroyingTheBarAnnouncesNothing();
    void xButtonSwitchesTheFilterOff();
    void cancelKeepsBothSets();
    void columnChoice();
    void secondSetColumnsIsIgnored();
    void unknownKindKeepsColumnsAligned();
    void languageSwitch();

private:
    // Declared before m_bar so that it is destroyed after it; init() hands its address to the
    // bar's titles and column names.
    NFiltersTrProvider m_texts;
    std::unique_ptr<FilterWidget> m_bar;
    // Not owned here; init() looks both dialogs up again for each new bar.
    FilterDialog *m_filterDialog = nullptr;
    FilterDialog *m_columnsDialog = nullptr;

    // The bar lays its editors out in column order.
    AbstractFilterWidget *editor(int column) const
    {
        // The layout index doubles as the column number, which fits m_bar because its four columns
        // have an editor each. An index past the end gives null.
        QLayoutItem *item = m_bar->widget()->layout()->itemAt(column);
        return item ? qobject_cast<AbstractFilterWidget *>(item->widget()) : nullptr;
    }
};

// Builds the bar that most tests share: column 0 is a time named "IN", column 1 a text named
// "OUT", column 2 an enumeration named "Yes" and column 3 a number from 0 to 100 named "No".
void TestFilterWidget::init()
{
    m_bar = std::make_unique<FilterWidget>();
    m_bar->setFilterDialogTitle(Common::TranslatedText(&m_texts, 6));
    m_bar->setColumnsDialogTitle(Common::TranslatedText(&m_texts, 5));
    // Names "IN", "OUT", "Yes", "No" from the operator texts, so the catalogue translates them.
    m_bar->setColumns({ColumnFilterSpec::timeColumn("HH:mm:ss"), ColumnFilterSpec(),
                       ColumnFilterSpec::enumColumn(QStringList{"IN", "OUT"}),
                       ColumnFilterSpec::numberColumn(qint64(0), qint64(100))},
                      TranslationListGetter({1, 2, 13, 14}, &m_texts));
    // Possible only after the titles were set above, since the lookup goes by title.
    m_filterDialog = dialogTitled(kFilterTitle);
    m_columnsDialog = dialogTitled(kColumnsTitle);
    // If a check fails in init(), Qt Test skips the test function, so the tests can use both
    // pointers without checking them again.
    QVERIFY(m_filterDialog);
    QVERIFY(m_columnsDialog);
}

void TestFilterWidget::cleanup()
{
    // Without this, the next init() would create its bar while the old one still exists. After
    // destroyingTheBarAnnouncesNothing() the pointer is already null and the reset does nothing.
    m_bar.reset();
}

void TestFilterWidget::startsHiddenWithEveryColumnShown()
{
    QVERIFY(m_bar->isHidden());
    QCOMPARE(m_bar->columnStates(), QSet<int>({0, 1, 2, 3}));
    QCOMPARE(m_bar->activeFilterCount(), 0);
    // -1 and 4 lie just outside the columns 0 to 3; they must give null like a column whose filter
    // is off.
    for (int column = -1; column <= 4; ++column)
        QCOMPARE(m_bar->filterOfColumn(column), nullptr);
    QCOMPARE(m_bar->findChildren<AbstractFilterWidget *>().size(), 4);
    // isHidden() is checked instead of !isVisible(), because any child of a hidden bar is
    // invisible; only isHidden() proves that the editor itself is switched off.
    for (auto *widget : m_bar->findChildren<AbstractFilterWidget *>())
        QVERIFY(widget->isHidden());
    QVERIFY(m_filterDialog->isHidden());
    QVERIFY(!m_filterDialog->isModal());
    // Qt 5 gives dialogs the question mark button by default, so it has to be removed explicitly.
    QVERIFY(!(m_filterDialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(listOf(m_filterDialog)->count(), 4);
    QCOMPARE(listOf(m_filterDialog)->item(2)->text(), QString("Yes"));
    QVERIFY(listOf(m_filterDialog)->item(2)->flags() & Qt::ItemIsUserCheckable);
    QCOMPARE(editor(3)->findChild<QLabel *>("label")->text(), QString("No"));
}

void TestFilterWidget::confirmingFiltersShowsTheirEditors()
{
    // Attached before the dialog is answered, so that it catches the announcements made while the
    // editors appear.
    QSignalSpy changed(m_bar.get(), &FilterWidget::filterChanged);
    m_bar->openFilterDialog();
    QVERIFY(m_filterDialog->isVisible());
    QVERIFY(checkedRows(m_filterDialog).isEmpty());
    answer(m_filterDialog, {1, 3}, "confirmButton");

    QVERIFY(m_filterDialog->isHidden());
    QVERIFY(m_bar->isVisible());
    QCOMPARE(m_bar->activeFilterCount(), 2);
    QCOMPARE(m_filterDialog->checkedItems(), QSet<int>({1, 3}));
    // isVisible() is true only if the bar is shown as well, so this covers the editor and its
    // parent together.
    QVERIFY(editor(1)->isVisible());
    QVERIFY(editor(3)->isVisible());
    QVERIFY(editor(0)->isHidden());
    // Each editor that appeared announced its column.
    QCOMPARE(changedColumns(changed), QSet<int>({1, 3}));

    QCOMPARE(m_bar->filterOfColumn(0), nullptr);
    editor(1)->findChild<QLineEdit *>("valueEdit")->setText("ab");
    // The caller owns the returned predicate, hence the unique_ptr. The editor starts with a
    // "starts with" match: "abc" passes for "ab", while "cab" contains it but does not start with
    // it.
    std::unique_ptr<IFilter> text(m_bar->filterOfColumn(1));
    QVERIFY(text);
    QVERIFY(text->accept("abc"));
    QVERIFY(!text->accept("cab"));
    // A predicate is a snapshot; the next request follows the editor.
    editor(1)->findChild<QLineEdit *>("valueEdit")->setText("c");
    // The old predicate still tests for "ab", although the editor now says "c".
    QVERIFY(text->accept("abc"));
    text.reset(m_bar->filterOfColumn(1));
    QVERIFY(!text->accept("abc"));

    // Between 0 and 100 at the start.
    const std::unique_ptr<IFilter> number(m_bar->filterOfColumn(3));
    // The upper bound is inclusive: 100 passes and 101 does not.
    QVERIFY(number->accept(100));
    QVERIFY(!number->accept(101));

    m_bar->openFilterDialog();
    QCOMPARE(checkedRows(m_filterDialog), QSet<int>({1, 3}));
}

void TestFilterWidget::destroyingTheBarAnnouncesNothing()
{
    m_bar->openFilterDialog();
    answer(m_filterDialog, {1, 3}, "confirmButton");
    QVERIFY(editor(1)->isVisible());
    int announced = 0;
    // Connected after the dialog was confirmed, so the announcements made by the appearing editors
    // are not counted and the expected number is exactly zero.
    connect(m_bar.get(), &FilterWidget::filterChanged, this, [&announced] { ++announced; });

    // Shown editors hide as the bar goes; a bar being torn down must not pass that on.
    m_bar.reset();
    QCOMPARE(announced, 0);
}

void TestFilterWidget::xButtonSwitchesTheFilterOff()
{
    m_bar->openFilterDialog();
    answer(m_filterDialog, {2}, "confirmButton");
    QVERIFY(m_bar->isVisible());
    // Created after the filter was switched on, so it records only what the click causes.
    QSignalSpy changed(m_bar.get(), &FilterWidget::filterChanged);

    QTest::mouseClick(editor(2)->findChild<QToolButton *>("xButton"), Qt::LeftButton);
    QVERIFY(editor(2)->isHidden());
    // The only active filter is gone, so the bar hides itself too.
    QVERIFY(m_bar->isHidden());
    QCOMPARE(m_bar->activeFilterCount(), 0);
    // The test does not fix the number of signals, only that there is at least one and that the
    // last names column 2.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toInt(), 2);
    QCOMPARE(m_bar->filterOfColumn(2), nullptr);

    // The dialog has to follow the editor's button: a filter switched off there must no longer be
    // ticked when the dialog opens again.
    m_bar->openFilterDialog();
    QVERIFY(checkedRows(m_filterDialog).isEmpty());

    // With another filter still on, the bar stays.
    answer(m_filterDialog, {0, 2}, "confirmButton");
    QTest::mouseClick(editor(0)->findChild<QToolButton *>("xButton"), Qt::LeftButton);
    QVERIFY(m_bar->isVisible());
    QCOMPARE(m_bar->activeFilterCount(), 1);
}

void TestFilterWidget::cancelKeepsBothSets()
{
    m_bar->openFilterDialog();
    answer(m_filterDialog, {0}, "confirmButton");
    // Both spies start after the first confirmation, so any signal they record comes from a
    // cancelled dialog.
    QSignalSpy changed(m_bar.get(), &FilterWidget::filterChanged);
    QSignalSpy visibility(m_bar.get(), &FilterWidget::visiblityChanged);

    m_bar->openFilterDialog();
    answer(m_filterDialog, {1, 2, 3}, "cancelButton");
    QVERIFY(m_filterDialog->isHidden());
    m_bar->openColumnsDialog();
    answer(m_columnsDialog, {}, "cancelButton");
    QVERIFY(m_columnsDialog->isHidden());

    QCOMPARE(m_bar->activeFilterCount(), 1);
    QCOMPARE(m_bar->columnStates(), QSet<int>({0, 1, 2, 3}));
    QVERIFY(changed.isEmpty());
    QVERIFY(visibility.isEmpty());
    // Rows 1, 2 and 3 were ticked when the dialog was cancelled; opening it again must go back to
    // the confirmed row 0.
    m_bar->openFilterDialog();
    QCOMPARE(checkedRows(m_filterDialog), QSet<int>({0}));
}

void TestFilterWidget::columnChoice()
{
    QSignalSpy visibility(m_bar.get(), &FilterWidget::visiblityChanged);
    m_bar->openColumnsDialog();
    QCOMPARE(checkedRows(m_columnsDialog), QSet<int>({0, 1, 2, 3}));
    answer(m_columnsDialog, {}, "confirmButton");
    // One confirmation gives one signal, even though four columns changed. Hiding all the columns
    // is allowed.
    QCOMPARE(visibility.count(), 1);
    QVERIFY(m_bar->columnStates().isEmpty());

    // The dialog is answered without being opened again, so a second confirmation alone must
    // replace the empty set with {0, 3}.
    answer(m_columnsDialog, {0, 3}, "confirmButton");
    QCOMPARE(visibility.count(), 2);
    QCOMPARE(m_bar->columnStates(), QSet<int>({0, 3}));
    // Choosing columns does not switch filters on.
    QCOMPARE(m_bar->activeFilterCount(), 0);
    QVERIFY(m_bar->isHidden());
}

void TestFilterWidget::secondSetColumnsIsIgnored()
{
    // Narrowing the choice to column 1 first makes a reset visible: a second setup that took
    // effect would no longer report exactly {1}.
    m_bar->openColumnsDialog();
    answer(m_columnsDialog, {1}, "confirmButton");
    m_bar->setColumns({ColumnFilterSpec::yesNoColumn()}, TranslationListGetter({9}, &m_texts));
    QCOMPARE(m_bar->findChildren<AbstractFilterWidget *>().size(), 4);
    QCOMPARE(m_bar->columnStates(), QSet<int>({1}));
    QCOMPARE(listOf(m_filterDialog)->count(), 4);
    // Still the first name of the original setup, not the one passed in the second call.
    QCOMPARE(listOf(m_filterDialog)->item(0)->text(), QString("IN"));
}

void TestFilterWidget::unknownKindKeepsColumnsAligned()
{
    FilterWidget bar;
    // Kind 42 gets no editor, so three columns yield two editors, yet the column keeps its number
    // and its place among the shown columns.
    bar.setColumns({ColumnFilterSpec(), ColumnFilterSpec(42), ColumnFilterSpec::yesNoColumn()},
                   TranslationListGetter({1, 2, 13}, &m_texts));
    QCOMPARE(bar.findChildren<AbstractFilterWidget *>().size(), 2);
    QCOMPARE(bar.columnStates(), QSet<int>({0, 1, 2}));
    bar.openFilterDialog();
    FilterDialog *dialog = nullptr;
    // This bar was given no titles, so its dialog cannot be found by title. Being visible
    // identifies it, because the dialogs of m_bar were not opened in this test.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *candidate = qobject_cast<FilterDialog *>(widget);
        if (candidate && candidate->isVisible())
            dialog = candidate;
    }
    QVERIFY(dialog);
    // Ticks the column without an editor as well, to show that asking for its filter gives null
    // and does not disturb column 2.
    answer(dialog, {1, 2}, "confirmButton");
    QCOMPARE(bar.filterOfColumn(1), nullptr);
    // Column 2 is still the yes/no column.
    const std::unique_ptr<IFilter> yes(bar.filterOfColumn(2));
    QVERIFY(yes);
    QVERIFY(yes->accept(true));
    QVERIFY(!yes->accept(false));
}

void TestFilterWidget::languageSwitch()
{
    m_bar->openFilterDialog();
    answer(m_filterDialog, {3}, "confirmButton");
    // Changed before the switch so that the check further down can tell whether the choice was
    // kept.
    editor(3)->findChild<QComboBox *>("chooseOptionCombo")->setCurrentIndex(2);

    // If a check below fails and returns early, the translator's destructor removes it from the
    // application, so later tests still start untranslated.
    QTranslator polish;
    QVERIFY(polish.load(":/i18n/commonlib_polish.qm"));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    // Widgets learn of the new language through posted events. They must be delivered before the
    // texts are read, or the old ones would still be there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();

    // The same keys, 6 and 5, now looked up in the Polish catalogue; the dialogs are reached
    // through the stored pointers because their titles no longer match the constants.
    QCOMPARE(m_filterDialog->windowTitle(), QString("Pomiędzy"));
    QCOMPARE(m_columnsDialog->windowTitle(), QString("Zawiera"));
    QCOMPARE(listOf(m_columnsDialog)->item(0)->text(), QString("WE"));
    QCOMPARE(listOf(m_filterDialog)->item(2)->text(), QString("Tak"));
    QCOMPARE(editor(3)->findChild<QLabel *>("label")->text(), QString("Nie"));
    QCOMPARE(m_filterDialog->findChild<QLabel *>("label")->text(), QString("Wybierz kolumny do filtrowania"));
    QCOMPARE(m_columnsDialog->findChild<QPushButton *>("confirmButton")->text(), QString("Zatwierdź"));
    QCOMPARE(m_columnsDialog->findChild<QPushButton *>("cancelButton")->text(), QString("Anuluj"));

    // State survives the switch.
    QCOMPARE(m_bar->activeFilterCount(), 1);
    QCOMPARE(editor(3)->findChild<QComboBox *>("chooseOptionCombo")->currentIndex(), 2);
    m_bar->openFilterDialog();
    QCOMPARE(checkedRows(m_filterDialog), QSet<int>({3}));

    // Going back must restore the source texts, which also matters to init(), as it finds the
    // dialogs by their untranslated titles.
    QVERIFY(QCoreApplication::removeTranslator(&polish));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QCOMPARE(m_filterDialog->windowTitle(), kFilterTitle);
    QCOMPARE(editor(3)->findChild<QLabel *>("label")->text(), QString("No"));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestFilterWidget)
#include "tst_filterwidget.moc"
