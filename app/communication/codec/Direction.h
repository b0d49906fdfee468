#pragma once

#include <QMetaType>

namespace Ryn {

// Moving direction of a stand: up on a vertical stand, left on a horizontal one
// (and the opposite).
enum class Direction : quint32 {
    UpLeft = 0,
    DownRight = 1,
    Unknown = 2,
};

namespace Communication::Stand {
using Direction = Ryn::Direction;
} // namespace Communication::Stand

} // namespace Ryn

Q_DECLARE_METATYPE(Ryn::Direction)
