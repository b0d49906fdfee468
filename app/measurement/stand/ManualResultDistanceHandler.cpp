#include "app/measurement/stand/ManualResultDistanceHandler.h"

#include <algorithm>
#include <cmath>

namespace Ryn::Stand {

namespace {

// Past this a power of ten is no longer exact and rounding adds its own noise.
constexpr int kMostRoundedDecimals = 15;

// The travelled distance at the decimals the stand reports: the sum of its
// differences carries binary noise (5.300000000000001 for 5.3), which a file
// would keep.
double atDecimals(double value, int decimals)
{
    if (decimals > kMostRoundedDecimals)
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(value * scale);
    return std::isfinite(scaled) ? scaled / scale : value;
}

} // namespace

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
        m_travelled = {atDecimals(m_travelled.value + distance.value - previous, m_maxDecimals),
                       m_maxDecimals};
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
