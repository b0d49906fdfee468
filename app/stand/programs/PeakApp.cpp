/*
 * Fills a peak model from a parameter set and compares two models. Values are stored as given,
 * with no range check here.
 */
#include "app/stand/programs/PeakApp.h"

namespace Ryn::Stand {

using Communication::Stand::Quantity;

ConvertibleFields PeakApp::convertibleFields()
{
    return {{m_speed, Quantity::Speed}, {m_distance, Quantity::Length}, {m_loadStop, Quantity::Force}};
}

void PeakApp::setParams(const PeakParams& params)
{
    setCommonParams(params);
    m_speed = params.speed;
    m_distance = params.distance;
    m_loadStop = params.loadStop;
    m_direction = params.direction;
    m_autoReturn = params.autoReturn;
}

bool PeakApp::operator==(const PeakApp& other) const
{
    // Doubles are compared exactly, so the smallest rounding difference makes two models unequal,
    // and a NaN makes a model unequal to itself.
    return AppModelCommon::operator==(other) && m_speed == other.m_speed
        && m_distance == other.m_distance && m_loadStop == other.m_loadStop
        && m_direction == other.m_direction && m_autoReturn == other.m_autoReturn;
}

} // namespace Ryn::Stand
