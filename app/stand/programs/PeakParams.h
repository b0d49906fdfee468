/*
 * Carries the values of a peak test into PeakApp::setParams in one call, on top of the common
 * parameters.
 */
#pragma once

#include "app/communication/codec/Direction.h"
#include "app/stand/programs/AppCommonParams.h"

namespace Ryn::Stand {

struct PeakParams : AppCommonParams {
    double speed = 10.0;
    double distance = 0.0;
    double loadStop = 0.0;
    Direction direction = Direction::DownRight;
    bool autoReturn = false;
};

} // namespace Ryn::Stand
