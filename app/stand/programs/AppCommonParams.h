#pragma once

#include "app/communication/codec/UnitSystem.h"

#include <QString>

namespace Ryn::Stand {

// Plain records filled by the stand profile codec and the document reader and
// handed to a model's setParams in one go.
struct AppCommonParams {
    QString id;
    UnitSystem unitSystem = UnitSystem::Metric;
    double referencePosition = 0.0;
};

} // namespace Ryn::Stand
