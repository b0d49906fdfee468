#pragma once

#include "app/communication/codec/Direction.h"
#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"
#include "app/stand/programs/ConvertibleField.h"

namespace Ryn::Stand {

// One move of a Step program followed by a pause. The hold time keeps its
// value across unit systems.
class NormalStep {
public:
    NormalStep() = default;
    NormalStep(double speed, double distance, double loadStop, Direction direction, double holdTime,
               UnitSystem unitSystem);

    double speed() const { return m_speed; }
    void setSpeed(double speed) { m_speed = speed; }
    double distance() const { return m_distance; }
    void setDistance(double distance) { m_distance = distance; }
    double loadStop() const { return m_loadStop; }
    void setLoadStop(double loadStop) { m_loadStop = loadStop; }
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    double holdTime() const { return m_holdTime; }
    void setHoldTime(double holdTime) { m_holdTime = holdTime; }
    UnitSystem unitSystem() const { return m_unitSystem; }
    // Relabels the values; convertUnitSystem converts them.
    void setUnitSystem(UnitSystem unitSystem) { m_unitSystem = unitSystem; }

    // Speed, distance and load stop; the hold time keeps its value.
    ConvertibleFields convertibleFields();
    void convertUnitSystem(UnitSystem newSystem, const StandInfo& limits);

    bool operator==(const NormalStep& other) const;
    bool operator!=(const NormalStep& other) const { return !(*this == other); }

private:
    double m_speed = 10.0;
    double m_distance = 1.0;
    double m_loadStop = 0.0;
    Direction m_direction = Direction::DownRight;
    double m_holdTime = 0.0;
    UnitSystem m_unitSystem = UnitSystem::Metric;
};

} // namespace Ryn::Stand
