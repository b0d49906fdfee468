/*
 * The base class compares types exactly, so a plain date variant is not widened to a date-time.
 */
#include "common/data/converters/VariantDateTimeHandler.h"

namespace Common::DataHandlers {

VariantDateTimeHandler::VariantDateTimeHandler(QDateTime* target)
    : AbstractVariantDataHandler<QDateTime>(QVariant::DateTime, target)
{
}

void VariantDateTimeHandler::convert(const QVariant& input)
{
    *target() = input.toDateTime();
}

} // namespace Common::DataHandlers
