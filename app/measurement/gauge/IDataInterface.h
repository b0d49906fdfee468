#pragma once

#include <QtGlobal>

namespace Ryn::Fg {

// The rows of a gauge run, read one at a time.
class IDataInterface
{
public:
    virtual ~IDataInterface() = default;
    virtual int rowCount() const = 0;
    // 0.0 for a row outside the run.
    virtual double force(int row) const = 0;
    // Milliseconds since the run's start; 0 for a row outside the run.
    virtual quint32 time(int row) const = 0;
};

} // namespace Ryn::Fg
