/*
 * Checks ColumnFilterSpec, the description of how a column is filtered, and createFilterWidget(),
 * which turns such a description into an editor. The first two tests read the spec back and pin
 * down what its getters answer when a field does not belong to the kind. The last two build
 * editors and look inside them for the class, ownership, ranges, formats and values that the spec
 * asked for. No window is shown and no state is shared between the tests.
 */
#include "common/data/filters/AbstractFilterWidget.h"
#include "common/data/filters/ColumnFilterSpec.h"
#include "common/data/filters/FilterWidgetFactory.h"
#include "common/data/filters/NFiltersTrProvider.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using namespace Common::Filters;

// Lets QTest store a spec in a table column and QFETCH read it back.
Q_DECLARE_METATYPE(Common::Filters::ColumnFilterSpec)

class TestColumnFilterSpec : public QObject
{
    Q_OBJECT

private slots:
    void contentFollowsTheKind_data();
    void contentFollowsTheKind();
    void numberColumns();
    void factoryBuildsTheEditorOfEachKind_data();
    void factoryBuildsTheEditorOfEachKind();
    void factorySetsUpTheEditor();
};

void TestColumnFilterSpec::contentFollowsTheKind_data()
{
    QTest::addColumn<ColumnFilterSpec>("spec");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    // In these rows 0 marks values from a translation getter, 1 a plain list and 2 a kind that has
    // no enumeration values.
    QTest::addColumn<int>("enumSource");
    QTest::addColumn<QStringList>("plain");

    // The spec may answer a null QString where the cell is empty; QString compares the two as
    // equal.
    QTest::newRow("default is text") << ColumnFilterSpec() << int(ColumnFilterKind::Text) << "" << "" << 2 << QStringList();
    QTest::newRow("yes/no") << ColumnFilterSpec::yesNoColumn() << int(ColumnFilterKind::YesNo) << "" << "" << 2 << QStringList();
    QTest::newRow("date") << ColumnFilterSpec::dateColumn("dd-MM-yyyy") << int(ColumnFilterKind::Date) << "dd-MM-yyyy" << "" << 2 << QStringList();
    QTest::newRow("time") << ColumnFilterSpec::timeColumn("HH:mm:ss") << int(ColumnFilterKind::Time) << "" << "HH:mm:ss" << 2 << QStringList();
    QTest::newRow("plain enum") << ColumnFilterSpec::enumColumn(QStringList{"A", "B"}) << int(ColumnFilterKind::Enumeration) << "" << "" << 1 << QStringList{"A", "B"};
    // An empty getter still counts as the translated source: the choice follows the argument's
    // type, not whether it holds values.
    QTest::newRow("translated enum") << ColumnFilterSpec::enumColumn(TranslationListGetter()) << int(ColumnFilterKind::Enumeration) << "" << "" << 0 << QStringList();
}

void TestColumnFilterSpec::contentFollowsTheKind()
{
    QFETCH(ColumnFilterSpec, spec);
    QFETCH(int, kind);
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(int, enumSource);
    QFETCH(QStringList, plain);

    QCOMPARE(spec.kind(), kind);
    QCOMPARE(spec.dateFormat(), dateFormat);
    QCOMPARE(spec.timeFormat(), timeFormat);
    // Read for kinds other than Enumeration too, where it has to give source 2 and an empty list.
    QCOMPARE(spec.enumValues().source, enumSource);
    QCOMPARE(spec.enumValues().plain, plain);
    // Every kind but Number answers the default integer range.
    const NumberRange range = spec.numberRange();
    QCOMPARE(range.numberType, NumberRange::Integer);
    QCOMPARE(range.intLower, qint64(-1000));
    QCOMPARE(range.intUpper, qint64(1000));
    QCOMPARE(range.realLower, -10000.0);
    QCOMPARE(range.realUpper, 10000.0);
}

void TestColumnFilterSpec::numberColumns()
{
    // The qint64 casts select the integer form of numberColumn(). 70000000000 does not fit in 32
    // bits, so this also shows that the spec keeps the full 64-bit bound.
    const ColumnFilterSpec integer = ColumnFilterSpec::numberColumn(qint64(-5), qint64(70000000000));
    QCOMPARE(integer.kind(), int(ColumnFilterKind::Number));
    QCOMPARE(integer.numberRange().numberType, NumberRange::Integer);
    QCOMPARE(integer.numberRange().intUpper, qint64(70000000000));
    // The pair that was not set keeps its defaults, here -10000 to 10000 for the real bounds, and
    // the integer bounds of the real column below likewise.
    QCOMPARE(integer.numberRange().realUpper, 10000.0);

    const ColumnFilterSpec real = ColumnFilterSpec::numberColumn(-0.5, 0.5);
    QCOMPARE(real.numberRange().numberType, NumberRange::Real);
    QCOMPARE(real.numberRange().realLower, -0.5);
    QCOMPARE(real.numberRange().intLower, qint64(-1000));
    QCOMPARE(real.dateFormat(), QString());

    // Naming just the number type gives that type with the default bounds.
    const ColumnFilterSpec realDefaults = ColumnFilterSpec::numberColumn(NumberRange::Real);
    QCOMPARE(realDefaults.numberRange().numberType, NumberRange::Real);
    QCOMPARE(realDefaults.numberRange().realLower, -10000.0);
}

