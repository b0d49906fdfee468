#pragma once

#include "common/data/values/DoubleWithAccuracy.h"

namespace Ryn::Stand {

// Turns the stand's travel counter into the distance travelled while acquiring.
class IManualResultDistanceHandler
{
public:
    enum Status : int { Accepted = 0, Smaller = 1, Off = 2 };

    virtual ~IManualResultDistanceHandler() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool process(const Common::Communication::DoubleWithAccuracy& distance) = 0;
    virtual Common::Communication::DoubleWithAccuracy value() const = 0;
    virtual int status() const = 0;
    virtual bool isEnabled() const = 0;
    // Forgets the run; acquisition stays as it is.
    virtual void reset() = 0;
};

} // namespace Ryn::Stand
