/*
 * Builds step editors already filled with a default step in the current unit system, ready to be
 * put into a list.
 */
#include "app/stand/editors/StepWidgetCreator.h"

#include "app/stand/editors/StepWidget.h"

namespace Ryn::Stand {

StepWidgetCreator::StepWidgetCreator(const StandInfo& limits, bool advanced, bool editable)
    : m_limits(limits)
    , m_advanced(advanced)
    , m_editable(editable)
{
}

StepWidget* StepWidgetCreator::create()
{
    // Created without a parent, so the caller has to place it in a widget tree or delete it.
    auto* widget = new StepWidget(m_limits, m_advanced, m_editable);
    const auto unitSystem = static_cast<UnitSystem>(m_unitSystem);
    if (m_advanced) {
        AdvancedStep step;
        // Converted before it reaches the form, so the editor receives numbers and unit system
        // that belong together.
        step.convertUnitSystem(unitSystem, m_limits);
        widget->setStep(StepRecord(step));
    } else {
        NormalStep step;
        step.convertUnitSystem(unitSystem, m_limits);
        widget->setStep(StepRecord(step));
    }
    // A new step is what its editor shows of the defaults.
    widget->adoptShownValues();
    return widget;
}

} // namespace Ryn::Stand
