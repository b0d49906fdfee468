/*
 * Works out the percentage on demand and tells when a new position changes it.
 */
#include "common/communication/firmware/FirmwareProgressCounter.h"

#include <algorithm>

namespace Common::Communication {

int FirmwareProgressCounter::percent() const
{
    if (m_total <= 0)
        return 0;
    // Widened before multiplying, since 30,000,000 * 100 would overflow an int.
    const long long p = static_cast<long long>(m_current) * 100 / m_total;
    return static_cast<int>(std::clamp<long long>(p, 0, 100));
}

bool FirmwareProgressCounter::setCurrent(int current)
{
    const int before = percent();
    m_current = current;
    // Of a total of 1000, moving from 101 to 109 stays at 10 percent and gives false.
    return percent() != before;
}

} // namespace Common::Communication
