/*
 * Holds one model for each of the four programs and remembers which was set last. The constructors
 * go through the setters, so storing a model and selecting its program cannot come apart; the
 * other models keep their earlier or default values. clampToStand works on the selected model only
 * and leaves the others as they are.
 */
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

namespace {

template<class Model>
void clampStepProgram(Model& model, const StandInfo& limits)
{
    // Covers the head's fields, including the reference position; the steps are limited one by one
    // below.
    clampFields(model.unitFields(), model.unitSystem(), limits);
    for (int i = 0; i < int(model.stepCount()); ++i) {
        // This is a copy, and the field list refers into it, so the limited step has to be stored
        // back with setStep.
        auto step = model.step(i);
        clampFields(step.convertibleFields(), step.unitSystem(), limits);
        model.setStep(i, step);
    }
}

} // namespace

void AppModelUnion::clampToStand(const StandInfo& limits)
{
    switch (m_current) {
    case App::Peak:
        clampFields(m_peakModel.unitFields(), m_peakModel.unitSystem(), limits);
        break;
    case App::Cycle:
        clampFields(m_cycleModel.unitFields(), m_cycleModel.unitSystem(), limits);
        break;
    case App::Step:
        clampStepProgram(m_stepModel, limits);
        break;
    case App::Advanced:
        clampStepProgram(m_advancedModel, limits);
        break;
    default:
        break;
    }
}

} // namespace Ryn::Stand
