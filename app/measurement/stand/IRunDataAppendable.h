#pragma once

#include "common/data/values/DoubleWithAccuracy.h"

namespace Ryn::Stand {

// Adds a row at the end of a run, whatever its time.
class IRunDataAppendable
{
public:
    virtual ~IRunDataAppendable() = default;
    virtual void append(int time, const Common::Communication::DoubleWithAccuracy& force,
                        const Common::Communication::DoubleWithAccuracy& position,
                        const Common::Communication::DoubleWithAccuracy& distance) = 0;
};

} // namespace Ryn::Stand
