/*
 * Names the unit-dependent fields of a Cycle program, takes over a complete parameter record and
 * compares two programs. The field list feeds both the unit conversion and the clamping of the
 * base class and the union, so a new speed, length or force has to be added there as well as to
 * setParams and the comparison.
 */
#include "app/stand/programs/CycleApp.h"

namespace Ryn::Stand {

using Communication::Stand::Quantity;

ConvertibleFields CycleApp::convertibleFields()
{
    // Hold times, the test time and the cycle count are missing because they do not depend on the
    // unit system.
    return {{m_speedUp, Quantity::Speed},
            {m_speedDown, Quantity::Speed},
            {m_distance, Quantity::Length},
            {m_loadStop, Quantity::Force}};
}

void CycleApp::setParams(const CycleParams& params)
{
    setCommonParams(params);
    m_speedUp = params.speedUp;
    m_speedDown = params.speedDown;
    m_distance = params.distance;
    m_loadStop = params.loadStop;
    m_direction = params.direction;
    m_autoReturn = params.autoReturn;
    m_breakStop = params.breakStop;
    m_holdTimeEnd = params.holdTimeEnd;
    m_holdTimeReference = params.holdTimeReference;
    m_mode = params.mode;
    m_time = params.time;
    m_cycleCount = params.cycleCount;
}

bool CycleApp::operator==(const CycleApp& other) const
{
    // The base part adds id, unit system and reference position. Doubles are compared exactly, so
    // the same travel expressed in two unit systems counts as different.
    return AppModelCommon::operator==(other) && m_speedUp == other.m_speedUp
        && m_speedDown == other.m_speedDown && m_distance == other.m_distance
        && m_loadStop == other.m_loadStop && m_direction == other.m_direction
        && m_autoReturn == other.m_autoReturn && m_breakStop == other.m_breakStop
        && m_holdTimeEnd == other.m_holdTimeEnd && m_holdTimeReference == other.m_holdTimeReference
        && m_mode == other.m_mode && m_time == other.m_time && m_cycleCount == other.m_cycleCount;
}

} // namespace Ryn::Stand
