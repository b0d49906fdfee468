#pragma once

#include "common/data/values/DoubleWithAccuracy.h"

namespace Ryn::Stand {

// Adds a row at its place in time order and answers the row it got.
class IRunDataInsertable
{
public:
    virtual ~IRunDataInsertable() = default;
    virtual int insert(int time, const Common::Communication::DoubleWithAccuracy& force,
                       const Common::Communication::DoubleWithAccuracy& position,
                       const Common::Communication::DoubleWithAccuracy& distance, bool special) = 0;
};

} // namespace Ryn::Stand
