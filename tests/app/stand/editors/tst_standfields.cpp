/*
 * Checks the fields that FieldFactory builds and the rows a form keeps around them: ranges and
 * decimals, option codes, labels, row removal, disabling and the mouse wheel. Most tests make a
 * factory from stand limits, a text provider and a parent widget, then examine a field alone or
 * add it to a CountingLayout, whose counter shows which changes reach the form. A lone field
 * learns its unit system through applyInfo, a form's fields through setFieldsUnitSystem. The wheel
 * test needs more: a complete form in a scrolling page, in a window that is shown and active.
 */
#include "app/stand/editors/AbstractLayout.h"
#include "app/stand/editors/AdvancedStepLayout.h"
#include "app/stand/editors/AppLayoutsTrProvider.h"
#include "app/stand/editors/CycleLayout.h"
#include "app/stand/editors/FieldFactory.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLabel.h"
#include "common/data/widgets/KivoSpinBox.h"
#include "tests/support/MouseWheel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using Ryn::StandInfo;
using Ryn::Stand::FieldFactory;

namespace {

// A form that only counts its input changes.
class CountingLayout : public Ryn::AbstractLayout
{
public:
    int inputs = 0;
    // The form calls this hook when the field of one of its rows changes, so edits can be counted
    // without a program model behind the form.
    void inputChanged() override { ++inputs; }
};

// The two travel limits are given separately and not derived from each other: 300 / 25.4 is about
// 11.811, yet the tests pass 11.8 and expect exactly that as the imperial travel maximum.
StandInfo limits(bool vertical, double mm, double in)
{
    StandInfo info;
    info.modelWithoutH = vertical ? 1 : 0;
    info.travelMm = mm;
    info.travelIn = in;
    return info;
}

} // namespace

class TestStandFields : public QObject
{
    Q_OBJECT

private slots:
    void decimalFieldsFollowTheUnitSystem_data();
    void decimalFieldsFollowTheUnitSystem();
    void liftedLimitsIgnoreTheUnitSystem();
    void optionFields_data();
    void optionFields();
    void providerKeysOutsideTheTableAreEmpty();
    void removedRowsKeepTheirLabelsAcrossALanguageChange();
    void disabledFormAddsDisabledRows();
    void unknownSystemIsMetricForFieldsOnly();
    void wheelTurnsOnlyTheFieldBeingEdited_data();
    void wheelTurnsOnlyTheFieldBeingEdited();
};

// The unit system is an index: 0 imperial, 1 metric, 2 unknown. With -1 the test sends nothing and
// sees the field as the factory left it, which for a speed is the imperial range.
void TestStandFields::decimalFieldsFollowTheUnitSystem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("unitSystem"); // -1: as built
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");

    QTest::newRow("speed as built") << "speed" << -1 << 0.4 << 11.8 << 1;
    QTest::newRow("speed metric") << "speed" << 1 << 10.0 << 300.0 << 0;
    QTest::newRow("speed back to imperial") << "speed" << 0 << 0.4 << 11.8 << 1;
    QTest::newRow("speed unknown is metric") << "speed" << 2 << 10.0 << 300.0 << 0;
    QTest::newRow("travel imperial") << "travel" << 0 << 0.0 << 11.8 << 3;
    QTest::newRow("travel metric") << "travel" << 1 << 0.0 << 300.0 << 2;
    QTest::newRow("force imperial") << "force" << 0 << 0.0 << 112.0 << 2;
    QTest::newRow("force metric") << "force" << 1 << 0.0 << 500.0 << 2;
    QTest::newRow("tolerance metric") << "tolerance" << 1 << 0.0 << 2.5 << 2;
}

