/*
 * The base class compares types exactly, so a number variant is not turned into text here.
 */
#include "common/data/converters/VariantStringHandler.h"

namespace Common::DataHandlers {

VariantStringHandler::VariantStringHandler(QString* target)
    : AbstractVariantDataHandler<QString>(QVariant::String, target)
{
}

void VariantStringHandler::convert(const QVariant& input)
{
    *target() = input.toString();
}

} // namespace Common::DataHandlers
