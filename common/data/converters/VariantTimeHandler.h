#pragma once

#include "common/data/converters/AbstractVariantDataHandler.h"

#include <QTime>

namespace Common::DataHandlers {

// A time variant; other types leave the target.
class VariantTimeHandler : public AbstractVariantDataHandler<QTime>
{
public:
    explicit VariantTimeHandler(QTime* target);

protected:
    void convert(const QVariant& input) override;
};

} // namespace Common::DataHandlers
