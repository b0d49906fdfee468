#pragma once

#include "app/measurement/gauge/sd/SdSample.h"

#include <QByteArray>
#include <QVector>

namespace Ryn::Fg::Sd {

// A measurement file of the gauge's SD card, read: the unit text as the
// gauge wrote it (empty without a "UNIT" line) and the samples in file order.
struct SdFileData
{
    QByteArray unit;
    QVector<SdSample> samples;
};

} // namespace Ryn::Fg::Sd
