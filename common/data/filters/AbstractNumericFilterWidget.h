#pragma once

#include "common/data/filters/AbstractFilterWidget.h"

namespace Common {
namespace Filters {

// An editor with a lower and an upper value: the upper one shows only under
// Between, and the two are kept in order.
class AbstractNumericFilterWidget : public AbstractFilterWidget
{
    Q_OBJECT
public:
    using AbstractFilterWidget::AbstractFilterWidget;

    // The editor that only the operator Between shows.
    void setUpperValueWidget(QWidget *widget);
    // The CompareOperator value of the combo; Equal for an index outside the list.
    int currentOperator() const;
    bool isBetween() const;

public slots:
    void valueChangedL();
    void valueChangedR();

protected:
    void onOperatorChanged() override;
    // Pull the lower value down to the upper one when it lies above it.
    virtual void limitLowerToUpper() = 0;
    // Raise the upper value to the lower one when it lies below it.
    virtual void raiseUpperToLower() = 0;

private:
    QWidget *m_upper = nullptr;
};

} // namespace Filters
} // namespace Common
