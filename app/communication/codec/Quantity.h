#pragma once

#include <QMetaType>

namespace Ryn::Communication::Stand {

// Kind of a stand value; picks its unit texts, limits and conversion factor.
enum class Quantity : quint32 {
    Force = 0,
    Percent = 1,
    Speed = 2,
    Time = 3,
    Length = 4,
    None = 5, // a value without a quantity (e.g. the "sample break" stop condition)
};

} // namespace Ryn::Communication::Stand

Q_DECLARE_METATYPE(Ryn::Communication::Stand::Quantity)
