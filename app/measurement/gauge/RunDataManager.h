#pragma once

#include "app/measurement/gauge/IRunDataManager.h"

namespace Common {
class IInterval;
class IUnit;
} // namespace Common

namespace Ryn::Fg {

class IForceAppendable;

// Live samples into the run: dropped unless running; otherwise the unit is
// set first (so the labels name the latest sample's unit) and the sample
// stands the stored interval after the last one.
class RunDataManager : public IRunDataManager
{
public:
    RunDataManager(const Common::IInterval& interval, Common::IUnit& unit,
                   IForceAppendable& appendable);

    void onMeasurement(double value, const QString& unit) override;
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    bool isRunning() const { return m_running; }

private:
    const Common::IInterval& m_interval;
    Common::IUnit& m_unit;
    IForceAppendable& m_appendable;
    bool m_running = false;
};

} // namespace Ryn::Fg
