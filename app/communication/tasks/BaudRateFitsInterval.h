#pragma once

namespace Ryn {

// True when a link at `baudRate` can carry samples every `intervalMs`:
// shorter intervals need faster links (1 ms 115200 baud ... 24 ms and more
// 4800); an interval below 1 ms counts as the slowest band.
bool baudRateFitsInterval(int baudRate, int intervalMs);

} // namespace Ryn
