/*
 * Holds the settings shared by the step editors it creates; the limits are its own copy.
 */
#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/editors/IStepWidgetCreator.h"

namespace Ryn::Stand {

class StepWidgetCreator : public IStepWidgetCreator
{
public:
    StepWidgetCreator(const StandInfo& limits, bool advanced, bool editable);

    // A later setUnitSystem affects only editors created after it; existing ones need
    // StepsScrollWidget::convertSteps.
    StepWidget* create() override;
    // New steps start in the program's unit system.
    void setUnitSystem(unsigned unitSystem) { m_unitSystem = unitSystem; }
    unsigned unitSystem() const { return m_unitSystem; }

private:
    StandInfo m_limits;
    bool m_advanced;
    bool m_editable;
    unsigned m_unitSystem = 1;
};

} // namespace Ryn::Stand
