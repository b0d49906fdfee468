#pragma once

#include "app/measurement/stand/IResultRecalculator.h"
#include "app/measurement/stand/ResultTimeHandler.h"

namespace Common {
class IInterval;
}

namespace Ryn::Stand {

// What both recalculators share: the run's interval, one time base and the
// answer about the last result.
class AbstractResultRecalculator : public IResultRecalculator
{
public:
    explicit AbstractResultRecalculator(const Common::IInterval& interval);

    void setEnabled(bool on) override;
    void reset() override;
    quint32 time() const override { return m_time; }
    Common::Communication::DoubleWithAccuracy distance() const override { return m_distance; }
    RecalculationStatus status() const override { return m_status; }

protected:
    // Runs the time base; the codes of its refusal go into a fresh status.
    bool processTime(quint32 deviceTime, bool reportPause);
    void setAccepted(const Common::Communication::DoubleWithAccuracy& distance);
    void addCode(int code) { m_status.codes.insert(code); }

    ResultTimeHandler m_timeHandler;

private:
    const Common::IInterval& m_interval;
    RecalculationStatus m_status;
    quint32 m_time = 0;
    Common::Communication::DoubleWithAccuracy m_distance;
};

} // namespace Ryn::Stand
