/*
 * Maps operator values to the keys of their texts. The key lists follow allOperators(), so a
 * position in a combo equals the operator value, and editors use the combo index as the operator.
 * A value outside the enum gets the text of Equal.
 */
#include "common/data/filters/FilterOperators.h"

namespace Common {
namespace Filters {

QVector<int> allOperators()
{
    // Serves both TextOperator and CompareOperator, so the two must keep the same values.
    return {0, 1, 2, 3};
}

int textOperatorTextId(int textOperator)
{
    switch (static_cast<TextOperator>(textOperator)) {
    case TextOperator::StartsWith:
        return static_cast<int>(FilterTextId::StartsWith);
    case TextOperator::EndsWith:
        return static_cast<int>(FilterTextId::EndsWith);
    case TextOperator::Contains:
        return static_cast<int>(FilterTextId::Contains);
    case TextOperator::Equal:
        break;
    }
    return static_cast<int>(FilterTextId::Equal);
}

int compareOperatorTextId(int compareOperator, bool dateOrTime)
{
    switch (static_cast<CompareOperator>(compareOperator)) {
    case CompareOperator::Between:
        return static_cast<int>(FilterTextId::Between);
    case CompareOperator::Less:
        // Only the wording depends on the column: Less gives key 8 for dates and 12 for numbers.
        return static_cast<int>(dateOrTime ? FilterTextId::EarlierThan : FilterTextId::LowerThan);
    case CompareOperator::Greater:
        return static_cast<int>(dateOrTime ? FilterTextId::LaterThan : FilterTextId::GreaterThan);
    case CompareOperator::Equal:
        break;
    }
    return static_cast<int>(FilterTextId::Equal);
}

QVector<int> textOperatorTextIds()
{
    QVector<int> keys;
    for (int op : allOperators())
        keys.append(textOperatorTextId(op));
    return keys;
}

// Yields 6, 8, 7, 9 for dates or times and 6, 12, 11, 9 for numbers.
QVector<int> compareOperatorTextIds(bool dateOrTime)
{
    QVector<int> keys;
    for (int op : allOperators())
        keys.append(compareOperatorTextId(op, dateOrTime));
    return keys;
}

QVector<int> enumOperatorTextIds()
{
    // Positions here are not CompareOperator values: index 0 means equal, as makeEnumFilter()
    // expects.
    return {int(FilterTextId::Equal), int(FilterTextId::NotEqual)};
}

} // namespace Filters
} // namespace Common
