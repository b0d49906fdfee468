/*
 * Collects the settings of a Cycle program so that they reach the model together through
 * setParams. The defaults match those of CycleApp, so an untouched record describes a newly
 * created program.
 */
#pragma once

#include "app/communication/codec/Direction.h"
#include "app/stand/programs/AppCommonParams.h"
#include "app/stand/programs/CycleAppMode.h"

namespace Ryn::Stand {

struct CycleParams : AppCommonParams {
    double speedUp = 0.0;
    double speedDown = 0.0;
    double distance = 0.0;
    double loadStop = 0.0;
    Direction direction = Direction::DownRight;
    bool autoReturn = false;
    bool breakStop = false;
    quint32 holdTimeEnd = 0;
    quint32 holdTimeReference = 0;
    CycleAppMode mode = CycleAppMode::CycleCount;
    quint32 time = 0;
    quint32 cycleCount = 1;
};

} // namespace Ryn::Stand
