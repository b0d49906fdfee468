/*
 * Builds, converts and compares the steps of an Advanced program. One set of members serves all
 * actions, and m_action decides what they mean: m_value is a stop value for a move but a time for
 * a hold or a constant force. Conversion and comparison therefore both choose their fields by
 * action.
 */
#include "app/stand/programs/AdvancedStep.h"

#include "app/stand/programs/ConvertibleField.h"

namespace Ryn::Stand {

using Communication::Stand::Quantity;

namespace {

constexpr double kConstForceSpeed = 300.0;

bool isMove(Action action)
{
    return action == Action::MoveUpLeft || action == Action::MoveDownRight;
}

} // namespace

AdvancedStep AdvancedStep::makeMove(UnitSystem unitSystem, Direction direction, double speed,
                                    StopCondition stopCondition, double value)
{
    AdvancedStep step;
    step.m_unitSystem = unitSystem;
    // Any direction other than DownRight, Unknown included, becomes a move up or left.
    step.m_action = direction == Direction::DownRight ? Action::MoveDownRight : Action::MoveUpLeft;
    step.m_speed = speed;
    step.m_stopCondition = stopCondition;
    step.m_value = value;
    return step;
}

AdvancedStep AdvancedStep::makeHold(UnitSystem unitSystem, double time)
{
    AdvancedStep step;
    step.m_unitSystem = unitSystem;
    step.m_action = Action::Hold;
    // A hold ends by its time in m_value. The stop condition is just a fixed filler that neither
    // conversion nor comparison reads for this action.
    step.m_stopCondition = StopCondition::Travel;
    step.m_value = time;
    step.m_speed = 0.0;
    return step;
}

AdvancedStep AdvancedStep::makeConstForce(UnitSystem unitSystem, double time, double force,
                                          double tolerance)
{
    AdvancedStep step;
    step.m_unitSystem = unitSystem;
    step.m_action = Action::ConstForce;
    step.m_stopCondition = StopCondition::Travel;
    step.m_value = time;
    step.m_force = force;
    step.m_tolerance = tolerance;
    step.m_speed = kConstForceSpeed;
    return step;
}

ConvertibleFields AdvancedStep::convertibleFields()
{
    ConvertibleFields fields;
    // Only a move's m_value can be a length or a force. For a hold or a constant force it is a
    // time, so a hold of 5 stays 5 in any unit system.
    if (isMove(m_action)) {
        const Quantity quantity = stopConditionQuantity(m_stopCondition);
        // A time condition keeps its value; only length and force conditions convert.
        if (quantity == Quantity::Force || quantity == Quantity::Length)
            fields.push_back({m_value, quantity});
    } else if (m_action == Action::ConstForce) {
        fields.push_back({m_force, Quantity::Force});
    }
    fields.push_back({m_speed, Quantity::Speed});
    return fields;
}

void AdvancedStep::convertUnitSystem(UnitSystem newSystem, const StandInfo& limits)
{
    // Values already in the requested system must not be converted a second time.
    if (newSystem == m_unitSystem)
        return;
    m_unitSystem = newSystem;
    convertFields(convertibleFields(), newSystem, limits);
}

bool AdvancedStep::operator==(const AdvancedStep& other) const
{
    // Steps in different unit systems are unequal even if their values describe the same movement.
    if (m_action != other.m_action || m_unitSystem != other.m_unitSystem)
        return false;
    // Only the members that matter to the action count, so two holds of the same time are equal
    // whatever speed or force they carry.
    switch (m_action) {
    case Action::MoveUpLeft:
    case Action::MoveDownRight:
        return m_speed == other.m_speed && m_value == other.m_value
            && m_stopCondition == other.m_stopCondition;
    case Action::Hold:
        return m_value == other.m_value;
    case Action::ConstForce:
        return m_value == other.m_value && m_force == other.m_force
            && m_tolerance == other.m_tolerance;
    default:
        return false;
    }
}

} // namespace Ryn::Stand
