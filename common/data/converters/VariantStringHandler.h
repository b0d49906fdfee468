#pragma once

#include "common/data/converters/AbstractVariantDataHandler.h"

#include <QString>

namespace Common::DataHandlers {

// A text variant; other types leave the target.
class VariantStringHandler : public AbstractVariantDataHandler<QString>
{
public:
    explicit VariantStringHandler(QString* target);

protected:
    void convert(const QVariant& input) override;
};

} // namespace Common::DataHandlers
