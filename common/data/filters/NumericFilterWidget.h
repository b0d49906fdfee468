#pragma once

#include "common/data/filters/AbstractNumericFilterWidget.h"

class QDoubleSpinBox;

namespace Common {
namespace Filters {

class NFiltersTrProvider;

// Real-number column editor; builds a DoubleFilter.
class NumericFilterWidget : public AbstractNumericFilterWidget
{
    Q_OBJECT
public:
    // Takes the provider as its child. Both spin boxes range over lower..upper.
    NumericFilterWidget(NFiltersTrProvider *provider, double lower, double upper,
                        QWidget *parent = nullptr);

    IFilter *createFilter() const override;

protected:
    void limitLowerToUpper() override;
    void raiseUpperToLower() override;

private:
    QDoubleSpinBox *m_lower;
    QDoubleSpinBox *m_upper;
};

} // namespace Filters
} // namespace Common
