#pragma once

#include <QVector>
#include <QtGlobal>

namespace Ryn::Stand {

// Shared by the Step and Advanced models: their step lists only grow.
template<class Step>
void growStepList(QVector<Step>& steps, quint32 stepCount)
{
    while (static_cast<quint32>(steps.size()) < stepCount)
        steps.append(Step());
}

// Equal when every step below the step count is equal, as `step` reads it.
template<class Model>
bool stepsBelowCountEqual(const Model& a, const Model& b)
{
    for (quint32 i = 0; i < a.stepCount(); ++i) {
        if (a.step(static_cast<int>(i)) != b.step(static_cast<int>(i)))
            return false;
    }
    return true;
}

} // namespace Ryn::Stand
