/*
 * Looks up the lowest baud rate a sampling interval needs in a table of half-open bands and
 * compares the link's rate with it.
 */
#include "app/communication/tasks/BaudRateFitsInterval.h"

#include <array>
#include <climits>

namespace Ryn {

namespace {

struct Band
{
    int fromMs;
    int toMs;  // exclusive
    int baudRate;
};

constexpr std::array<Band, 6> kBands{{
    {1, 2, 115200},
    {2, 3, 57600},
    {3, 6, 38400},
    {6, 12, 19200},
    {12, 24, 9600},
    {24, INT_MAX, 4800},
}};

} // namespace

bool baudRateFitsInterval(int baudRate, int intervalMs)
{
    int needed = kBands.back().baudRate;
    for (const Band& band : kBands) {
        // With 5 ms the band from 3 to 6 matches and 38400 is needed, so 19200 fails and 57600
        // passes.
        if (intervalMs >= band.fromMs && intervalMs < band.toMs) {
            needed = band.baudRate;
            break;
        }
    }
    return baudRate >= needed;
}

} // namespace Ryn
