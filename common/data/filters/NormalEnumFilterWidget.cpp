/*
 * Enumeration editor that offers plain texts in a combo box. The constructor strips the items down
 * to their texts to fill the combo, a new choice runs through onIdxChanged() to the base class's
 * change announcement, and createFilter() works from the combo and the operator index.
 */
#include "common/data/filters/NormalEnumFilterWidget.h"

#include "common/data/filters/EnumValueCombo.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/NFiltersTrProvider.h"

#include <QComboBox>

namespace Common {
namespace Filters {

namespace {

// Keeps the order and any duplicates: ("A", 0), ("B", 1) gives "A", "B".
QStringList textsOf(const QVector<QPair<QString, int>> &items)
{
    QStringList texts;
    for (const auto &item : items)
        texts.append(item.first);
    return texts;
}

} // namespace

NormalEnumFilterWidget::NormalEnumFilterWidget(NFiltersTrProvider *provider,
                                               const QVector<QPair<QString, int>> &items,
                                               QWidget *parent)
    : AbstractFilterWidget(TranslationListGetter(enumOperatorTextIds(), provider), parent)
    , m_items(items)
    , m_valueCombo(makeEnumValueCombo(textsOf(items)))
{
    provider->setParent(this);
    addValueWidget(m_valueCombo);
    // The combo was created in the initializer list, before this connection, so creating it
    // announces no change.
    connect(m_valueCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(onIdxChanged()));
}

IFilter *NormalEnumFilterWidget::createFilter() const
{
    return makeEnumFilter(m_valueCombo, currentOperatorIndex());
}

void NormalEnumFilterWidget::onIdxChanged()
{
    emitFilterChanged();
}

} // namespace Filters
} // namespace Common

#include "moc_NormalEnumFilterWidget.cpp"
