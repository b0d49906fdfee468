/*
 * Edits the model of a cycle program through one field per value. The shared base decides when to
 * copy: it calls fieldsToModel after an edit and modelToForm when a model is loaded or the units
 * switch. Both methods have to cover the same fields, or a value would be shown but not stored, or
 * stored but not shown.
 */
#include "app/stand/editors/CycleLayout.h"

#include "app/communication/codec/StandCodec.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoSpinBox.h"

namespace Ryn::Stand {

using Key = AppLayoutsTrProvider::Key;
using namespace Communication::Stand;

CycleLayout::CycleLayout(const StandInfo& limits, QWidget* parent)
    : AppLayoutCommon(limits, parent)
    , m_speedUp(factory().speedField())
    , m_speedDown(factory().speedField())
    , m_distance(factory().travelField())
    , m_loadStop(factory().forceField())
    , m_direction(factory().directionField())
    , m_autoReturn(factory().yesNoField())
    , m_breakStop(factory().yesNoField())
    , m_holdTimeReference(factory().secondsField())
    , m_holdTimeEnd(factory().secondsField())
    , m_mode(factory().cycleModeField())
    , m_time(factory().secondsField())
    , m_cycles(factory().cyclesField())
{
    const ITranslationProvider* texts = &textProvider();
    // The stand's orientation changes just the two speed labels; m_speedUp serves as the left
    // speed and m_speedDown as the right speed on a stand that is not vertical.
    const bool vertical = FieldFactory::isVertical(limits);
    const QStringList speedUnits = unitTextPair(Quantity::Speed);
    const QStringList timeUnits = unitTextPair(Quantity::Time);
    addDoubleSpinBoxRow({texts, vertical ? Key::UpSpeed : Key::LeftSpeed}, m_speedUp, speedUnits);
    addDoubleSpinBoxRow({texts, vertical ? Key::DownSpeed : Key::RightSpeed}, m_speedDown,
                        speedUnits);
    addDoubleSpinBoxRow({texts, Key::Distance}, m_distance, unitTextPair(Quantity::Length));
    addDoubleSpinBoxRow({texts, Key::LoadStop}, m_loadStop, unitTextPair(Quantity::Force));
    addComboBoxRow({texts, Key::Direction}, m_direction, factory().directionTexts(), {});
    addComboBoxRow({texts, Key::AutoReturn}, m_autoReturn, factory().yesNoTexts(), {});
    addComboBoxRow({texts, Key::BreakStop}, m_breakStop, factory().yesNoTexts(), {});
    addSpinBoxRow({texts, Key::HoldTimeRef}, m_holdTimeReference, timeUnits);
    addSpinBoxRow({texts, Key::HoldTimeEnd}, m_holdTimeEnd, timeUnits);
    addComboBoxRow({texts, Key::Mode}, m_mode, factory().cycleModeTexts(), {});
    addSpinBoxRow({texts, Key::Time}, m_time, timeUnits);
    addSpinBoxRow({texts, Key::Cycles}, m_cycles, {});
    // Called after all fields exist, since it fills them through modelToForm. The virtual call
    // reaches this class's version because its own constructor is running.
    loadModel();
    // Stores what the fields made of the default values, so a new form's model equals what it
    // shows. Without loadModel before it, the fields' initial contents would be stored instead.
    adoptShownValues();
}

// Loads without adopting the shown values, so a number that a field clamps or rounds stays exact
// in the model until the user edits that field.
void CycleLayout::setModel(const CycleApp& model)
{
    m_model = model;
    loadModel();
}

// With a changed field given, one of these tests matches and a single value is written; with null,
// all of them are.
void CycleLayout::fieldsToModel(const QObject* only)
{
    if (takes(only, m_speedUp))
        m_model.setSpeedUp(number(m_speedUp));
    if (takes(only, m_speedDown))
        m_model.setSpeedDown(number(m_speedDown));
    if (takes(only, m_distance))
        m_model.setDistance(number(m_distance));
    if (takes(only, m_loadStop))
        m_model.setLoadStop(number(m_loadStop));
    if (takes(only, m_direction))
        m_model.setDirection(direction(m_direction));
    if (takes(only, m_autoReturn))
        m_model.setAutoReturn(yesNo(m_autoReturn));
    if (takes(only, m_breakStop))
        m_model.setBreakStop(yesNo(m_breakStop));
    // The mode travels as text, so cycleModeFromText must understand what cycleModeToText gives
    // the field in modelToForm.
    if (takes(only, m_mode))
        m_model.setMode(cycleModeFromText(m_mode->getValue().toString()));
    // Each hold-time row edits the value its label names.
    if (takes(only, m_holdTimeReference))
        m_model.setHoldTimeReference(m_holdTimeReference->getValue().toUInt());
    if (takes(only, m_holdTimeEnd))
        m_model.setHoldTimeEnd(m_holdTimeEnd->getValue().toUInt());
    if (takes(only, m_time))
        m_model.setTime(m_time->getValue().toUInt());
    if (takes(only, m_cycles))
        m_model.setCycleCount(m_cycles->getValue().toUInt());
    commonFieldsToModel(only, m_model);
}

void CycleLayout::modelToForm()
{
    // The common fields go first because they include the units, which the speeds, distance and
    // force below depend on.
    commonToForm(m_model);
    m_speedUp->setValue(m_model.speedUp());
    m_speedDown->setValue(m_model.speedDown());
    m_distance->setValue(m_model.distance());
    m_loadStop->setValue(m_model.loadStop());
    m_direction->setValue(directionCode(m_model.direction(), true, false));
    m_autoReturn->setValue(yesNoCode(m_model.autoReturn()));
    m_breakStop->setValue(yesNoCode(m_model.breakStop()));
    m_holdTimeReference->setValue(m_model.holdTimeReference());
    m_holdTimeEnd->setValue(m_model.holdTimeEnd());
    m_mode->setValue(cycleModeToText(m_model.mode()));
    m_time->setValue(m_model.time());
    m_cycles->setValue(m_model.cycleCount());
}

} // namespace Ryn::Stand

#include "moc_CycleLayout.cpp"
