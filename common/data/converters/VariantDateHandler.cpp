/*
 * Gives the base class the type to accept; its handle checks that before calling convert.
 */
#include "common/data/converters/VariantDateHandler.h"

namespace Common::DataHandlers {

VariantDateHandler::VariantDateHandler(QDate* target)
    : AbstractVariantDataHandler<QDate>(QVariant::Date, target)
{
}

void VariantDateHandler::convert(const QVariant& input)
{
    *target() = input.toDate();
}

} // namespace Common::DataHandlers
