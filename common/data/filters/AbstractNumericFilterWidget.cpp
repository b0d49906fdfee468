/*
 * Keeps a lower and an upper value in order under Between, where the end being edited is the one
 * that gives way. The subclass does the actual comparing and setting.
 */
#include "common/data/filters/AbstractNumericFilterWidget.h"

#include "common/data/filters/FilterOperators.h"

namespace Common {
namespace Filters {

int AbstractNumericFilterWidget::currentOperator() const
{
    const int index = currentOperatorIndex();
    // The combo index serves directly as the operator value; -1, no selection, becomes Equal.
    return index >= 0 && index <= int(CompareOperator::Equal) ? index : int(CompareOperator::Equal);
}

bool AbstractNumericFilterWidget::isBetween() const
{
    return currentOperator() == int(CompareOperator::Between);
}

void AbstractNumericFilterWidget::valueChangedL()
{
    if (isBetween())
        limitLowerToUpper();
    emitFilterChanged();
}

void AbstractNumericFilterWidget::valueChangedR()
{
    raiseUpperToLower();
    emitFilterChanged();
}

void AbstractNumericFilterWidget::setUpperValueWidget(QWidget *widget)
{
    m_upper = widget;
}

void AbstractNumericFilterWidget::onOperatorChanged()
{
    // Under the other operators the lower value moves freely, so it may have passed the hidden
    // upper one.
    if (isBetween())
        raiseUpperToLower();
    if (m_upper)
        m_upper->setVisible(isBetween());
    emitFilterChanged();
}

} // namespace Filters
} // namespace Common

#include "moc_AbstractNumericFilterWidget.cpp"
