/*
 * Edits one step of a step program and keeps the step as the leading copy, with the fields as its
 * view. Loading goes from setStep() through showStep() to the fields; an edit comes back through
 * inputChanged(), which writes just the field that sent the signal. The unit origins are reset
 * when a step is loaded or adopted, and convertUnitSystem() works from them. dataChanged() is
 * emitted only if the step really differs afterwards.
 */
#include "app/stand/editors/NormalStepLayout.h"

#include "app/communication/codec/StandCodec.h"
#include "app/stand/editors/FieldFactory.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoSpinBox.h"

namespace Ryn::Stand {

using Key = AppLayoutsTrProvider::Key;
using namespace Communication::Stand;

NormalStepLayout::NormalStepLayout(const StandInfo& limits, QWidget* parent)
    : AbstractLayout(parent)
    , m_limits(limits)
{
    // The factory is needed only while the fields are made; they belong to this form and the texts
    // come from textProvider(), so it can go at the end of the constructor.
    const FieldFactory factory(limits, textProvider(), this);
    m_speed = factory.speedField();
    m_distance = factory.travelField();
    m_loadStop = factory.forceField();
    m_direction = factory.directionField();
    m_holdTime = factory.secondsField();
    const ITranslationProvider* texts = &textProvider();
    addComboBoxRow({texts, Key::Direction}, m_direction, factory.directionTexts(), {});
    addDoubleSpinBoxRow({texts, Key::Speed}, m_speed, unitTextPair(Quantity::Speed));
    addDoubleSpinBoxRow({texts, Key::Distance}, m_distance, unitTextPair(Quantity::Length));
    addSpinBoxRow({texts, Key::HoldTime}, m_holdTime, unitTextPair(Quantity::Time));
    addDoubleSpinBoxRow({texts, Key::LoadStop}, m_loadStop, unitTextPair(Quantity::Force));
    // Fills the new fields from the default step. The step is compared with itself, so no
    // dataChanged() is emitted.
    setStep(m_step);
}

bool NormalStepLayout::readFields(NormalStep& step) const
{
    const Direction direction = parseDirectionCode(m_direction->getValue().toString());
    // Checked before the first write, so a failed read leaves the step untouched instead of half
    // filled.
    if (direction == Direction::Unknown)
        return false;
    step.setSpeed(m_speed->getValue().toDouble());
    step.setDistance(m_distance->getValue().toDouble());
    step.setLoadStop(m_loadStop->getValue().toDouble());
    step.setDirection(direction);
    step.setHoldTime(m_holdTime->getValue().toInt());
    return true;
}

void NormalStepLayout::inputChanged()
{
    // showStep() sets the fields one after another, and their change signals would otherwise write
    // displayed values back into the step that is being loaded.
    if (m_loading)
        return;
    const Direction direction = parseDirectionCode(m_direction->getValue().toString());
    if (direction == Direction::Unknown)
        return;
    const NormalStep before = m_step;
    const QObject* field = sender();
    // Writing just the sender keeps the other values exact: editing the speed leaves a distance
    // with more decimals than its field allows as it was loaded. If no field matches, the whole
    // form is read.
    if (isWidget(field, m_speed))
        m_step.setSpeed(m_speed->getValue().toDouble());
    else if (isWidget(field, m_distance))
        m_step.setDistance(m_distance->getValue().toDouble());
    else if (isWidget(field, m_loadStop))
        m_step.setLoadStop(m_loadStop->getValue().toDouble());
    else if (isWidget(field, m_holdTime))
        m_step.setHoldTime(m_holdTime->getValue().toInt());
    else if (isWidget(field, m_direction))
        m_step.setDirection(direction);
    else
        readFields(m_step);
    if (m_step != before)
        emit dataChanged();
}

void NormalStepLayout::setStep(const NormalStep& step)
{
    const NormalStep before = m_step;
    m_step = step;
    // The values just loaded become the starting point for later conversions; origins of the
    // previous step would give wrong numbers.
    m_origins.reset(m_step.convertibleFields(), m_step.unitSystem());
    showStep();
    if (m_step != before)
        emit dataChanged();
}

void NormalStepLayout::setStep(const NormalStep& step, const UnitOrigins& origins)
{
    setStep(step);
    // Must follow setStep(), which resets the origins to the values of the step.
    m_origins = origins;
}

void NormalStepLayout::convertUnitSystem(UnitSystem unitSystem)
{
    if (unitSystem == m_step.unitSystem())
        return;
    const NormalStep before = m_step;
    // Needs the old unit system still in the step, so setUnitSystem() comes after it.
    m_origins.convert(m_step.convertibleFields(), m_step.unitSystem(), unitSystem, m_limits);
    m_step.setUnitSystem(unitSystem);
    showStep();
    if (m_step != before)
        emit dataChanged();
}

QSize NormalStepLayout::minimumSizeHint() const
{
    // The form claims only the wider of label and field, as if a long row
    // would wrap, yet keeps a step's rows on one line and squeezes a unit
    // ("mm/min" beside "Prędkość:" in Polish): it gets room for one line.
    QSize size = AbstractLayout::minimumSizeHint();
    size.setWidth(qMax(size.width(), oneLineRowsWidth()));
    return size;
}

void NormalStepLayout::adoptShownValues()
{
    // Kept values have to be dropped first, or readFields() would get them back instead of the
    // displayed ones. This path emits no dataChanged().
    takeShownValues();
    readFields(m_step);
    m_origins.reset(m_step.convertibleFields(), m_step.unitSystem());
}

void NormalStepLayout::showStep()
{
    m_loading = true;
    // The unit system goes first because it chooses the ranges and decimals that the following
    // values are measured against.
    setFieldsUnitSystem(m_step.unitSystem());
    m_speed->setValue(m_step.speed());
    m_distance->setValue(m_step.distance());
    m_loadStop->setValue(m_step.loadStop());
    m_holdTime->setValue(m_step.holdTime());
    // Index 0 is UL and index 1 is DR, in the order of FieldFactory::directionField(). A direction
    // other than UpLeft, Unknown included, selects index 1.
    m_direction->setCurrentIndex(m_step.direction() != Direction::UpLeft ? 1 : 0);
    m_loading = false;
}

} // namespace Ryn::Stand

#include "moc_NormalStepLayout.cpp"
