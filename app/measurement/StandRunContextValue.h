#pragma once

namespace Ryn::Stand::RunContext {

// The stand report values; the plots and Data are print flags only, and the
// peak index travels with the record but never reaches the settings store.
enum RunContextValue {
    Author = 0,
    Date = 1,
    Time = 2,
    Title = 3,
    Introduction = 4,
    Summary = 5,
    Header = 6,
    Footer = 7,
    TimePlot = 8,
    DistancePlot = 9,
    Data = 10,
    PeakIndex = 11,
};

} // namespace Ryn::Stand::RunContext
