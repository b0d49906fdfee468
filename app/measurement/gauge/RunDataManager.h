#pragma once

#include "app/measurement/gauge/IRunDataManager.h"

#include <QString>
#include <QVector>

namespace Common {
class IEmpty;
class IInterval;
class IUnit;
} // namespace Common

namespace Ryn::Fg {

class IForceAppendable;
class IRunUnitChange;

// Live samples into the run: dropped unless running; otherwise the unit is
// set first (so the labels name the latest sample's unit) and the sample
// stands the stored interval after the last one. One run holds one unit: a
// sample in another unit than the rows asks for a new run first; while that
// is asked, samples wait with their units and are then taken in order as if
// they came after the answer (one in yet another unit asks again); once a new
// run is refused none is taken until the next start.
class RunDataManager : public IRunDataManager
{
public:
    RunDataManager(const Common::IInterval& interval, Common::IUnit& unit,
                   IForceAppendable& appendable, const Common::IEmpty& run,
                   IRunUnitChange& unitChange);

    void onMeasurement(double value, const QString& unit) override;
    void start() override
    {
        m_running = true;
        m_refused = false;
    }
    void stop() override { m_running = false; }
    bool isRunning() const { return m_running; }

private:
    struct Sample
    {
        double value;
        QString unit;
    };

    void takeWaiting();

    const Common::IInterval& m_interval;
    Common::IUnit& m_unit;
    IForceAppendable& m_appendable;
    const Common::IEmpty& m_run;
    IRunUnitChange& m_unitChange;
    bool m_running = false;
    bool m_asking = false;
    bool m_refused = false;
    QVector<Sample> m_waiting;
};

} // namespace Ryn::Fg
