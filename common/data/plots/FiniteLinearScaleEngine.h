#pragma once

#include <qwt_scale_engine.h>

namespace Common::Widgets {

// A linear scale that also divides ranges near the largest double (forces
// from -1.7e308 to 1.7e308, whose width overflows): the plain engine's
// rounding overflows there and leaves the axis without a single label. Such
// a range is divided at a thousandth of its size and scaled back; any other
// range as the plain engine does. The axis maps values at that size too,
// or a range wider than the largest double would put every point at one end.
class FiniteLinearScaleEngine : public QwtLinearScaleEngine
{
public:
    FiniteLinearScaleEngine();

    void autoScale(int maxNumSteps, double& x1, double& x2, double& stepSize) const override;
    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override;
};

} // namespace Common::Widgets
