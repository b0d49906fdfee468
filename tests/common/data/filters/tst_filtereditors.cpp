/*
 * Checks the filter editors as a user meets them: the operator list, the value fields, the signals
 * and the predicate that comes out. Editors are built from a short kind name by specOf() and
 * editorOf(), and their inner widgets are reached by object name. The accepts() helper asks the
 * editor for a new filter at each call, so a check reflects the state the editor has at that
 * moment. Range editors share one generic test, for which valueOf() and setValueOf() hide the
 * differences between the four widget classes. Language tests install the Polish translator and
 * remove it again, because it affects the whole application.
 */
#include "common/data/filters/AbstractFilterWidget.h"
#include "common/data/filters/ColumnFilterSpec.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/FilterWidgetFactory.h"
#include "common/data/filters/IFilter.h"
#include "common/data/filters/NFiltersTrProvider.h"
#include "common/data/filters/NNumericIntFilter.h"
#include "common/data/filters/TranslationEnumFilterWidget.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <limits>
#include <memory>

using namespace Common::Filters;

namespace {

using EditorPtr = std::unique_ptr<AbstractFilterWidget>;

// The numeric ranges are narrow and symmetric, so the start values are easy to tell apart.
ColumnFilterSpec specOf(const QString &kind)
{
    if (kind == "int")
        return ColumnFilterSpec::numberColumn(qint64(-100), qint64(100));
    if (kind == "real")
        return ColumnFilterSpec::numberColumn(-100.0, 100.0);
    if (kind == "date")
        return ColumnFilterSpec::dateColumn("yyyy-MM-dd");
    if (kind == "time")
        return ColumnFilterSpec::timeColumn("HH:mm:ss.zzz");
    if (kind == "enum")
        return ColumnFilterSpec::enumColumn(QStringList({"IN", "OUT", "ERR"}));
    if (kind == "bool")
        return ColumnFilterSpec::yesNoColumn();
    // Any other name, "text" included, gives the default spec and with it the text editor; a
    // misspelt kind therefore does not fail here.
    return ColumnFilterSpec();
}

EditorPtr editorOf(const QString &kind)
{
    return EditorPtr(createFilterWidget(specOf(kind)));
}

// The returned widget belongs to the editor, so the pointer is good for as long as the editor
// lives.
QComboBox *operatorCombo(QWidget *editor)
{
    return editor->findChild<QComboBox *>("chooseOptionCombo");
}

// Returned as QWidget because its class depends on the kind; valueOf() and setValueOf() find out
// which one it is.
QWidget *lowerEdit(QWidget *editor)
{
    return editor->findChild<QWidget *>("lowerValue");
}

QWidget *upperEdit(QWidget *editor)
{
    return editor->findChild<QWidget *>("upperValue");
}

// The value of any of the four range editors, as the type it holds.
QVariant valueOf(QWidget *edit)
{
    if (auto *box = qobject_cast<QDoubleSpinBox *>(edit))
        return box->value();
    if (auto *box = qobject_cast<QSpinBox *>(edit))
        return box->value();
    // Has to be asked before QDateTimeEdit, the base class of QTimeEdit. The other way round a
    // time editor would answer with its date.
    if (auto *time = qobject_cast<QTimeEdit *>(edit))
        return time->time();
    if (auto *date = qobject_cast<QDateTimeEdit *>(edit))
        return date->date();
    // An unknown widget, or a null pointer, gives an invalid QVariant.
    return {};
}

// Sets the value the way a user's edit does: through the editor's own setter.
void setValueOf(QWidget *edit, const QVariant &value)
{
    // Uses the same order as valueOf(), with QTimeEdit ahead of its base class. A widget of
    // another class is left unchanged.
    if (auto *box = qobject_cast<QDoubleSpinBox *>(edit))
        box->setValue(value.toDouble());
    else if (auto *box = qobject_cast<QSpinBox *>(edit))
        box->setValue(value.toInt());
    else if (auto *time = qobject_cast<QTimeEdit *>(edit))
        time->setTime(value.toTime());
    else if (auto *date = qobject_cast<QDateTimeEdit *>(edit))
        date->setDate(value.toDate());
}

// The filter is deleted again right after the answer. An editor that creates no filter counts as
// refusing the value.
bool accepts(const AbstractFilterWidget &editor, const QVariant &value)
{
    const std::unique_ptr<IFilter> filter(editor.createFilter());
    return filter && filter->accept(value);
}

} // namespace

