#pragma once

#include <QSet>
#include <QtGlobal>

namespace Ryn::Stand {

// Why a recalculator refused its last result.
struct RecalculationStatus
{
    enum Code : int {
        BeforeStart = 0,     // device time before the run's first
        DistanceBack = 1,    // manual distance smaller than the highest so far
        InPause = 2,         // device time inside a pause
        AcquisitionOff = 3,  // dropped without a word
    };

    QSet<int> codes;
    qint32 startTime = 0;
    qint32 deviceTime = 0;
};

} // namespace Ryn::Stand
