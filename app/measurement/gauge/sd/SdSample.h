#pragma once

namespace Ryn::Fg::Sd {

// One sample of a gauge file: its time from the start of the file and its value.
struct SdSample
{
    int timeMs = 0;
    double value = 0.0;
};

} // namespace Ryn::Fg::Sd
