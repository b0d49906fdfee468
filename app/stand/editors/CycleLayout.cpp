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
    loadModel();
}

void CycleLayout::setModel(const CycleApp& model)
{
    m_model = model;
    loadModel();
}

void CycleLayout::formToModel()
{
    if (isLoading())
        return;
    const Direction direction = parseDirectionCode(m_direction->getValue().toString());
    bool ok = false;
    const bool autoReturn = parseYesNoCode(m_autoReturn->getValue().toString(), &ok);
    const bool breakStop = parseYesNoCode(m_breakStop->getValue().toString(), &ok);
    const CycleAppMode mode = cycleModeFromText(m_mode->getValue().toString());
    m_model.setSpeedUp(m_speedUp->getValue().toDouble());
    m_model.setSpeedDown(m_speedDown->getValue().toDouble());
    m_model.setDistance(m_distance->getValue().toDouble());
    m_model.setLoadStop(m_loadStop->getValue().toDouble());
    m_model.setDirection(direction);
    m_model.setAutoReturn(autoReturn);
    m_model.setBreakStop(breakStop);
    m_model.setMode(mode);
    // Each hold-time row edits the value its label names.
    m_model.setHoldTimeReference(m_holdTimeReference->getValue().toUInt());
    m_model.setHoldTimeEnd(m_holdTimeEnd->getValue().toUInt());
    m_model.setTime(m_time->getValue().toUInt());
    m_model.setCycleCount(m_cycles->getValue().toUInt());
    formToCommon(m_model);
}

void CycleLayout::convertModelUnits(UnitSystem unitSystem)
{
    m_model.convertUnitSystem(unitSystem, limits());
}

void CycleLayout::modelToForm()
{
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