class TestFilterEditors : public QObject
{
    Q_OBJECT

private slots:
    void operatorTexts_data();
    void operatorTexts();
    void rangeStartValues();
    void rangeKeptInOrder_data();
    void rangeKeptInOrder();
    void predicatesFromEditorState();
    void translatedEnumeration();
    void xButtonHidesAndAnnounces();
    void showAndHideAnnounceTheColumn();
    void languageSwitchKeepsOperator();
    void dateCalendarsFollowTheLanguage();
    void integerBoundsClampedToInt();
};

// The position of a text is the index that other tests pass to setCurrentIndex(), so a change of
// order here affects them as well.
void TestFilterEditors::operatorTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts");

    const QStringList numbers{"Between", "Lower than", "Greater than", "Equal"};
    const QStringList times{"Between", "Earlier than", "Later than", "Equal"};
    QTest::newRow("int") << "int" << numbers;
    QTest::newRow("real") << "real" << numbers;
    QTest::newRow("date") << "date" << times;
    QTest::newRow("time") << "time" << times;
    QTest::newRow("text") << "text" << QStringList{"Starts with", "Ends with", "Contains", "Equal"};
    QTest::newRow("enum") << "enum" << QStringList{"Equal", "Not equal"};
    QTest::newRow("bool") << "bool" << QStringList{"Yes", "No"};
}

void TestFilterEditors::operatorTexts()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    const EditorPtr editor = editorOf(kind);
    QComboBox *combo = operatorCombo(editor.get());
    QVERIFY(combo);
    // The entire list is collected before comparing, so a missing, extra or moved operator is
    // caught too.
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, texts);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(editor->findChild<QLabel *>("label")->text(), QString());
    // The object name is the same for each kind of editor, so it does not tell them apart.
    QCOMPARE(editor->objectName(), QString("Common__Filters__AbstractFilterWidget"));
    // The editor owns the provider it was built with.
    QCOMPARE(editor->findChildren<NFiltersTrProvider *>().size(), 1);
}

void TestFilterEditors::rangeStartValues()
{
    const EditorPtr real = editorOf("real");
    // Number editors start with the widest range, each end sitting on its bound.
    QCOMPARE(valueOf(lowerEdit(real.get())), QVariant(-100.0));
    QCOMPARE(valueOf(upperEdit(real.get())), QVariant(100.0));
    QCOMPARE(qobject_cast<QDoubleSpinBox *>(lowerEdit(real.get()))->decimals(), 2);
    QCOMPARE(qobject_cast<QDoubleSpinBox *>(upperEdit(real.get()))->minimum(), -100.0);

    const EditorPtr integer = editorOf("int");
    QCOMPARE(valueOf(lowerEdit(integer.get())), QVariant(-100));
    QCOMPARE(valueOf(upperEdit(integer.get())), QVariant(100));

    // Taken before the editor is built: if midnight passes in between, the editor's date may be
    // this day or the next, and either is accepted.
    const QDate before = QDate::currentDate();
    const EditorPtr date = editorOf("date");
    const QDate upperDate = valueOf(upperEdit(date.get())).toDate();
    QVERIFY(upperDate == before || upperDate == QDate::currentDate());
    // Measured from the editor's own upper date, so midnight does not matter. addMonths() shortens
    // the day where needed: six months before 31 August 2024 is 29 February 2024.
    QCOMPARE(valueOf(lowerEdit(date.get())), QVariant(upperDate.addMonths(-6)));
    QVERIFY(qobject_cast<QDateTimeEdit *>(lowerEdit(date.get()))->calendarPopup());

    const QTime now = QTime::currentTime();
    const EditorPtr time = editorOf("time");
    const QTime lower = valueOf(lowerEdit(time.get())).toTime();
    const QTime upper = valueOf(upperEdit(time.get())).toTime();
    QCOMPARE(lower.msec(), 0);
    QCOMPARE(upper.msec(), 0);
    // Two hours either side of now, wrapping around midnight.
    const int day = 24 * 3600 * 1000;
    // Around midnight the upper time is the smaller one. At 23:00 the ends are 21:00 and 01:00,
    // and msecsTo() gives -20 h; adding 24 h and taking the remainder gives the expected 4 h.
    QCOMPARE((lower.msecsTo(upper) + day) % day, 4 * 3600 * 1000);
    // The 5 s margin covers the dropped milliseconds and the time spent building the editor.
    QVERIFY(qAbs((lower.msecsTo(now) + day) % day - 2 * 3600 * 1000) < 5000);

    // isHidden() reports an explicit hide, so it can be asked although the editors are not on
    // screen.
    for (const EditorPtr *editor : {&real, &integer, &date, &time})
        QVERIFY(!upperEdit(editor->get())->isHidden());
}