void TestStandFields::decimalFieldsFollowTheUnitSystem()
{
    QFETCH(QString, kind);
    QFETCH(int, unitSystem);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);

    AppLayoutsTrProvider texts;
    QWidget parent;
    const FieldFactory factory(limits(true, 300.0, 11.8), texts, &parent);
    KivoDoubleSpinBoxStand* field = kind == "speed"    ? factory.speedField()
                                    : kind == "travel" ? factory.travelField()
                                    : kind == "force"  ? factory.forceField()
                                                       : factory.toleranceField();
    if (unitSystem >= 0)
        field->applyInfo(GetSetInterface::kIndexInfo, unitSystem);
    QCOMPARE(field->minimum(), minimum);
    QCOMPARE(field->maximum(), maximum);
    QCOMPARE(field->decimals(), decimals);

    // The field's own value is clamped and rounded to that range; a value
    // it cannot take is kept as given and shown so.
    field->setValue(1000.123456);
    // The field has two readings. value() is the spin box's own number, clamped to 300 for a
    // metric speed, while getValue() and text() give 1000.123456 in full, whatever the field's
    // decimals.
    QCOMPARE(field->value(), maximum);
    QCOMPARE(field->getValue().toDouble(), 1000.123456);
    QCOMPARE(field->text(), QStringLiteral("1000.123456"));
    field->setValue(minimum + 0.123456);
    // Here the number is in range but too fine. An imperial speed gets 0.4 + 0.123456 = 0.523456,
    // so value() is 0.5 with one decimal, while getValue() still returns 0.523456.
    QCOMPARE(field->value(), QString::number(minimum + 0.123456, 'f', decimals).toDouble());
    QCOMPARE(field->getValue().toDouble(), minimum + 0.123456);
    QVERIFY(field->holdsKeptValue());
    // A value it takes as it is keeps nothing.
    field->setValue(maximum);
    // The value kept from the step before must be dropped here, or getValue() would go on
    // returning it in place of the maximum.
    QVERIFY(!field->holdsKeptValue());
    QCOMPARE(field->getValue().toDouble(), maximum);
}

void TestStandFields::liftedLimitsIgnoreTheUnitSystem()
{
    // The arguments are the imperial minimum and maximum, then the metric ones.
    KivoDoubleSpinBoxStand field(0.4, 11.8, 10.0, 300.0);
    // The limits are lifted before the unit system arrives, because the rule under test is that a
    // later switch does not bring the 10 to 300 range back.
    field.removeLimits();
    field.applyInfo(GetSetInterface::kIndexInfo, 1);
    QCOMPARE(field.minimum(), std::numeric_limits<double>::min());
    QCOMPARE(field.maximum(), std::numeric_limits<double>::max());
    // Other kinds of information never touch the range.
    KivoDoubleSpinBoxStand other(0.4, 11.8, 10.0, 300.0);
    // The payload 1 would mean metric under kIndexInfo and raise the maximum to 300. Staying at
    // 11.8 shows that the kind of information is checked before its value.
    other.applyInfo(GetSetInterface::kValueChanged, 1);
    QCOMPARE(other.maximum(), 11.8);
}

// Texts and values run in parallel: entry i is shown as texts[i] and stored as values[i]. Both
// orientations store the same direction codes, "UL" for Up or Left and "DR" for Down or Right, so
// only the wording depends on the stand.
void TestStandFields::optionFields_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("direction, vertical stand")
        << "direction" << true << QStringList{"Up", "Down"} << QStringList{"UL", "DR"};
    QTest::newRow("direction, horizontal stand")
        << "direction" << false << QStringList{"Left", "Right"} << QStringList{"UL", "DR"};
    QTest::newRow("cycle mode") << "mode" << true << QStringList{"Time", "Cycles count"}
                                << QStringList{"T", "C"};
    QTest::newRow("yes/no") << "yesno" << true << QStringList{"Yes", "No"} << QStringList{"Y", "N"};
    QTest::newRow("units") << "units" << true << QStringList{"Imperial", "Metric"}
                           << QStringList{"I", "M"};
}

