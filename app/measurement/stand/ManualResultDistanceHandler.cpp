#include "app/measurement/stand/ManualResultDistanceHandler.h"

#include <algorithm>

namespace Ryn::Stand {

bool ManualResultDistanceHandler::process(const Common::Communication::DoubleWithAccuracy& distance)
{
    const double previous = m_last.value;
    if (distance.value >= previous) {
        m_last = distance;
        m_maxDecimals = std::max(m_maxDecimals, distance.decimals);
    }
    if (!m_enabled) {
        m_status = Off;
        return false;
    }
    if (previous > distance.value) {
        m_status = Smaller;
        return false;
    }
    if (!m_initialCaptured) {
        m_initialCaptured = true;
        m_travelled = {0.0, 0};
    } else {
        m_travelled = {m_travelled.value + distance.value - previous, m_maxDecimals};
    }
    m_status = Accepted;
    return true;
}

void ManualResultDistanceHandler::reset()
{
    m_status = Accepted;
    m_maxDecimals = 0;
    m_last = {0.0, 0};
    m_travelled = {0.0, 0};
    m_initialCaptured = false;
}

} // namespace Ryn::Stand
