/*
 * The base class checks for the time type first, so convert needs no check.
 */
#include "common/data/converters/VariantTimeHandler.h"

namespace Common::DataHandlers {

VariantTimeHandler::VariantTimeHandler(QTime* target)
    : AbstractVariantDataHandler<QTime>(QVariant::Time, target)
{
}

void VariantTimeHandler::convert(const QVariant& input)
{
    *target() = input.toTime();
}

} // namespace Common::DataHandlers
