/*
 * Text editor made of one line edit. Each change of the text is passed on as a filter change, and
 * createFilter() combines the current text with the chosen operator.
 */
#include "common/data/filters/StringFilterWidget.h"

#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/NFiltersTrProvider.h"
#include "common/data/filters/StringFilter.h"

#include <QLineEdit>

namespace Common {
namespace Filters {

StringFilterWidget::StringFilterWidget(NFiltersTrProvider *provider, QWidget *parent)
    : AbstractFilterWidget(TranslationListGetter(textOperatorTextIds(), provider), parent)
    , m_edit(new QLineEdit)
{
    provider->setParent(this);
    m_edit->setObjectName("valueEdit");
    addValueWidget(m_edit);
    connect(m_edit, SIGNAL(textChanged(QString)), this, SLOT(textChanged()));
}

IFilter *StringFilterWidget::createFilter() const
{
    const int index = currentOperatorIndex();
    // The operator's index doubles as the TextOperator value, so the operator texts must be listed
    // in that order. An index outside the range, such as -1, falls back to Equal.
    const int op = index >= 0 && index <= int(TextOperator::Equal) ? index : int(TextOperator::Equal);
    return new StringFilter(op, m_edit->text());
}

void StringFilterWidget::textChanged()
{
    emitFilterChanged();
}

} // namespace Filters
} // namespace Common

#include "moc_StringFilterWidget.cpp"
