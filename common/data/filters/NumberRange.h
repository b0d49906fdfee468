#pragma once

#include <QtGlobal>

namespace Common {
namespace Filters {

// Bounds of a number column's editor: the integer pair or the real pair,
// chosen by the number type.
struct NumberRange
{
    static constexpr int Integer = 0;
    static constexpr int Real = 1;

    int numberType = Integer;
    qint64 intLower = -1000;
    qint64 intUpper = 1000;
    double realLower = -10000.0;
    double realUpper = 10000.0;
};

} // namespace Filters
} // namespace Common
