#include "common/data/plots/FiniteLinearScaleEngine.h"

#include <QtGlobal>

#include <qwt_transform.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Common::Widgets {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
// Well below the bounds at which the plain engine's rounding overflows.
constexpr double kPlainLimit = 1e305;
// A power of ten keeps the steps round.
constexpr double kShrink = 1000.0;

double finite(double value)
{
    return qBound(-kLargest, value, kLargest);
}

// The plot's bounds of such data may come out infinite, their width having
// overflowed.
bool tooLarge(double x1, double x2)
{
    return std::max(std::abs(finite(x1)), std::abs(finite(x2))) > kPlainLimit;
}

double shrunk(double value)
{
    return finite(value) / kShrink;
}

double grown(double value)
{
    return finite(kShrink * value);
}

// Linear, so ordinary ranges map as they would without it.
class ShrinkingTransform : public QwtTransform
{
public:
    double transform(double value) const override { return shrunk(value); }
    double invTransform(double value) const override { return grown(value); }
    QwtTransform* copy() const override { return new ShrinkingTransform; }
};

} // namespace

FiniteLinearScaleEngine::FiniteLinearScaleEngine()
{
    setTransformation(new ShrinkingTransform);
}

void FiniteLinearScaleEngine::autoScale(int maxNumSteps, double& x1, double& x2,
                                        double& stepSize) const
{
    if (!tooLarge(x1, x2)) {
        QwtLinearScaleEngine::autoScale(maxNumSteps, x1, x2, stepSize);
        return;
    }
    double small1 = shrunk(x1);
    double small2 = shrunk(x2);
    QwtLinearScaleEngine::autoScale(maxNumSteps, small1, small2, stepSize);
    // Scaling back may round a bound inside the data it was widened for.
    x1 = std::min(grown(small1), finite(x1));
    x2 = std::max(grown(small2), finite(x2));
    stepSize = grown(stepSize);
}

QwtScaleDiv FiniteLinearScaleEngine::divideScale(double x1, double x2, int maxMajorSteps,
                                                 int maxMinorSteps, double stepSize) const
{
    if (!tooLarge(x1, x2))
        return QwtLinearScaleEngine::divideScale(x1, x2, maxMajorSteps, maxMinorSteps, stepSize);
    const QwtScaleDiv small = QwtLinearScaleEngine::divideScale(
        shrunk(x1), shrunk(x2), maxMajorSteps, maxMinorSteps, stepSize / kShrink);
    QList<double> ticks[QwtScaleDiv::NTickTypes];
    for (int type = 0; type < QwtScaleDiv::NTickTypes; ++type) {
        for (double tick : small.ticks(type))
            ticks[type] << grown(tick);
    }
    return QwtScaleDiv(finite(std::min(x1, x2)), finite(std::max(x1, x2)), ticks);
}

} // namespace Common::Widgets
