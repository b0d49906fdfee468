#pragma once

namespace Ryn::Fg::RunContext {

// The force-gauge report values; Plot and Data are print flags only.
enum ContextValue {
    Author = 0,
    Date = 1,
    Time = 2,
    Title = 3,
    Introduction = 4,
    Summary = 5,
    Header = 6,
    Footer = 7,
    Plot = 8,
    Data = 9,
};

} // namespace Ryn::Fg::RunContext
