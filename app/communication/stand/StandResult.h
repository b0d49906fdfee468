#pragma once

#include "common/data/values/DoubleWithAccuracy.h"

#include <QMetaType>

#include <optional>

namespace Ryn::Communication::Stand {

// One sample of a stand run, with the precision the stand wrote each number in.
struct StandResult
{
    // Empty when the stand had no valid force ("?").
    std::optional<Common::Communication::DoubleWithAccuracy> force;
    Common::Communication::DoubleWithAccuracy position;  // mm or in, as the line says
    Common::Communication::DoubleWithAccuracy distance;
    qint32 timeMs = 0;
};

} // namespace Ryn::Communication::Stand

Q_DECLARE_METATYPE(Ryn::Communication::Stand::StandResult)
