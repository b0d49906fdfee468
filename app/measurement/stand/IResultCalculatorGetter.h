#pragma once

namespace Ryn::Stand {

class IResultRecalculator;

// The recalculator of the mode the stand view is in.
class IResultCalculatorGetter
{
public:
    virtual ~IResultCalculatorGetter() = default;
    virtual IResultRecalculator& current() = 0;
    // A result of the current recalculator became a row of the run.
    virtual void onRowWritten() = 0;
};

} // namespace Ryn::Stand