void TestColumnFilterSpec::factoryBuildsTheEditorOfEachKind_data()
{
    QTest::addColumn<ColumnFilterSpec>("spec");
    // Holds the class name including its namespaces, as the meta-object reports it. An empty cell
    // means that the factory must return null.
    QTest::addColumn<QString>("editor");

    QTest::newRow("integer") << ColumnFilterSpec::numberColumn(NumberRange::Integer) << "Common::Filters::NNumericIntFilter";
    QTest::newRow("real") << ColumnFilterSpec::numberColumn(NumberRange::Real) << "Common::Filters::NumericFilterWidget";
    QTest::newRow("text") << ColumnFilterSpec() << "Common::Filters::StringFilterWidget";
    QTest::newRow("time") << ColumnFilterSpec::timeColumn("HH:mm") << "Common::Filters::TimeFilterWidget";
    QTest::newRow("date") << ColumnFilterSpec::dateColumn("dd.MM.yyyy") << "Common::Filters::DateFilterWidget";
    QTest::newRow("translated enum") << ColumnFilterSpec::enumColumn(TranslationListGetter()) << "Common::Filters::TranslationEnumFilterWidget";
    QTest::newRow("plain enum") << ColumnFilterSpec::enumColumn(QStringList{"A"}) << "Common::Filters::NormalEnumFilterWidget";
    // A spec made from the bare kind has neither a list nor a getter; the factory falls back to
    // the plain editor.
    QTest::newRow("enum without values") << ColumnFilterSpec(int(ColumnFilterKind::Enumeration)) << "Common::Filters::NormalEnumFilterWidget";
    QTest::newRow("yes/no") << ColumnFilterSpec::yesNoColumn() << "Common::Filters::BoolFilterWidget";
    // Numbers outside the known kinds, above or below, give no editor rather than a text one.
    QTest::newRow("unknown kind") << ColumnFilterSpec(6) << "";
    QTest::newRow("negative kind") << ColumnFilterSpec(-1) << "";
}

void TestColumnFilterSpec::factoryBuildsTheEditorOfEachKind()
{
    QFETCH(ColumnFilterSpec, spec);
    QFETCH(QString, editor);
    // The factory returns a raw pointer, and the caller takes ownership.
    const std::unique_ptr<AbstractFilterWidget> widget(createFilterWidget(spec));
    if (editor.isEmpty()) {
        QVERIFY(!widget);
        // Leaves here because the checks below dereference the widget.
        return;
    }
    QVERIFY(widget);
    // Compares the exact class; a cast to the expected type would also accept a class derived from
    // it.
    QCOMPARE(QString(widget->metaObject()->className()), editor);
    QCOMPARE(widget->parent(), nullptr);
    // The provider is a child of the editor and is therefore deleted along with it.
    QCOMPARE(widget->findChildren<NFiltersTrProvider *>().size(), 1);
}

// The parts are looked up by object name and type together, so renaming "lowerValue", "upperValue"
// or "valueCombo", or changing a widget's class, means changing these lookups as well.
void TestColumnFilterSpec::factorySetsUpTheEditor()
{
    const std::unique_ptr<AbstractFilterWidget> integer(
        createFilterWidget(ColumnFilterSpec::numberColumn(qint64(-3), qint64(9))));
    // The range lies within int, so the 64-bit bounds reach the QSpinBox unchanged.
    auto *intBox = integer->findChild<QSpinBox *>("upperValue");
    QCOMPARE(intBox->minimum(), -3);
    QCOMPARE(intBox->maximum(), 9);

    const std::unique_ptr<AbstractFilterWidget> real(
        createFilterWidget(ColumnFilterSpec::numberColumn(-2.5, 7.25)));
    // QDoubleSpinBox rounds its bounds to its number of decimals. -2.5 and 7.25 need two at most,
    // so they come back exactly.
    auto *realBox = real->findChild<QDoubleSpinBox *>("lowerValue");
    QCOMPARE(realBox->minimum(), -2.5);
    QCOMPARE(realBox->maximum(), 7.25);

    const std::unique_ptr<AbstractFilterWidget> date(
        createFilterWidget(ColumnFilterSpec::dateColumn("dd-MM-yyyy")));
    // The format has to reach both ends of the range, so the two edits are checked one by one.
    QCOMPARE(date->findChild<QDateTimeEdit *>("lowerValue")->displayFormat(), QString("dd-MM-yyyy"));
    QCOMPARE(date->findChild<QDateTimeEdit *>("upperValue")->displayFormat(), QString("dd-MM-yyyy"));

    const std::unique_ptr<AbstractFilterWidget> time(
        createFilterWidget(ColumnFilterSpec::timeColumn("HH:mm:ss")));
    QCOMPARE(time->findChild<QTimeEdit *>("lowerValue")->displayFormat(), QString("HH:mm:ss"));
    QCOMPARE(time->findChild<QTimeEdit *>("upperValue")->displayFormat(), QString("HH:mm:ss"));

    const std::unique_ptr<AbstractFilterWidget> plain(
        createFilterWidget(ColumnFilterSpec::enumColumn(QStringList{"IN", "OUT"})));
    auto *values = plain->findChild<QComboBox *>("valueCombo");
    QCOMPARE(values->count(), 2);
    // The second entry shows that the list keeps its order.
    QCOMPARE(values->itemText(1), QString("OUT"));
}

QTEST_MAIN(TestColumnFilterSpec)
#include "tst_columnfilterspec.moc"
