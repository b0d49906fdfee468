#pragma once

namespace Ryn::Stand {

class StepWidget;

class IStepWidgetCreator
{
public:
    virtual ~IStepWidgetCreator() = default;
    // A new step editor without a parent, showing a default step.
    virtual StepWidget* create() = 0;
};

} // namespace Ryn::Stand
