#pragma once

#include <QStringList>

class QComboBox;

namespace Common {
namespace Filters {

class IFilter;

// The value combo of the enumeration editors, filled in list order with the
// first value selected.
QComboBox *makeEnumValueCombo(const QStringList &texts);
// An EnumFilter on the combo's current text: equal under operator index 0,
// not equal otherwise.
IFilter *makeEnumFilter(const QComboBox *valueCombo, int operatorIndex);

} // namespace Filters
} // namespace Common
