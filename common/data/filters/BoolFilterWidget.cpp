/*
 * Yes/no editor without value widgets: the operator combo itself holds the choice.
 */
#include "common/data/filters/BoolFilterWidget.h"

#include "common/data/filters/BoolFilter.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/NFiltersTrProvider.h"

namespace Common {
namespace Filters {

BoolFilterWidget::BoolFilterWidget(NFiltersTrProvider *provider, QWidget *parent)
    : AbstractFilterWidget(TranslationListGetter({int(FilterTextId::Yes), int(FilterTextId::No)}, provider),
                           parent)
{
    provider->setParent(this);
}

IFilter *BoolFilterWidget::createFilter() const
{
    // Index 0 is Yes through the order of the ids in the constructor; swapping them there would
    // invert the filter.
    return new BoolFilter(currentOperatorIndex() == 0);
}

} // namespace Filters
} // namespace Common

#include "moc_BoolFilterWidget.cpp"
