#pragma once

namespace Common {
namespace Filters {

class AbstractFilterWidget;
class ColumnFilterSpec;

// A new editor without parent for the descriptor's kind, owning a translation
// provider of its own; null for an unknown kind.
AbstractFilterWidget *createFilterWidget(const ColumnFilterSpec &spec);

} // namespace Filters
} // namespace Common
