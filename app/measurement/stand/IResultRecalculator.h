#pragma once

#include "app/measurement/stand/RecalculationStatus.h"
#include "common/data/values/DoubleWithAccuracy.h"

namespace Ryn::Stand {

// Turns a result's device time and distance into run time and run distance.
class IResultRecalculator
{
public:
    virtual ~IResultRecalculator() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool recalculate(quint32 deviceTime,
                             const Common::Communication::DoubleWithAccuracy& distance) = 0;
    // Forgets the run; acquisition stays as it is.
    virtual void reset() = 0;
    virtual quint32 time() const = 0;
    virtual Common::Communication::DoubleWithAccuracy distance() const = 0;
    virtual RecalculationStatus status() const = 0;
};

} // namespace Ryn::Stand
