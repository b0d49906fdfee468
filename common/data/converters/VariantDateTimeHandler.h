#pragma once

#include "common/data/converters/AbstractVariantDataHandler.h"

#include <QDateTime>

namespace Common::DataHandlers {

// A date-time variant; other types leave the target.
class VariantDateTimeHandler : public AbstractVariantDataHandler<QDateTime>
{
public:
    explicit VariantDateTimeHandler(QDateTime* target);

protected:
    void convert(const QVariant& input) override;
};

} // namespace Common::DataHandlers
