/*
 * Holds the settings of a single-move test on top of the fields shared by all program models.
 * Values arrive one by one through the setters or together through setParams, and neither way
 * checks them against a range.
 */
#pragma once

#include "app/communication/codec/Direction.h"
#include "app/stand/programs/AppModelCommon.h"
#include "app/stand/programs/PeakParams.h"

namespace Ryn::Stand {

// Peak test: one move until the load stop or the distance is reached.
class PeakApp : public AppModelCommon {
public:
    // Speed, distance and load stop, each paired with its quantity; direction and auto return have
    // no unit.
    ConvertibleFields convertibleFields() override;
    void setParams(const PeakParams& params);

    double speed() const { return m_speed; }
    void setSpeed(double speed) { m_speed = speed; }
    double distance() const { return m_distance; }
    void setDistance(double distance) { m_distance = distance; }
    double loadStop() const { return m_loadStop; }
    void setLoadStop(double loadStop) { m_loadStop = loadStop; }
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    bool autoReturn() const { return m_autoReturn; }
    void setAutoReturn(bool autoReturn) { m_autoReturn = autoReturn; }

    bool operator==(const PeakApp& other) const;
    bool operator!=(const PeakApp& other) const { return !(*this == other); }

private:
    // These defaults repeat those of PeakParams, so a change to one belongs in the other as well.
    double m_speed = 10.0;
    double m_distance = 0.0;
    double m_loadStop = 0.0;
    Direction m_direction = Direction::DownRight;
    bool m_autoReturn = false;
};

} // namespace Ryn::Stand
