#include "app/stand/programs/ConvertibleField.h"

#include "app/communication/codec/StandCodec.h"

namespace Ryn::Stand {

void convertFields(const ConvertibleFields& fields, UnitSystem target, const StandInfo& limits)
{
    Communication::Stand::ValueQuantityList values;
    values.reserve(static_cast<int>(fields.size()));
    for (const ConvertibleField& entry : fields)
        values.append({&entry.field, entry.quantity});
    Communication::Stand::convertAndClampValues(values, target, limits);
}

} // namespace Ryn::Stand
