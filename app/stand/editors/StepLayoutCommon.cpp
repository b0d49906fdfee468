/*
 * Keeps a StepAppCommon and its input fields in step with each other. fieldsToModel carries edits
 * from the fields into m_model, modelToForm writes the model back into them, and both pass the
 * rows shared with other programs on to the base class. A change of the steps field is also
 * announced through stepCountChanged, so a list of step editors can follow it.
 */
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
    // The defaults have to be in the fields before adoptShownValues takes over what they show.
    loadModel();
    adoptShownValues();
}

void StepLayoutCommon::setModel(const StepAppCommon& model)
{
    m_model = model;
    loadModel();
}

void StepLayoutCommon::setStepCount(quint32 count)
{
    // The model takes the count before the field does, so a stepCountChanged set off below already
    // finds the new count in model().
    m_model.setStepCount(count);
    // Shown as a loaded value: the field's change is announced, not read back.
    const bool wasLoading = isLoading();
    setLoading(true);
    m_steps->setValue(count);
    // Puts back the earlier state rather than false, so a call made in the middle of a load
    // doesn't end that load.
    setLoading(wasLoading);
}

void StepLayoutCommon::fieldsToModel(const QObject* only)
{
    // The tests are independent, so one call can take a single field or several, as takes()
    // decides for each.
    if (takes(only, m_cycles))
        m_model.setCycleCount(m_cycles->getValue().toUInt());
    if (takes(only, m_steps))
        m_model.setStepCount(m_steps->getValue().toUInt());
    if (takes(only, m_autoReturn))
        m_model.setAutoReturn(yesNo(m_autoReturn));
    if (takes(only, m_breakStop))
        m_model.setBreakStop(yesNo(m_breakStop));
    commonFieldsToModel(only, m_model);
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
