#pragma once

#include "app/stand/programs/AdvancedStep.h"
#include "app/stand/programs/StepAppCommon.h"

#include <QVector>

namespace Ryn::Stand {

// Advanced test: a list of moves, holds and constant-force phases.
class AdvancedApp : public StepAppCommon {
public:
    AdvancedApp();

    void resizeSteps() override;

    // A step below the step count; a default step otherwise.
    AdvancedStep step(int index) const;
    // Ignored beyond the step count.
    void setStep(int index, const AdvancedStep& step);

    bool operator==(const AdvancedApp& other) const;
    bool operator!=(const AdvancedApp& other) const { return !(*this == other); }

private:
    bool holds(int index) const;

    QVector<AdvancedStep> m_steps;
};

} // namespace Ryn::Stand