// In each row a < b < c, and belowC lies just under c: one less for int, 0.01 less for real, the
// day before 1 March in a leap year, and one millisecond before noon.
void TestFilterEditors::rangeKeptInOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<QVariant>("c");
    QTest::addColumn<QVariant>("belowC");

    QTest::newRow("int") << "int" << QVariant(1) << QVariant(2) << QVariant(3) << QVariant(2);
    QTest::newRow("real") << "real" << QVariant(1.5) << QVariant(2.5) << QVariant(3.5) << QVariant(3.49);
    QTest::newRow("date") << "date" << QVariant(QDate(2024, 1, 1)) << QVariant(QDate(2024, 2, 1))
                          << QVariant(QDate(2024, 3, 1)) << QVariant(QDate(2024, 2, 29));
    QTest::newRow("time") << "time" << QVariant(QTime(10, 0)) << QVariant(QTime(11, 0))
                          << QVariant(QTime(12, 0)) << QVariant(QTime(11, 59, 59, 999));
}

void TestFilterEditors::rangeKeptInOrder()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(QVariant, c);
    QFETCH(QVariant, belowC);

    const EditorPtr editor = editorOf(kind);
    // The column number that the editor's signals have to carry.
    editor->setIndex(5);
    QWidget *lower = lowerEdit(editor.get());
    QWidget *upper = upperEdit(editor.get());
    QSignalSpy changed(editor.get(), &AbstractFilterWidget::filterChanged);

    // Between: the lower value cannot pass the upper one, nor the upper fall below the lower.
    setValueOf(lower, a);
    setValueOf(upper, b);
    // With the int row, 3 is above the upper value 2, so the lower field stops at 2.
    setValueOf(lower, c);
    QCOMPARE(valueOf(lower), b);
    // The upper field stops in the same way: 1 is below the lower value 2, so it remains 2.
    setValueOf(upper, a);
    QCOMPARE(valueOf(upper), b);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toInt(), 5);

    // Lower than: only the lower value counts and it may pass the hidden upper one.
    operatorCombo(editor.get())->setCurrentIndex(1);
    // Hiding the upper field does not reset it; it still holds b, which the switch back to Between
    // relies on.
    QVERIFY(upper->isHidden());
    setValueOf(lower, c);
    QCOMPARE(valueOf(lower), c);
    QCOMPARE(valueOf(upper), b);
    // The comparison is strict: with the int row 2 passes and 3 does not.
    QVERIFY(accepts(*editor, belowC));
    QVERIFY(!accepts(*editor, c));

    // Back to Between: the upper value is raised to the lower one.
    changed.clear();
    operatorCombo(editor.get())->setCurrentIndex(0);
    QVERIFY(!upper->isHidden());
    // The int row now has the range 3 to 3. Both ends belong to it, so 3 is accepted and 2
    // refused.
    QCOMPARE(valueOf(upper), c);
    QVERIFY(!changed.isEmpty());
    QVERIFY(accepts(*editor, c));
    QVERIFY(!accepts(*editor, belowC));

    // Greater than and Equal use the lower value.
    operatorCombo(editor.get())->setCurrentIndex(2);
    // Strict as well, so the bound itself is refused.
    QVERIFY(!accepts(*editor, c));
    operatorCombo(editor.get())->setCurrentIndex(3);
    QVERIFY(accepts(*editor, c));
    QVERIFY(!accepts(*editor, belowC));
    // An invalid value, such as a cell without data, does not match.
    QVERIFY(!accepts(*editor, QVariant()));
}

