/*
 * Manages the settings that programs with a step list share. A change of the step count calls the
 * virtual resizeSteps, through which a derived class grows its own list.
 */
#include "app/stand/programs/StepAppCommon.h"

namespace Ryn::Stand {

void StepAppCommon::resizeSteps()
{
}

void StepAppCommon::setParams(const StepAppParams& params)
{
    setCommonParams(params);
    m_cycleCount = params.cycleCount;
    m_autoReturn = params.autoReturn;
    m_breakStop = params.breakStop;
    setStepCount(params.stepCount);
}

void StepAppCommon::setCommon(const StepAppCommon& other)
{
    setUnitSystem(other.unitSystem());
    setId(other.id());
    m_autoReturn = other.m_autoReturn;
    m_breakStop = other.m_breakStop;
    // Going through the setter lets this model's list grow too; the other model's steps are not
    // copied.
    setStepCount(other.m_stepCount);
    m_cycleCount = other.m_cycleCount;
    setReferencePosition(other.referencePosition());
}

void StepAppCommon::setStepCount(quint32 count)
{
    if (count == m_stepCount)
        return;
    // Stored before the call because StepApp::resizeSteps reads stepCount() to learn the new size.
    m_stepCount = count;
    resizeSteps();
}

bool StepAppCommon::operator==(const StepAppCommon& other) const
{
    return AppModelCommon::operator==(other) && m_stepCount == other.m_stepCount
        && m_cycleCount == other.m_cycleCount && m_breakStop == other.m_breakStop
        && m_autoReturn == other.m_autoReturn;
}

} // namespace Ryn::Stand
