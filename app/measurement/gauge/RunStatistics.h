#pragma once

#include "app/measurement/gauge/IRunStatistics.h"

#include <QtGlobal>

namespace Ryn::Fg {

// Sum, average, minimum, maximum and count, kept up to date one sample at a
// time. Minimum and maximum come from the samples themselves: the first
// sample sets both, so a run of positive forces shows its true minimum.
// Forces near the largest double add up past it: the sum is kept beyond the
// range of a double and the average stays a number, live as after a load.
class RunStatistics : public IRunStatistics
{
public:
    ExtendedSum sum() const override { return m_sum; }
    double average() const override { return m_average; }
    double minimum() const override { return m_minimum; }
    double maximum() const override { return m_maximum; }
    int count() const override { return m_count; }

    // count: the run's row count after the sample was added.
    void update(double value, int count);
    // All five back to 0.
    void reset();

private:
    ExtendedSum m_sum;
    double m_average = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    qint32 m_count = 0;
};

} // namespace Ryn::Fg
