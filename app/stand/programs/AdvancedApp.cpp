#include "app/stand/programs/AdvancedApp.h"

#include "app/stand/programs/StepList.h"

namespace Ryn::Stand {

AdvancedApp::AdvancedApp()
{
    setStepCount(kMinStepCount);
}

void AdvancedApp::resizeSteps()
{
    growStepList(m_steps, stepCount());
}

bool AdvancedApp::holds(int index) const
{
    // The list always reaches the step count; the size check only guards the access.
    return index >= 0 && static_cast<quint32>(index) < stepCount() && index < m_steps.size();
}

AdvancedStep AdvancedApp::step(int index) const
{
    return holds(index) ? m_steps.at(index) : AdvancedStep();
}

void AdvancedApp::setStep(int index, const AdvancedStep& step)
{
    if (holds(index))
        m_steps[index] = step;
}

bool AdvancedApp::operator==(const AdvancedApp& other) const
{
    return StepAppCommon::operator==(other) && stepsBelowCountEqual(*this, other);
}

} // namespace Ryn::Stand
