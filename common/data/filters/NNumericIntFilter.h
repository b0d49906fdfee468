#pragma once

#include "common/data/filters/AbstractNumericFilterWidget.h"

class QSpinBox;

namespace Common {
namespace Filters {

class NFiltersTrProvider;

// Integer column editor; builds an Int32Filter. The 64-bit bounds are
// clamped to the range of int.
class NNumericIntFilter : public AbstractNumericFilterWidget
{
    Q_OBJECT
public:
    // Takes the provider as its child. Both spin boxes range over lower..upper.
    NNumericIntFilter(NFiltersTrProvider *provider, qint64 lower, qint64 upper,
                      QWidget *parent = nullptr);

    IFilter *createFilter() const override;

protected:
    void limitLowerToUpper() override;
    void raiseUpperToLower() override;

private:
    QSpinBox *m_lower;
    QSpinBox *m_upper;
};

} // namespace Filters
} // namespace Common
