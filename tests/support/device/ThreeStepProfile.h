#pragma once

#include "app/stand/programs/AppModelUnion.h"

#include <QString>

namespace TestSupport {

// A step program's profile of three steps, each long enough to be written
// in full: what the profile tests upload.
inline Ryn::Stand::StepApp threeSteps(const QString& id)
{
    Ryn::Stand::StepApp model;
    model.setId(id);
    model.setStepCount(3);
    for (int i = 0; i < 3; ++i)
        model.setStep(i, Ryn::Stand::NormalStep(100 + i, 10, 0, Ryn::Direction::UpLeft, 0.5,
                                                UnitSystem::Metric));
    return model;
}

} // namespace TestSupport
