/*
 * Enumeration editor whose choices come from a translation getter. A new choice runs through
 * onIdxChanged() to the base class's change announcement, and createFilter() works from the combo
 * and the operator index.
 */
#include "common/data/filters/TranslationEnumFilterWidget.h"

#include "common/data/filters/EnumValueCombo.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/NFiltersTrProvider.h"

#include <QComboBox>

namespace Common {
namespace Filters {

TranslationEnumFilterWidget::TranslationEnumFilterWidget(NFiltersTrProvider *provider,
                                                         const TranslationListGetter &values,
                                                         QWidget *parent)
    : AbstractFilterWidget(TranslationListGetter(enumOperatorTextIds(), provider), parent)
    , m_values(values)
    , m_valueCombo(makeEnumValueCombo(values.texts()))
{
    // As a child, the provider is deleted together with the editor that takes its operator texts
    // from it.
    provider->setParent(this);
    addValueWidget(m_valueCombo);
    connect(m_valueCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(onIdxChanged()));
}

IFilter *TranslationEnumFilterWidget::createFilter() const
{
    return makeEnumFilter(m_valueCombo, currentOperatorIndex());
}

void TranslationEnumFilterWidget::onIdxChanged()
{
    emitFilterChanged();
}

} // namespace Filters
} // namespace Common

#include "moc_TranslationEnumFilterWidget.cpp"
