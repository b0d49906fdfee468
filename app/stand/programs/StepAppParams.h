/*
 * Adds step and cycle counts and two flags to the common program parameters.
 */
#pragma once

#include "app/stand/programs/AppCommonParams.h"

namespace Ryn::Stand {

struct StepAppParams : AppCommonParams {
    quint32 stepCount = 1;
    quint32 cycleCount = 1;
    bool autoReturn = false;
    bool breakStop = false;
};

} // namespace Ryn::Stand
