/*
 * Keeps three things in agreement for one program step: the set of rows in the form, the contents
 * of their fields and the stored m_step. To show a step, setStep and convertUnitSystem change
 * m_step first, then showStep rebuilds the rows and fills them. To take an edit, inputChanged
 * either replaces one value through fieldToStep or makes the step anew through readRows, then
 * emits dataChanged. m_kind and m_condition describe the rows that exist at the moment, so they
 * change only after the old rows are removed. m_loading is set while the code itself rewrites
 * fields, and inputChanged then does nothing.
 */
#include "app/stand/editors/AdvancedStepLayout.h"

#include "app/communication/codec/StandCodec.h"
#include "app/stand/editors/FieldFactory.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoSpinBox.h"
#include "common/data/widgets/WheelOnlyWhenFocused.h"
#include "common/shell/translation/ITranslationProvider.h"

namespace Ryn::Stand {

using Key = AppLayoutsTrProvider::Key;
using namespace Communication::Stand;

namespace {

// Row 0 is the kind field, so the rows of a kind start at 1. The first four numbers belong to a
// move and the last three to a hold or constant force, which is why they overlap. They must match
// the order in which addKindRows adds the rows.
constexpr int kSpeedRow = 1;
constexpr int kConditionRow = 2;
constexpr int kDirectionRow = 3;
constexpr int kValueRow = 4;
constexpr int kTimeRow = 1;
constexpr int kForceRow = 2;
constexpr int kToleranceRow = 3;

// The condition field's item texts, by item position.
class ConditionNames : public ITranslationProvider
{
public:
    // The key is a position in conditionList(), not a StopCondition value. A position outside the
    // list gives a null string.
    QString translate(int key) const override
    {
        const QList<StopCondition>& list = AdvancedStepLayout::conditionList();
        return key >= 0 && key < list.size() ? stopConditionDisplayText(list.at(key)) : QString();
    }
};

const ConditionNames& conditionNames()
{
    // A static object, so the address given to TranslationListGetter stays valid after addKindRows
    // returns.
    static const ConditionNames names;
    return names;
}

// The condition field's items carry no value texts; the form reads the index.
QStringList emptyValues(int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QString();
    return values;
}

// Rows below the kind field for a move: speed, condition and direction make 3, and the value row
// makes 4. SampleBreak has no value to enter and so no fourth row.
int moveRowCount(StopCondition condition)
{
    return condition == StopCondition::SampleBreak ? 3 : 4;
}

// An action that is neither Hold nor ConstForce counts as Move, since a move's action also carries
// its direction.
quint32 kindOfAction(Action action)
{
    return action == Action::Hold         ? AdvancedStepLayout::Hold
           : action == Action::ConstForce ? AdvancedStepLayout::ConstForce
                                          : AdvancedStepLayout::Move;
}

} // namespace

const QList<quint32>& AdvancedStepLayout::kindList()
{
    static const QList<quint32> kinds{Move, Hold, ConstForce};
    return kinds;
}

// ForceGreater has to stay first: m_condition is ForceGreater whenever a new condition field is
// built, and that field starts on its first item. The number of entries must match the keys listed
// in addKindRows.
const QList<StopCondition>& AdvancedStepLayout::conditionList()
{
    static const QList<StopCondition> conditions{
        StopCondition::ForceGreater, StopCondition::ForceSmaller, StopCondition::Position,
        StopCondition::Travel,       StopCondition::Time,         StopCondition::SampleBreak};
    return conditions;
}

AdvancedStepLayout::AdvancedStepLayout(const StandInfo& limits, QWidget* parent)
    : AbstractLayout(parent)
    , m_limits(limits)
{
    const FieldFactory factory(limits, textProvider(), this);
    m_kindField = factory.actionField();
    addComboBoxRow({&textProvider(), Key::Action}, m_kindField, factory.actionTexts(), {});
    connect(static_cast<QComboBox*>(m_kindField),
            QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedStepLayout::onKindIndexChanged);
    // m_kind is Move from the start, so setKind(Move) would return without adding anything. The
    // rows are added directly here, before setStep, which expects the rows of m_kind to exist.
    addKindRows(Move);
    // Shows the default step. It is compared with itself, so no dataChanged is emitted.
    setStep(m_step);
}

// Appends the rows of a kind below the kind field. For a move it relies on m_condition to choose
// the value row, so that member must be right before the call.
void AdvancedStepLayout::addKindRows(quint32 kind)
{
    const FieldFactory factory(m_limits, textProvider(), this);
    const ITranslationProvider* texts = &textProvider();
    switch (kind) {
    case Move: {
        addDoubleSpinBoxRow({texts, Key::Speed}, factory.speedField(),
                            unitTextPair(Quantity::Speed));
        // One key for each entry of conditionList(), 0 to 5; a condition without a key here would
        // get no item.
        const TranslationListGetter names({0, 1, 2, 3, 4, 5}, &conditionNames());
        auto* condition = new KivoComboBox(names.texts(), emptyValues(names.count()), this);
        // As the factory's fields: the wheel turns it only while it is being edited.
        new Common::WheelOnlyWhenFocused(condition);
        addComboBoxRow({texts, Key::Condition}, condition, names, {});
        // Connected once the items are in place, so filling the field does not reach the slot.
        connect(static_cast<QComboBox*>(condition),
                QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &AdvancedStepLayout::onConditionIndexChanged);
        addComboBoxRow({texts, Key::Direction}, factory.directionField(),
                       factory.directionTexts(), {});
        addValueRow(m_condition);
        break;
    }
    case Hold:
        addSpinBoxRow({texts, Key::Time}, factory.secondsField(), unitTextPair(Quantity::Time));
        break;
    case ConstForce:
        addSpinBoxRow({texts, Key::Duration}, factory.secondsField(),
                      unitTextPair(Quantity::Time));
        addDoubleSpinBoxRow({texts, Key::Force}, factory.forceField(),
                            unitTextPair(Quantity::Force));
        addDoubleSpinBoxRow({texts, Key::Tolerance}, factory.toleranceField(),
                            unitTextPair(Quantity::Percent));
        break;
    default:
        break;
    }
}

// Appends the last row of a move, whose label, field type and unit depend on the condition.
// SampleBreak and ConstForce fall to the default and add nothing.
void AdvancedStepLayout::addValueRow(StopCondition condition)
{
    const FieldFactory factory(m_limits, textProvider(), this);
    const ITranslationProvider* texts = &textProvider();
    const QStringList units = unitTextPair(stopConditionQuantity(condition));
    switch (condition) {
    case StopCondition::Time:
        addSpinBoxRow({texts, Key::Duration}, factory.secondsField(), units);
        break;
    case StopCondition::Travel:
        addDoubleSpinBoxRow({texts, Key::Distance}, factory.travelField(), units);
        break;
    case StopCondition::Position:
        addDoubleSpinBoxRow({texts, Key::Position}, factory.travelField(), units);
        break;
    case StopCondition::ForceGreater:
    case StopCondition::ForceSmaller:
        addDoubleSpinBoxRow({texts, Key::Force}, factory.forceField(), units);
        break;
    default:
        break;
    }
}

// Removal starts at row 1 so that the kind field stays. The counts must equal what addKindRows
// added: a move stopped by Time loses rows 1 to 4, one stopped by SampleBreak loses rows 1 to 3.
void AdvancedStepLayout::removeKindRows(quint32 kind)
{
    switch (kind) {
    case Move:
        removeRows(1, moveRowCount(m_condition));
        break;
    case Hold:
        removeRows(1, 1);
        break;
    case ConstForce:
        removeRows(1, 3);
        break;
    default:
        break;
    }
}

void AdvancedStepLayout::setKind(quint32 kind)
{
    if (kind == m_kind)
        return;
    // Must run before m_condition is reset, because the number of move rows to remove depends on
    // the old condition.
    removeKindRows(m_kind);
    if (m_kind == Move)
        m_condition = StopCondition::ForceGreater;
    addKindRows(kind);
    m_kind = kind;
}

// Swaps the value row of a move and leaves speed, condition and direction alone. ConstForce is
// refused because it is not among the conditions a user can choose.
void AdvancedStepLayout::setCondition(StopCondition condition)
{
    if (condition == StopCondition::ConstForce || condition == m_condition)
        return;
    // The value row is the last one, so removing it shifts no other row. After SampleBreak there
    // is none to remove.
    if (m_condition != StopCondition::SampleBreak)
        removeRows(kValueRow, 1);
    if (condition != StopCondition::SampleBreak) {
        // isEditable() is part of the test so that choosing another condition does not unlock the
        // field in a read-only form.
        fieldWidget(kDirectionRow)
            ->setEnabled(condition != StopCondition::Position && isEditable());
        addValueRow(condition);
    }
    m_condition = condition;
}

void AdvancedStepLayout::onKindIndexChanged(int index)
{
    // While a step is shown, setStep has already built its rows.
    if (m_loading || index < 0 || index >= kindList().size())
        return;
    // Keeps signals from the rows being built away from m_step. The flag is cleared before
    // inputChanged, which would otherwise return at once.
    m_loading = true;
    setKind(kindList().at(index));
    setFieldsUnitSystem(m_step.unitSystem());
    m_loading = false;
    inputChanged();
}

// Unlike onKindIndexChanged, this runs during loading too: showStep sets the condition field and
// relies on this slot to put the matching value row in place. The inputChanged call at the end
// then returns because m_loading is set.
void AdvancedStepLayout::onConditionIndexChanged(int index)
{
    if (index < 0 || index >= conditionList().size())
        return;
    setCondition(conditionList().at(index));
    setFieldsUnitSystem(m_step.unitSystem());
    inputChanged();
}

bool AdvancedStepLayout::readRows(AdvancedStep& step) const
{
    // No row holds the unit system, so it is carried over from the current step.
    const UnitSystem unitSystem = m_step.unitSystem();
    auto number = [this](int row) { return field(row)->getValue().toDouble(); };
    switch (m_kind) {
    case Hold:
        step = AdvancedStep::makeHold(unitSystem, number(kTimeRow));
        return true;
    case ConstForce:
        step = AdvancedStep::makeConstForce(unitSystem, number(kTimeRow), number(kForceRow),
                                            number(kToleranceRow));
        return true;
    case Move: {
        // With SampleBreak there is no row 4 to read, so the value is 0.
        const double value =
            m_condition == StopCondition::SampleBreak ? 0.0 : number(kValueRow);
        const Direction direction =
            parseDirectionCode(field(kDirectionRow)->getValue().toString());
        step = AdvancedStep::makeMove(unitSystem, direction, number(kSpeedRow), m_condition,
                                      value);
        return true;
    }
    default:
        return false;
    }
}

// Takes the changed row from its field and all other values from m_step. With a constant force of
// time 10, force 5 and tolerance 2, changing the force to 7 gives 10, 7, 2 even if the time field
// shows a rounded 10.
bool AdvancedStepLayout::fieldToStep(const QObject* changed)
{
    // After a change of kind the step still has the old kind, so its values cannot be kept and the
    // caller reads all rows instead.
    if (!changed || kindOfAction(m_step.action()) != m_kind)
        return false;
    // The row count is checked first because the number of rows differs between kinds and
    // conditions.
    auto isRow = [this, changed](int row) { return row < rowCount() && changed == fieldWidget(row); };
    auto number = [this, &isRow](int row, double kept) {
        return isRow(row) ? field(row)->getValue().toDouble() : kept;
    };
    const UnitSystem unitSystem = m_step.unitSystem();
    switch (m_kind) {
    case Hold:
        if (!isRow(kTimeRow))
            return false;
        m_step = AdvancedStep::makeHold(unitSystem, number(kTimeRow, m_step.holdTime()));
        return true;
    case ConstForce:
        if (!isRow(kTimeRow) && !isRow(kForceRow) && !isRow(kToleranceRow))
            return false;
        m_step = AdvancedStep::makeConstForce(unitSystem, number(kTimeRow, m_step.constForceTime()),
                                              number(kForceRow, m_step.force()),
                                              number(kToleranceRow, m_step.tolerance()));
        return true;
    case Move: {
        const bool valueRow = m_condition != StopCondition::SampleBreak && isRow(kValueRow);
        if (!isRow(kSpeedRow) && !isRow(kDirectionRow) && !valueRow)
            return false;
        const Direction direction =
            isRow(kDirectionRow) ? parseDirectionCode(field(kDirectionRow)->getValue().toString())
                                 : actionDirection(m_step.action());
        m_step = AdvancedStep::makeMove(unitSystem, direction, number(kSpeedRow, m_step.speed()),
                                        m_step.stopCondition(),
                                        valueRow ? number(kValueRow, 0.0) : m_step.conditionValue());
        return true;
    }
    default:
        return false;
    }
}

void AdvancedStepLayout::inputChanged()
{
    if (m_loading)
        return;
    // sender() is still the field whose signal started the call, also when a change slot called
    // this method. The kind and condition fields are not value rows, so they lead to the full read
    // below.
    if (fieldToStep(sender())) {
        emit dataChanged();
        return;
    }
    const AdvancedStep before = m_step;
    if (!readRows(m_step))
        return;
    // A move given another stop condition keeps its speed as it was.
    if (kindOfAction(before.action()) == Move && m_kind == Move)
        m_step = AdvancedStep::makeMove(m_step.unitSystem(), actionDirection(m_step.action()),
                                        before.speed(), m_step.stopCondition(),
                                        m_step.conditionValue());
    emit dataChanged();
}

void AdvancedStepLayout::setStep(const AdvancedStep& step)
{
    const AdvancedStep before = m_step;
    m_step = step;
    // The values just set become the starting point for later unit conversions.
    m_origins.reset(m_step.convertibleFields(), m_step.unitSystem());
    showStep();
    if (m_step != before)
        emit dataChanged();
}

void AdvancedStepLayout::setStep(const AdvancedStep& step, const UnitOrigins& origins)
{
    // setStep resets the origins, so the given ones have to be stored after it.
    setStep(step);
    m_origins = origins;
}

void AdvancedStepLayout::convertUnitSystem(UnitSystem unitSystem)
{
    if (unitSystem == m_step.unitSystem())
        return;
    const AdvancedStep before = m_step;
    // The conversion needs the old unit system, so the step is given the new one afterwards.
    m_origins.convert(m_step.convertibleFields(), m_step.unitSystem(), unitSystem, m_limits);
    m_step.setUnitSystem(unitSystem);
    showStep();
    if (m_step != before)
        emit dataChanged();
}

// Reads back all rows, so what the fields made of the values replaces the stored ones. The origins
// then restart from these values, and no signal is emitted.
void AdvancedStepLayout::adoptShownValues()
{
    takeShownValues();
    readRows(m_step);
    m_origins.reset(m_step.convertibleFields(), m_step.unitSystem());
}

void AdvancedStepLayout::showStep()
{
    const AdvancedStep& step = m_step;
    m_loading = true;
    const quint32 kind = kindOfAction(step.action());
    // Rows first, then their units, then the values, since each step acts on the fields left by
    // the one before.
    setKind(kind);
    setFieldsUnitSystem(step.unitSystem());
    m_kindField->setCurrentIndex(kindList().indexOf(kind));
    switch (kind) {
    case Hold:
        field(kTimeRow)->setValue(step.holdTime());
        break;
    case ConstForce:
        field(kTimeRow)->setValue(step.constForceTime());
        field(kForceRow)->setValue(step.force());
        field(kToleranceRow)->setValue(step.tolerance());
        break;
    default:
        // Set before the value: a changed index runs onConditionIndexChanged, which creates the
        // row that the value goes into. If the index stays the same, the right row is already
        // there.
        qobject_cast<QComboBox*>(fieldWidget(kConditionRow))
            ->setCurrentIndex(conditionList().indexOf(step.stopCondition()));
        field(kSpeedRow)->setValue(step.speed());
        field(kDirectionRow)->setValue(directionCode(actionDirection(step.action()), true, false));
        if (m_condition != StopCondition::SampleBreak)
            field(kValueRow)->setValue(step.conditionValue());
        break;
    }
    m_loading = false;
}

} // namespace Ryn::Stand

#include "moc_AdvancedStepLayout.cpp"
