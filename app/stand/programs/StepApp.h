#pragma once

#include "app/stand/programs/NormalStep.h"
#include "app/stand/programs/StepAppCommon.h"

#include <QVector>

namespace Ryn::Stand {

// Step test: a list of simple moves, each with its own unit system.
class StepApp : public StepAppCommon {
public:
    StepApp();

    void resizeSteps() override;

    // Any stored step, also one beyond the step count; a default step otherwise.
    NormalStep step(int index) const;
    // Ignored beyond the step count and for a step in another unit system.
    void setStep(int index, const NormalStep& step);

    bool operator==(const StepApp& other) const;
    bool operator!=(const StepApp& other) const { return !(*this == other); }

private:
    QVector<NormalStep> m_steps;
};

} // namespace Ryn::Stand
