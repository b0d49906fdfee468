#pragma once

#include "app/measurement/gauge/ExtendedSum.h"

namespace Ryn::Fg {

// The running statistics of a gauge run.
class IRunStatistics
{
public:
    virtual ~IRunStatistics() = default;
    // Kept past the range of a double.
    virtual ExtendedSum sum() const = 0;
    virtual double average() const = 0;
    virtual double minimum() const = 0;
    virtual double maximum() const = 0;
    virtual int count() const = 0;
};

} // namespace Ryn::Fg