void TestStandFields::optionFields()
{
    QFETCH(QString, kind);
    QFETCH(bool, vertical);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);

    AppLayoutsTrProvider provider;
    QWidget parent;
    const FieldFactory factory(limits(vertical, 300.0, 11.8), provider, &parent);
    KivoComboBox* field = kind == "direction" ? factory.directionField()
                          : kind == "mode"    ? factory.cycleModeField()
                          : kind == "yesno"   ? factory.yesNoField()
                                              : factory.unitSystemField();
    // Comparing the counts first keeps the loop's indexes within the field's items and catches an
    // extra option that the loop would not visit.
    QCOMPARE(field->count(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(field->itemText(i), texts.at(i));
        // getValue() reports the current item, so each option has to be selected before its code
        // can be read.
        field->setCurrentIndex(i);
        QCOMPARE(field->getValue().toString(), values.at(i));
    }
}

void TestStandFields::providerKeysOutsideTheTableAreEmpty()
{
    AppLayoutsTrProvider provider;
    QCOMPARE(provider.translate(0), QStringLiteral("ID:"));
    // Key 38 is the last one in the table, so 39 and -1 are the nearest keys outside it at either
    // end. Both give an empty text.
    QCOMPARE(provider.translate(38), QStringLiteral("Const force"));
    QVERIFY(provider.translate(39).isEmpty());
    QVERIFY(provider.translate(-1).isEmpty());
}

void TestStandFields::removedRowsKeepTheirLabelsAcrossALanguageChange()
{
    CountingLayout form;
    const FieldFactory factory(limits(true, 300.0, 11.8), form.textProvider(), &form);
    const int keys[] = {AppLayoutsTrProvider::Id, AppLayoutsTrProvider::Speed,
                        AppLayoutsTrProvider::Distance, AppLayoutsTrProvider::LoadStop,
                        AppLayoutsTrProvider::Direction, AppLayoutsTrProvider::Steps};
    // A label is passed as a provider and a key, not as finished text, so the form can look the
    // text up again when the language changes.
    for (int key : keys)
        form.addSpinBoxRow({&form.textProvider(), key}, factory.secondsField(), {"s", "s"});
    // Takes out rows 1 to 3, Speed, Distance and LoadStop. Of six rows three stay, with Direction
    // moving from index 4 to 1 and Steps from 5 to 2.
    form.removeRows(1, 3);
    QCOMPARE(form.rowCount(), 3);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the labels can be read right after. If the stored
    // keys had not been removed with their rows, row 1 would now read "Speed:".
    QCoreApplication::sendEvent(&form, &change);
    QCOMPARE(form.rowLabelText(0), QStringLiteral("ID:"));
    QCOMPARE(form.rowLabelText(1), QStringLiteral("Direction:"));
    QCOMPARE(form.rowLabelText(2), QStringLiteral("Steps:"));
    // Each row still reports its own field's changes.
    static_cast<KivoSpinBox*>(form.field(2))->setValue(7);
    // The counter has run since the form was built, so a total of 1 also shows that adding rows,
    // removing them and changing the language did not count as input.
    QCOMPARE(form.inputs, 1);
}

void TestStandFields::disabledFormAddsDisabledRows()
{
    CountingLayout form;
    const FieldFactory factory(limits(true, 300.0, 11.8), form.textProvider(), &form);
    form.addSpinBoxRow({&form.textProvider(), 0}, factory.secondsField(), {});
    QVERIFY(form.fieldWidget(0)->isEnabled());
    // One row exists before this call and one is added after it. The form has to disable the first
    // and also remember the state for the second.
    form.disableFields();
    form.addSpinBoxRow({&form.textProvider(), 1}, factory.secondsField(), {});
    QVERIFY(!form.fieldWidget(0)->isEnabled());
    QVERIFY(!form.fieldWidget(1)->isEnabled());
    QVERIFY(!form.isEditable());
}

void TestStandFields::unknownSystemIsMetricForFieldsOnly()
{
    CountingLayout form;
    const FieldFactory factory(limits(true, 300.0, 11.8), form.textProvider(), &form);
    KivoDoubleSpinBoxStand* speed = factory.speedField();
    form.addDoubleSpinBoxRow({&form.textProvider(), 18}, speed, {"in/min", "mm/min"});
    // Imperial is set first to give the unit label a known text and the field its imperial range.
    // The unknown system then moves the field to the metric maximum of 300 but leaves the label at
    // "in/min".
    form.setFieldsUnitSystem(UnitSystem::Imperial);
    QCOMPARE(form.unitLabel(0)->text(), QStringLiteral("in/min"));
    form.setFieldsUnitSystem(UnitSystem::Unknown);
    QCOMPARE(speed->maximum(), 300.0);
    QCOMPARE(form.unitLabel(0)->text(), QStringLiteral("in/min"));
}

