#pragma once

#include <QString>

namespace Ryn::Fg {

// Records live samples, but only while the gauge reports a run.
class IRunDataManager
{
public:
    virtual ~IRunDataManager() = default;
    virtual void onMeasurement(double value, const QString& unit) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace Ryn::Fg
