#pragma once

#include <QMetaType>

#include <optional>

namespace Common::Communication {

// Present for each setting that was asked for: whether it was set.
struct SetSerialParamsResult
{
    std::optional<bool> baudRateSet;
    std::optional<bool> paritySet;
};

} // namespace Common::Communication

Q_DECLARE_METATYPE(Common::Communication::SetSerialParamsResult)
