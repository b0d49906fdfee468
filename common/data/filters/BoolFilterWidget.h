#pragma once

#include "common/data/filters/AbstractFilterWidget.h"

namespace Common {
namespace Filters {

class NFiltersTrProvider;

// Yes/no column editor; builds a BoolFilter expecting true for "Yes".
class BoolFilterWidget : public AbstractFilterWidget
{
    Q_OBJECT
public:
    // Takes the provider as its child.
    explicit BoolFilterWidget(NFiltersTrProvider *provider, QWidget *parent = nullptr);

    IFilter *createFilter() const override;
};

} // namespace Filters
} // namespace Common
