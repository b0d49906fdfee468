#include "app/stand/editors/StepLayoutCommon.h"

#include "app/communication/codec/StandCodec.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoSpinBox.h"

namespace Ryn::Stand {

using Key = AppLayoutsTrProvider::Key;
using namespace Communication::Stand;

StepLayoutCommon::StepLayoutCommon(const StandInfo& limits, QWidget* parent)
    : AppLayoutCommon(limits, parent)
    , m_cycles(factory().cyclesField())
    , m_steps(factory().stepsField())
    , m_autoReturn(factory().yesNoField())
    , m_breakStop(factory().yesNoField())
{
    const ITranslationProvider* texts = &textProvider();
    // Connected before the row, so the count is announced before the model takes it.
    connect(static_cast<QSpinBox*>(m_steps), QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StepLayoutCommon::stepCountChanged);
    addSpinBoxRow({texts, Key::Cycles}, m_cycles, {});
    addSpinBoxRow({texts, Key::Steps}, m_steps, {});
    addComboBoxRow({texts, Key::AutoReturn}, m_autoReturn, factory().yesNoTexts(), {});
    addComboBoxRow({texts, Key::BreakStop}, m_breakStop, factory().yesNoTexts(), {});
    loadModel();
}

void StepLayoutCommon::setModel(const StepAppCommon& model)
{
    m_model = model;
    loadModel();
}

void StepLayoutCommon::formToModel()
{
    if (isLoading())
        return;
    bool ok = false;
    const bool autoReturn = parseYesNoCode(m_autoReturn->getValue().toString(), &ok);
    const bool breakStop = parseYesNoCode(m_breakStop->getValue().toString(), &ok);
    m_model.setCycleCount(m_cycles->getValue().toUInt());
    m_model.setStepCount(m_steps->getValue().toUInt());
    m_model.setAutoReturn(autoReturn);
    m_model.setBreakStop(breakStop);
    formToCommon(m_model);
}

void StepLayoutCommon::convertModelUnits(UnitSystem unitSystem)
{
    m_model.convertUnitSystem(unitSystem, limits());
}

void StepLayoutCommon::modelToForm()
{
    m_cycles->setValue(m_model.cycleCount());
    m_steps->setValue(m_model.stepCount());
    m_autoReturn->setValue(yesNoCode(m_model.autoReturn()));
    m_breakStop->setValue(yesNoCode(m_model.breakStop()));
    commonToForm(m_model);
}

} // namespace Ryn::Stand

#include "moc_StepLayoutCommon.cpp"
