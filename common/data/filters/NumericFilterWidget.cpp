/*
 * Real-number range editor made of two double spin boxes with the same limits. Changes in the
 * boxes go to the base class slots valueChangedL() and valueChangedR(), and the two overrides at
 * the end bring crossed ends together. createFilter() takes the values as the boxes hold them,
 * that is, already rounded to kDecimals places.
 */
#include "common/data/filters/NumericFilterWidget.h"

#include "common/data/filters/DoubleFilter.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/NFiltersTrProvider.h"

#include <QDoubleSpinBox>

namespace Common {
namespace Filters {

namespace {

// An entry finer than this is rounded by the box: 1.239 is held as 1.24, and that is what the
// filter compares with.
constexpr int kDecimals = 2;

QDoubleSpinBox *makeDoubleSpinBox(const char *name, double lower, double upper, double start)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(name);
    // Comes before the range and the value, because QDoubleSpinBox rounds both to the precision in
    // force when they are set.
    box->setDecimals(kDecimals);
    box->setRange(lower, upper);
    box->setValue(start);
    return box;
}

} // namespace

NumericFilterWidget::NumericFilterWidget(NFiltersTrProvider *provider, double lower, double upper,
                                         QWidget *parent)
    : AbstractNumericFilterWidget(TranslationListGetter(compareOperatorTextIds(false), provider), parent)
    , m_lower(makeDoubleSpinBox("lowerValue", lower, upper, lower))
    , m_upper(makeDoubleSpinBox("upperValue", lower, upper, upper))
{
    provider->setParent(this);
    addValueWidget(m_lower);
    addValueWidget(m_upper);
    setUpperValueWidget(m_upper);
    connect(m_lower, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &NumericFilterWidget::valueChangedL);
    connect(m_upper, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &NumericFilterWidget::valueChangedR);
}

IFilter *NumericFilterWidget::createFilter() const
{
    return new DoubleFilter(currentOperator(), m_lower->value(), m_upper->value());
}

// Moves the lower end down: 7.5 and 2.25 become 2.25 and 2.25.
void NumericFilterWidget::limitLowerToUpper()
{
    if (m_lower->value() > m_upper->value())
        m_lower->setValue(m_upper->value());
}

// Moves the upper end up instead: 7.5 and 2.25 become 7.5 and 7.5.
void NumericFilterWidget::raiseUpperToLower()
{
    if (m_lower->value() > m_upper->value())
        m_upper->setValue(m_lower->value());
}

} // namespace Filters
} // namespace Common

#include "moc_NumericFilterWidget.cpp"
