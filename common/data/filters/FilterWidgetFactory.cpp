/*
 * Turns a column descriptor into a new editor for the column's kind. createFilterWidget() switches
 * on the kind and passes numbers and enumerations on to two helpers, which each choose between two
 * editors. Each editor is given a newly made translation provider, so no two editors depend on the
 * lifetime of the same one.
 */
#include "common/data/filters/FilterWidgetFactory.h"

#include "common/data/filters/BoolFilterWidget.h"
#include "common/data/filters/ColumnFilterSpec.h"
#include "common/data/filters/DateFilterWidget.h"
#include "common/data/filters/NFiltersTrProvider.h"
#include "common/data/filters/NNumericIntFilter.h"
#include "common/data/filters/NormalEnumFilterWidget.h"
#include "common/data/filters/NumericFilterWidget.h"
#include "common/data/filters/StringFilterWidget.h"
#include "common/data/filters/TimeFilterWidget.h"
#include "common/data/filters/TranslationEnumFilterWidget.h"

namespace Common {
namespace Filters {

namespace {

AbstractFilterWidget *createNumberWidget(const NumberRange &range)
{
    // Only Integer leads to the integer editor; any other number type gets the real one with the
    // real bounds.
    if (range.numberType == NumberRange::Integer)
        return new NNumericIntFilter(new NFiltersTrProvider, range.intLower, range.intUpper);
    return new NumericFilterWidget(new NFiltersTrProvider, range.realLower, range.realUpper);
}

AbstractFilterWidget *createEnumWidget(const EnumValues &values)
{
    if (values.source == EnumValues::Translated)
        return new TranslationEnumFilterWidget(new NFiltersTrProvider, values.translated);
    // Each plain text is paired with its position in the list, so "A", "B" becomes ("A", 0), ("B",
    // 1).
    QVector<QPair<QString, int>> items;
    for (int i = 0; i < values.plain.size(); ++i)
        items.append({values.plain.at(i), i});
    return new NormalEnumFilterWidget(new NFiltersTrProvider, items);
}

} // namespace

AbstractFilterWidget *createFilterWidget(const ColumnFilterSpec &spec)
{
    switch (static_cast<ColumnFilterKind>(spec.kind())) {
    case ColumnFilterKind::Number:
        return createNumberWidget(spec.numberRange());
    case ColumnFilterKind::Text:
        return new StringFilterWidget(new NFiltersTrProvider);
    case ColumnFilterKind::Time: {
        auto *widget = new TimeFilterWidget(new NFiltersTrProvider);
        // Set after construction, because the constructor gives both time edits a default format
        // that this one replaces.
        widget->setFormat(spec.timeFormat());
        return widget;
    }
    case ColumnFilterKind::Date: {
        auto *widget = new DateFilterWidget(new NFiltersTrProvider);
        widget->setFormat(spec.dateFormat());
        return widget;
    }
    case ColumnFilterKind::Enumeration:
        return createEnumWidget(spec.enumValues());
    case ColumnFilterKind::YesNo:
        return new BoolFilterWidget(new NFiltersTrProvider);
    }
    // Reached when the number from spec.kind() matches no case above, so callers have to be ready
    // for null.
    return nullptr;
}

} // namespace Filters
} // namespace Common
