#pragma once

#include <QVector>

namespace Common {
namespace Filters {

enum class TextOperator { StartsWith = 0, EndsWith = 1, Contains = 2, Equal = 3 };

enum class CompareOperator { Between = 0, Less = 1, Greater = 2, Equal = 3 };

// Keys of the operator texts (NFiltersTrProvider).
enum class FilterTextId {
    InOut = 0,
    In = 1,
    Out = 2,
    StartsWith = 3,
    EndsWith = 4,
    Contains = 5,
    Between = 6,
    LaterThan = 7,
    EarlierThan = 8,
    Equal = 9,
    NotEqual = 10,
    GreaterThan = 11,
    LowerThan = 12,
    Yes = 13,
    No = 14,
};

// The operator values 0..3 in combo order.
QVector<int> allOperators();
int textOperatorTextId(int textOperator);
int compareOperatorTextId(int compareOperator, bool dateOrTime);
// The text keys of all operators, in combo order.
QVector<int> textOperatorTextIds();
QVector<int> compareOperatorTextIds(bool dateOrTime);
// "Equal", "Not equal": the operators of the enumeration editors.
QVector<int> enumOperatorTextIds();

// The comparison rules shared by the number, date and time predicates: both
// bounds of Between are inclusive, the other operators use the first value only.
// Written with <= so that a NaN never lies inside a range.
template<typename T>
bool compareMatches(int compareOperator, const T &x, const T &first, const T &second)
{
    switch (static_cast<CompareOperator>(compareOperator)) {
    case CompareOperator::Between:
        return first <= x && x <= second;
    case CompareOperator::Less:
        return x < first;
    case CompareOperator::Greater:
        return x > first;
    case CompareOperator::Equal:
        return x == first;
    }
    return false;
}

} // namespace Filters
} // namespace Common