void TestStandFields::wheelTurnsOnlyTheFieldBeingEdited_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("cycle") << "cycle";
    QTest::newRow("advanced step") << "advanced";
}

void TestStandFields::wheelTurnsOnlyTheFieldBeingEdited()
{
    QFETCH(QString, form);
    // A form in a scrolling page, shorter than the form, and the user
    // editing something else.
    QWidget window;
    auto* elsewhere = new QLineEdit(&window);
    auto* page = new QScrollArea(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(elsewhere);
    layout->addWidget(page);
    Ryn::AbstractLayout* fields = form == QLatin1String("cycle")
        ? static_cast<Ryn::AbstractLayout*>(new Ryn::Stand::CycleLayout(limits(true, 300.0, 11.8)))
        : new Ryn::Stand::AdvancedStepLayout(limits(true, 300.0, 11.8));
    // The scroll area takes ownership of the form, and the other widgets are children of the
    // window, so all of them go when the window leaves scope.
    page->setWidget(fields);
    page->setWidgetResizable(true);
    // The window is kept low so that the form does not fit and the page has somewhere to scroll.
    window.resize(400, 160);
    window.show();
    QApplication::setActiveWindow(&window);
    // Keyboard focus takes effect only in an active window, so this wait has to come before
    // setFocus and the focus checks below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    QSignalSpy changed(fields, &Ryn::AbstractLayout::dataChanged);

    int turned = 0;
    for (int row = 0; row < fields->rowCount(); ++row) {
        QWidget* field = fields->fieldWidget(row);
        // Only number and option fields would change their value on a wheel turn, so text rows are
        // passed over.
        if (!qobject_cast<QAbstractSpinBox*>(field) && !qobject_cast<QComboBox*>(field))
            continue;
        page->ensureWidgetVisible(field);
        const QVariant before = fields->field(row)->getValue();
        // Read after ensureWidgetVisible, which may itself move the page. The bar cannot go past
        // its maximum, so movement is required only while there is room left below.
        const int scrolled = page->verticalScrollBar()->value();
        TestSupport::turnWheel(field, -1);
        QVERIFY2(fields->field(row)->getValue() == before, qPrintable(fields->rowLabelText(row)));
        // Qt's spin boxes and combo boxes by default accept focus from the wheel. If this one did,
        // the next notch would count as editing and change the value.
        QVERIFY(!field->hasFocus());
        // The page takes the wheel instead.
        if (scrolled < page->verticalScrollBar()->maximum())
            QVERIFY(page->verticalScrollBar()->value() > scrolled);
        ++turned;
    }
    // Guards against a loop that passes because it skipped nearly every row.
    QVERIFY(turned >= 3);
    QCOMPARE(changed.size(), 0);

    // The field being edited turns: a speed, row 4 of the cycle form, row 1 of the step's.
    const int row = form == QLatin1String("cycle") ? 4 : 1;
    auto* speed = qobject_cast<QDoubleSpinBox*>(fields->fieldWidget(row));
    QVERIFY(speed);
    page->ensureWidgetVisible(speed);
    speed->setFocus(Qt::TabFocusReason);
    const QVariant before = fields->field(row)->getValue();
    // Turns up unless the speed is already at its maximum, where an upward notch would change
    // nothing and the check would fail for the wrong reason.
    TestSupport::turnWheel(speed, speed->value() < speed->maximum() ? 1 : -1);
    QVERIFY(fields->field(row)->getValue() != before);
    // The loop left the count at 0, so this one signal belongs to the single notch on the focused
    // field.
    QCOMPARE(changed.size(), 1);
}

QTEST_MAIN(TestStandFields)
#include "tst_standfields.moc"
