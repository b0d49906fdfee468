#pragma once

namespace Ryn::Stand {

// The values of a stand run's rows; a row outside the run reads 0.
class IRunDataGetter
{
public:
    virtual ~IRunDataGetter() = default;
    virtual int count() const = 0;
    virtual int time(int row) const = 0;
    virtual double distance(int row) const = 0;
    virtual double position(int row) const = 0;
    virtual double force(int row) const = 0;
};

} // namespace Ryn::Stand
