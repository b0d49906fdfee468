/*
 * Keeps the step list of a Step program in line with the step count held by the base class.
 */
#include "app/stand/programs/StepApp.h"

#include "app/stand/programs/StepList.h"

namespace Ryn::Stand {

StepApp::StepApp()
{
    // The base starts at count 0, so this change to 1 triggers resizeSteps and creates the first
    // step.
    setStepCount(kMinStepCount);
}

void StepApp::resizeSteps()
{
    growStepList(m_steps, stepCount());
}

NormalStep StepApp::step(int index) const
{
    return index >= 0 && index < m_steps.size() ? m_steps.at(index) : NormalStep();
}

void StepApp::setStep(int index, const NormalStep& step)
{
    // The negative test comes first because the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<quint32>(index) >= stepCount() || step.unitSystem() != unitSystem())
        return;
    m_steps[index] = step;
}

bool StepApp::operator==(const StepApp& other) const
{
    return StepAppCommon::operator==(other) && stepsBelowCountEqual(*this, other);
}

} // namespace Ryn::Stand
