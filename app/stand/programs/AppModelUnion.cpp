#include "app/stand/programs/AppModelUnion.h"

namespace Ryn::Stand {

AppModelUnion::AppModelUnion(const PeakApp& model)
{
    setPeak(model);
}

AppModelUnion::AppModelUnion(const CycleApp& model)
{
    setCycle(model);
}

AppModelUnion::AppModelUnion(const StepApp& model)
{
    setStep(model);
}

AppModelUnion::AppModelUnion(const AdvancedApp& model)
{
    setAdvanced(model);
}

void AppModelUnion::setPeak(const PeakApp& model)
{
    m_peakModel = model;
    m_current = App::Peak;
}

void AppModelUnion::setCycle(const CycleApp& model)
{
    m_cycleModel = model;
    m_current = App::Cycle;
}

void AppModelUnion::setStep(const StepApp& model)
{
    m_stepModel = model;
    m_current = App::Step;
}

void AppModelUnion::setAdvanced(const AdvancedApp& model)
{
    m_advancedModel = model;
    m_current = App::Advanced;
}

} // namespace Ryn::Stand
