/*
 * Read access to the stand limits in force, returned by value.
 */
#pragma once

#include "app/communication/codec/StandInfo.h"

namespace Ryn {

class IStandInfoGetter {
public:
    virtual ~IStandInfoGetter() = default;
    virtual StandInfo standInfo() const = 0;
};

} // namespace Ryn
