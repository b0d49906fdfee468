/*
 * Keeps an origin for each field, matched by index, and recomputes the fields from those origins
 * at each unit switch.
 */
#include "app/stand/programs/UnitOrigins.h"

namespace Ryn::Stand {

void UnitOrigins::reset(const ConvertibleFields& fields, UnitSystem system)
{
    m_origins.clear();
    m_origins.reserve(fields.size());
    for (const ConvertibleField& entry : fields)
        m_origins.push_back({entry.field, system, entry.quantity});
}

void UnitOrigins::convert(const ConvertibleFields& fields, UnitSystem from, UnitSystem target,
                          const StandInfo& limits)
{
    // A step that changed its kind has other fields: they start from here.
    if (m_origins.size() != fields.size())
        reset(fields, from);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Origin& origin = m_origins[i];
        const ConvertibleField& entry = fields[i];
        // An untouched field equals its origin recomputed the same way, so the exact comparison
        // singles out edited values.
        if (origin.quantity != entry.quantity || entry.field != inSystem(origin, from, limits))
            origin = {entry.field, from, entry.quantity};
        // The field refers to the caller's value, so this writes it in place.
        entry.field = inSystem(origin, target, limits);
    }
}

double UnitOrigins::inSystem(const Origin& origin, UnitSystem system, const StandInfo& limits)
{
    double value = origin.value;
    // In its own system the origin returns unconverted and unclamped.
    if (system != origin.system)
        convertFields({{value, origin.quantity}}, system, limits);
    return value;
}

} // namespace Ryn::Stand
