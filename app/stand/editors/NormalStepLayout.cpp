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
{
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
    setStep(m_step);
}

bool NormalStepLayout::readFields(NormalStep& step) const
{
    const Direction direction = parseDirectionCode(m_direction->getValue().toString());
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
    if (m_loading)
        return;
    const NormalStep before = m_step;
    if (readFields(m_step) && m_step != before)
        emit dataChanged();
}

void NormalStepLayout::setStep(const NormalStep& step)
{
    const NormalStep before = m_step;
    m_step = step;
    m_loading = true;
    setFieldsUnitSystem(step.unitSystem());
    m_speed->setValue(step.speed());
    m_distance->setValue(step.distance());
    m_loadStop->setValue(step.loadStop());
    m_holdTime->setValue(step.holdTime());
    m_direction->setCurrentIndex(step.direction() != Direction::UpLeft ? 1 : 0);
    m_loading = false;
    readFields(m_step);
    if (m_step != before)
        emit dataChanged();
}

} // namespace Ryn::Stand

#include "moc_NormalStepLayout.cpp"
