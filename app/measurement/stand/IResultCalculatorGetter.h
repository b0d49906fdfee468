#pragma once

namespace Ryn::Stand {

class IResultRecalculator;

// The recalculator of the mode the stand view is in.
class IResultCalculatorGetter
{
public:
    virtual ~IResultCalculatorGetter() = default;
    virtual IResultRecalculator& current() = 0;
};

} // namespace Ryn::Stand
