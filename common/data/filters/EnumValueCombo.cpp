/*
 * Shared parts of the enumeration editors: the value combo and the filter made from it.
 */
#include "common/data/filters/EnumValueCombo.h"

#include "common/data/filters/EnumFilter.h"

#include <QComboBox>

namespace Common {
namespace Filters {

QComboBox *makeEnumValueCombo(const QStringList &texts)
{
    auto *combo = new QComboBox;
    combo->setObjectName("valueCombo");
    combo->addItems(texts);
    return combo;
}

IFilter *makeEnumFilter(const QComboBox *valueCombo, int operatorIndex)
{
    // The filter keeps the text selected now; a later selection needs a new filter.
    return new EnumFilter(valueCombo->currentText(), operatorIndex == 0);
}

} // namespace Filters
} // namespace Common
