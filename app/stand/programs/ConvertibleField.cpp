/*
 * Applies unit conversion and upper limits to a list of field references, so models and steps need
 * not know the factors or limits. Both functions write straight into the fields of the model or
 * step behind the list.
 */
#include "app/stand/programs/ConvertibleField.h"

#include "app/communication/codec/StandCodec.h"

#include <algorithm>

namespace Ryn::Stand {

void convertFields(const ConvertibleFields& fields, UnitSystem target, const StandInfo& limits)
{
    Communication::Stand::ValueQuantityList values;
    values.reserve(static_cast<int>(fields.size()));
    for (const ConvertibleField& entry : fields)
        values.append({&entry.field, entry.quantity});
    Communication::Stand::convertAndClampValues(values, target, limits);
}

void clampFields(const ConvertibleFields& fields, UnitSystem system, const StandInfo& limits)
{
    for (const ConvertibleField& entry : fields)
        entry.field = std::min(entry.field, Communication::Stand::maxLimit(entry.quantity, system, limits));
}

} // namespace Ryn::Stand