void TestFilterEditors::predicatesFromEditorState()
{
    const EditorPtr text = editorOf("text");
    auto *edit = text->findChild<QLineEdit *>("valueEdit");
    QSignalSpy textChanged(text.get(), &AbstractFilterWidget::filterChanged);
    edit->setText("Te");
    // One change of the text gives exactly one signal.
    QCOMPARE(textChanged.count(), 1);
    QVERIFY(accepts(*text, "Test"));
    // The comparison respects case.
    QVERIFY(!accepts(*text, "test"));
    operatorCombo(text.get())->setCurrentIndex(1); // Ends with
    QVERIFY(!accepts(*text, "Test"));
    QVERIFY(accepts(*text, "ToTe"));
    operatorCombo(text.get())->setCurrentIndex(3); // Equal
    QVERIFY(accepts(*text, "Te"));
    QVERIFY(!accepts(*text, "Tea"));
    // An empty field under Equal still filters: it lets empty text through and refuses the rest.
    edit->clear();
    QVERIFY(accepts(*text, ""));
    QVERIFY(!accepts(*text, "x"));

    const EditorPtr yesNo = editorOf("bool");
    QVERIFY(accepts(*yesNo, true));
    QVERIFY(!accepts(*yesNo, false));
    // The operator list doubles as the value here: index 0 asks for yes and index 1 for no.
    operatorCombo(yesNo.get())->setCurrentIndex(1);
    QVERIFY(accepts(*yesNo, false));
    // An invalid QVariant converts to false, so a plain toBool() would let it pass as "No". The
    // filter has to refuse it.
    QVERIFY(!accepts(*yesNo, QVariant()));

    const EditorPtr plain = editorOf("enum");
    auto *values = plain->findChild<QComboBox *>("valueCombo");
    QCOMPARE(values->currentText(), QString("IN"));
    QSignalSpy enumChanged(plain.get(), &AbstractFilterWidget::filterChanged);
    values->setCurrentIndex(1);
    QCOMPARE(enumChanged.count(), 1);
    QVERIFY(accepts(*plain, "OUT"));
    QVERIFY(!accepts(*plain, "IN"));
    // The chosen value stays OUT and just the comparison turns round, so OUT is now refused and
    // ERR accepted.
    operatorCombo(plain.get())->setCurrentIndex(1); // Not equal
    QVERIFY(!accepts(*plain, "OUT"));
    QVERIFY(accepts(*plain, "ERR"));
}

void TestFilterEditors::translatedEnumeration()
{
    // Declared before the editor, so the provider that the getter points to outlives it.
    NFiltersTrProvider texts;
    const TranslationListGetter values({int(FilterTextId::In), int(FilterTextId::Out)}, &texts);
    const EditorPtr editor(createFilterWidget(ColumnFilterSpec::enumColumn(values)));
    QVERIFY(qobject_cast<TranslationEnumFilterWidget *>(editor.get()));
    auto *combo = editor->findChild<QComboBox *>("valueCombo");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QString("OUT"));
    // The filter compares with the text of the entry, not with its numeric id, and the first entry
    // is selected at the start.
    QVERIFY(accepts(*editor, "IN"));
    QVERIFY(!accepts(*editor, "OUT"));
}

void TestFilterEditors::xButtonHidesAndAnnounces()
{
    const EditorPtr editor = editorOf("text");
    editor->setIndex(3);
    editor->show();
    // The click below needs a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));

    // Both signals write into one list because their relative order matters, which two separate
    // spies would not show. The connections are made after show(), so the signal sent on showing
    // is not recorded.
    QStringList events;
    connect(editor.get(), &AbstractFilterWidget::filterChanged, this,
            [&](int index) { events << QString("filterChanged %1").arg(index); });
    connect(editor.get(), &AbstractFilterWidget::xClicked, this,
            [&](int index) { events << QString("xClicked %1").arg(index); });
    QTest::mouseClick(editor->findChild<QToolButton *>("xButton"), Qt::LeftButton);
    QVERIFY(editor->isHidden());
    QCOMPARE(events, QStringList({"filterChanged 3", "xClicked 3"}));
}

void TestFilterEditors::showAndHideAnnounceTheColumn()
{
    const EditorPtr editor = editorOf("real");
    editor->setIndex(2);
    QSignalSpy changed(editor.get(), &AbstractFilterWidget::filterChanged);
    editor->show();
    // The show and hide events are delivered during the calls themselves, so the count can be
    // checked without running the event loop.
    QCOMPARE(changed.count(), 1);
    editor->hide();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 2);
}

