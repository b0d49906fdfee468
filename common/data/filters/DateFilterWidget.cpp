/*
 * Builds a DateFilter from two calendar edits. A change in either runs a slot of the base class,
 * which calls back into limitLowerToUpper() or raiseUpperToLower() here to keep the dates in order
 * and then announces the column.
 */
#include "common/data/filters/DateFilterWidget.h"

#include "common/data/filters/DateFilter.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/NFiltersTrProvider.h"
#include "common/shell/translation/UiLocale.h"

#include <QDateTimeEdit>
#include <QEvent>

namespace Common {
namespace Filters {

namespace {

// Calendar months as addMonths() counts them: from 31 August the start is the last day of
// February.
constexpr int kMonthsBack = 6;
constexpr int kMinimumWidth = 100;
const char kDefaultFormat[] = "yyyy-MM-dd";

QDateTimeEdit *makeDateEdit(const char *name, const QDate &start)
{
    // Created without a parent; the layout it is added to in the constructor gives it one.
    auto *edit = new QDateTimeEdit(start);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    // The popup's month and day names in the program's language.
    edit->setLocale(uiLocale());
    edit->setDisplayFormat(kDefaultFormat);
    edit->setMinimumWidth(kMinimumWidth);
    return edit;
}

} // namespace

DateFilterWidget::DateFilterWidget(NFiltersTrProvider *provider, QWidget *parent)
    : DateFilterWidget(provider, parent, QDate::currentDate())
{
}

DateFilterWidget::DateFilterWidget(NFiltersTrProvider *provider, QWidget *parent, const QDate &today)
    : AbstractNumericFilterWidget(TranslationListGetter(compareOperatorTextIds(true), provider), parent)
    , m_lower(makeDateEdit("lowerValue", today.addMonths(-kMonthsBack)))
    , m_upper(makeDateEdit("upperValue", today))
{
    provider->setParent(this);
    addValueWidget(m_lower);
    addValueWidget(m_upper);
    setUpperValueWidget(m_upper);
    // Connected once both edits hold their start dates, so construction does not run the ordering
    // slots.
    connect(m_lower, &QDateTimeEdit::dateChanged, this, &DateFilterWidget::valueChangedL);
    connect(m_upper, &QDateTimeEdit::dateChanged, this, &DateFilterWidget::valueChangedR);
}

IFilter *DateFilterWidget::createFilter() const
{
    return new DateFilter(currentOperator(), m_lower->date(), m_upper->date());
}

void DateFilterWidget::setFormat(const QString &format)
{
    m_lower->setDisplayFormat(format);
    m_upper->setDisplayFormat(format);
}

void DateFilterWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_lower->setLocale(uiLocale());
        m_upper->setLocale(uiLocale());
    }
    AbstractNumericFilterWidget::changeEvent(event);
}

void DateFilterWidget::limitLowerToUpper()
{
    // With the upper date at 10 May, a lower date of 15 May becomes 10 May. setDate() enters
    // valueChangedL() again, but the dates are then equal and the recursion ends. The column is
    // announced twice.
    if (m_lower->date() > m_upper->date())
        m_lower->setDate(m_upper->date());
}

void DateFilterWidget::raiseUpperToLower()
{
    // Reached from an edit of the upper date and from a switch to Between. The strict comparison
    // leaves equal dates alone, which ends the re-entry through valueChangedR().
    if (m_lower->date() > m_upper->date())
        m_upper->setDate(m_lower->date());
}

} // namespace Filters
} // namespace Common

#include "moc_DateFilterWidget.cpp"
