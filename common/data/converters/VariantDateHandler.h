#pragma once

#include "common/data/converters/AbstractVariantDataHandler.h"

#include <QDate>

namespace Common::DataHandlers {

// A date variant; other types leave the target.
class VariantDateHandler : public AbstractVariantDataHandler<QDate>
{
public:
    explicit VariantDateHandler(QDate* target);

protected:
    void convert(const QVariant& input) override;
};

} // namespace Common::DataHandlers
