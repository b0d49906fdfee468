#pragma once

#include "app/stand/programs/ConvertibleField.h"

#include <vector>

namespace Ryn::Stand {

// Where each unit-dependent value of a program or a step came from: the value
// as it was loaded or typed, in the unit system of that moment. A unit switch
// converts from there, never from an earlier conversion, so switching back
// gives every value the user did not edit exactly as it came.
class UnitOrigins
{
public:
    // The values as they are now are their own origins.
    void reset(const ConvertibleFields& fields, UnitSystem system);

    // Each value, now in `from`, becomes its origin converted and clamped to
    // `target` as a model's unit change does. A value that is no longer what
    // its origin gives in `from` was edited there and becomes its own origin.
    void convert(const ConvertibleFields& fields, UnitSystem from, UnitSystem target,
                 const StandInfo& limits);

private:
    struct Origin {
        double value;
        UnitSystem system;
        Communication::Stand::Quantity quantity;
    };

    static double inSystem(const Origin& origin, UnitSystem system, const StandInfo& limits);

    std::vector<Origin> m_origins;
};

} // namespace Ryn::Stand
