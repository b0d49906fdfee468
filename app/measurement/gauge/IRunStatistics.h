#pragma once

namespace Ryn::Fg {

// The running statistics of a gauge run.
class IRunStatistics
{
public:
    virtual ~IRunStatistics() = default;
    virtual double sum() const = 0;
    virtual double average() const = 0;
    virtual double minimum() const = 0;
    virtual double maximum() const = 0;
    virtual int count() const = 0;
};

} // namespace Ryn::Fg
