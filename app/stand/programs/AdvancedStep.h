#pragma once

#include "app/communication/codec/Direction.h"
#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"
#include "app/stand/programs/Action.h"
#include "app/stand/programs/ConvertibleField.h"
#include "app/stand/programs/StopCondition.h"

#include <QMetaType>

namespace Ryn::Stand {

// One step of an Advanced program: a move ended by a stop condition, a hold,
// or a constant-force phase. `value` is the condition value of a move and the
// duration of a hold or a constant-force step.
class AdvancedStep {
public:
    AdvancedStep() = default;

    static AdvancedStep makeMove(UnitSystem unitSystem, Direction direction, double speed,
                                 StopCondition stopCondition, double value);
    static AdvancedStep makeHold(UnitSystem unitSystem, double time);
    static AdvancedStep makeConstForce(UnitSystem unitSystem, double time, double force,
                                       double tolerance);

    double speed() const { return m_speed; }
    double conditionValue() const { return m_value; }
    double holdTime() const { return m_value; }
    double constForceTime() const { return m_value; }
    StopCondition stopCondition() const { return m_stopCondition; }
    double force() const { return m_force; }
    double tolerance() const { return m_tolerance; }
    Action action() const { return m_action; }
    UnitSystem unitSystem() const { return m_unitSystem; }
    // Relabels the values; convertUnitSystem converts them.
    void setUnitSystem(UnitSystem unitSystem) { m_unitSystem = unitSystem; }

    // The speed, a move's length or force condition value and a
    // constant-force target; tolerance and durations keep their values.
    ConvertibleFields convertibleFields();
    void convertUnitSystem(UnitSystem newSystem, const StandInfo& limits);

    // Compares only what the step's action uses.
    bool operator==(const AdvancedStep& other) const;
    bool operator!=(const AdvancedStep& other) const { return !(*this == other); }

private:
    StopCondition m_stopCondition = StopCondition::Travel;
    Action m_action = Action::MoveDownRight;
    double m_value = 1.0;
    double m_force = 0.0;
    double m_tolerance = 0.0;
    double m_speed = 300.0;
    UnitSystem m_unitSystem = UnitSystem::Metric;
};

} // namespace Ryn::Stand

Q_DECLARE_METATYPE(Ryn::Stand::AdvancedStep)
