#pragma once

#include "app/communication/codec/UnitSystem.h"

namespace Ryn::Stand {

// The stand's speed in manual mode, kept in the settings group "ManualMode".
struct ManualModeSettings
{
    static constexpr double kDefaultSpeed = 300.0;

    double speed = kDefaultSpeed;
    UnitSystem unitSystem = UnitSystem::Metric;
};

// A missing or unreadable speed or unit gives the defaults.
ManualModeSettings loadManualModeSettings();
void saveManualModeSettings(const ManualModeSettings& settings);

} // namespace Ryn::Stand