void TestFilterEditors::languageSwitchKeepsOperator()
{
    NFiltersTrProvider texts;
    const EditorPtr editor = editorOf("time");
    const EditorPtr values(
        createFilterWidget(ColumnFilterSpec::enumColumn(TranslationListGetter({1, 2}, &texts))));
    // An index other than 0, so that a list refilled on the language change without restoring its
    // selection would be noticed.
    operatorCombo(editor.get())->setCurrentIndex(2);

    QTranslator polish;
    QVERIFY(polish.load(":/i18n/commonlib_polish.qm"));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    // The widgets get the language change through posted events, so these have to be delivered
    // before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();

    QComboBox *combo = operatorCombo(editor.get());
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(combo->itemText(0), QString("Pomiędzy"));
    QCOMPARE(combo->itemText(1), QString("Wcześniej niż"));
    QCOMPARE(combo->itemText(2), QString("Później niż"));
    // The operators of the enumeration editor do follow the language, unlike its values.
    QCOMPARE(operatorCombo(values.get())->itemText(1), QString("Różne"));
    // Value texts of a translated enumeration stay as read at construction.
    QCOMPARE(values->findChild<QComboBox *>("valueCombo")->itemText(0), QString("IN"));

    // Going back is tested too: the texts return to English and the selection survives a second
    // change.
    QVERIFY(QCoreApplication::removeTranslator(&polish));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QCOMPARE(combo->itemText(2), QString("Later than"));
    QCOMPARE(combo->currentIndex(), 2);
}

void TestFilterEditors::integerBoundsClampedToInt()
{
    // The editor takes over the provider. 1 << 40 is 1099511627776, and cutting it down to 32 bits
    // would leave 0; clamping gives 2147483647 instead.
    NNumericIntFilter editor(new NFiltersTrProvider, std::numeric_limits<qint64>::min(), qint64(1) << 40);
    auto *lower = qobject_cast<QSpinBox *>(lowerEdit(&editor));
    auto *upper = qobject_cast<QSpinBox *>(upperEdit(&editor));
    QCOMPARE(lower->minimum(), std::numeric_limits<int>::min());
    QCOMPARE(upper->maximum(), std::numeric_limits<int>::max());
    // The start values follow the clamped bounds, not the ones passed in.
    QCOMPARE(lower->value(), std::numeric_limits<int>::min());
    QCOMPARE(upper->value(), std::numeric_limits<int>::max());
}

// Needs just the class declaration, which is why a test function can still be defined below.
QTEST_MAIN(TestFilterEditors)
void TestFilterEditors::dateCalendarsFollowTheLanguage()
{
    const EditorPtr editor = editorOf("date");
    // Asks the calendars anew at each call, which lets QTRY_COMPARE repeat the question.
    // QDateTimeEdit has a calendar widget to offer only while its calendar popup is enabled.
    const auto calendarLanguages = [&editor] {
        QList<QLocale::Language> languages;
        for (QWidget *end : {lowerEdit(editor.get()), upperEdit(editor.get())})
            languages << qobject_cast<QDateTimeEdit *>(end)->calendarWidget()->locale().language();
        return languages;
    };
    // Not the system's C locale: the program's language.
    QCOMPARE(calendarLanguages(), QList<QLocale::Language>({QLocale::English, QLocale::English}));

    QTranslator polish;
    QVERIFY(polish.load(":/i18n/commonlib_polish.qm"));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    // Retries while the event loop runs, since the language change reaches the editor through
    // posted events.
    QTRY_COMPARE(calendarLanguages(), QList<QLocale::Language>({QLocale::Polish, QLocale::Polish}));
    // The value keeps its numeric form.
    QCOMPARE(qobject_cast<QDateTimeEdit *>(upperEdit(editor.get()))->displayFormat(),
             QStringLiteral("yyyy-MM-dd"));
    QVERIFY(QCoreApplication::removeTranslator(&polish));
    // Waits again, as removing the translator is announced in the same way.
    QTRY_COMPARE(calendarLanguages(), QList<QLocale::Language>({QLocale::English, QLocale::English}));
}

#include "tst_filtereditors.moc"
