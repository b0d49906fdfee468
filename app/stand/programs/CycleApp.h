/*
 * Holds the settings of a Cycle program as a plain value, on top of the fields common to the
 * stand's programs. The setters neither check nor convert, so a caller must pass speeds, lengths
 * and forces in the model's current unit system.
 */
#pragma once

#include "app/communication/codec/Direction.h"
#include "app/stand/programs/AppModelCommon.h"
#include "app/stand/programs/CycleAppMode.h"
#include "app/stand/programs/CycleParams.h"

namespace Ryn::Stand {

// Cycle test: moves back and forth for a time or a number of cycles.
class CycleApp : public AppModelCommon {
public:
    // Returns references to this object's members; use the list at once, while the model exists.
    ConvertibleFields convertibleFields() override;
    // Replaces every field, the common ones included, so a value not set in the record falls back
    // to the record's default.
    void setParams(const CycleParams& params);

    double speedUp() const { return m_speedUp; }
    void setSpeedUp(double speed) { m_speedUp = speed; }
    double speedDown() const { return m_speedDown; }
    void setSpeedDown(double speed) { m_speedDown = speed; }
    double distance() const { return m_distance; }
    void setDistance(double distance) { m_distance = distance; }
    double loadStop() const { return m_loadStop; }
    void setLoadStop(double loadStop) { m_loadStop = loadStop; }
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    bool autoReturn() const { return m_autoReturn; }
    void setAutoReturn(bool autoReturn) { m_autoReturn = autoReturn; }
    bool breakStop() const { return m_breakStop; }
    void setBreakStop(bool breakStop) { m_breakStop = breakStop; }
    quint32 holdTimeEnd() const { return m_holdTimeEnd; }
    void setHoldTimeEnd(quint32 time) { m_holdTimeEnd = time; }
    quint32 holdTimeReference() const { return m_holdTimeReference; }
    void setHoldTimeReference(quint32 time) { m_holdTimeReference = time; }
    CycleAppMode mode() const { return m_mode; }
    // Changes the mode alone; the stored time and cycle count both remain, whichever of them the
    // mode uses.
    void setMode(CycleAppMode mode) { m_mode = mode; }
    quint32 time() const { return m_time; }
    void setTime(quint32 time) { m_time = time; }
    quint32 cycleCount() const { return m_cycleCount; }
    void setCycleCount(quint32 count) { m_cycleCount = count; }

    bool operator==(const CycleApp& other) const;
    // Hides the base comparison, which would ignore the fields of this class.
    bool operator!=(const CycleApp& other) const { return !(*this == other); }

private:
    double m_speedUp = 0.0;
    double m_speedDown = 0.0;
    double m_distance = 0.0;
    double m_loadStop = 0.0;
    Direction m_direction = Direction::DownRight;
    bool m_autoReturn = false;
    bool m_breakStop = false;
    // The two hold times and the test time are whole seconds, unlike the hold time of a step,
    // which is a double.
    quint32 m_holdTimeEnd = 0;
    quint32 m_holdTimeReference = 0;
    CycleAppMode m_mode = CycleAppMode::CycleCount;
    quint32 m_time = 0;
    // Goes with the default mode: a new program ends after one cycle.
    quint32 m_cycleCount = 1;
};

} // namespace Ryn::Stand
