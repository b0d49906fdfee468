/*
 * Time range editor made of two time edits placed around the current time. The public constructor
 * reads the clock once and delegates to the private one, which builds and connects the edits.
 * Their changes go to the base class slots valueChangedL() and valueChangedR(), and the two
 * overrides at the end bring crossed ends together.
 */
#include "common/data/filters/TimeFilterWidget.h"

#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/NFiltersTrProvider.h"
#include "common/data/filters/TimeFilter.h"

#include <QTimeEdit>

namespace Common {
namespace Filters {

namespace {

// 7200 seconds: an editor created at 12:00:00 starts with 10:00:00 and 14:00:00.
constexpr int kSpanSecs = 2 * 60 * 60;
constexpr int kTimeEditMinimumWidth = 100;
const char kTimeEditFormat[] = "HH:mm:ss.zzz";

QTimeEdit *makeTimeEdit(const char *name, const QTime &start)
{
    auto *edit = new QTimeEdit(start);
    edit->setObjectName(name);
    edit->setDisplayFormat(kTimeEditFormat);
    edit->setMinimumWidth(kTimeEditMinimumWidth);
    return edit;
}

// Drops the milliseconds, so 10:15:30.250 becomes 10:15:30.000.
QTime nowOnWholeSecond()
{
    const QTime now = QTime::currentTime();
    return QTime(now.hour(), now.minute(), now.second());
}

} // namespace

TimeFilterWidget::TimeFilterWidget(NFiltersTrProvider *provider, QWidget *parent)
    : TimeFilterWidget(provider, parent, nowOnWholeSecond())
{
}

TimeFilterWidget::TimeFilterWidget(NFiltersTrProvider *provider, QWidget *parent, const QTime &now)
    : AbstractNumericFilterWidget(TranslationListGetter(compareOperatorTextIds(true), provider), parent)
    , m_lower(makeTimeEdit("lowerValue", now.addSecs(-kSpanSecs)))
    , m_upper(makeTimeEdit("upperValue", now.addSecs(kSpanSecs)))
{
    provider->setParent(this);
    addValueWidget(m_lower);
    addValueWidget(m_upper);
    setUpperValueWidget(m_upper);
    // Connected after the edits have their start times, so setting those runs neither slot.
    connect(m_lower, &QTimeEdit::timeChanged, this, &TimeFilterWidget::valueChangedL);
    connect(m_upper, &QTimeEdit::timeChanged, this, &TimeFilterWidget::valueChangedR);
}

IFilter *TimeFilterWidget::createFilter() const
{
    return new TimeFilter(currentOperator(), m_lower->time(), m_upper->time());
}

// Both ends get the same format, which replaces kTimeEditFormat.
void TimeFilterWidget::setFormat(const QString &format)
{
    m_lower->setDisplayFormat(format);
    m_upper->setDisplayFormat(format);
}

// Moves the lower end back: 15:00 and 14:00 become 14:00 and 14:00.
void TimeFilterWidget::limitLowerToUpper()
{
    if (m_lower->time() > m_upper->time())
        m_lower->setTime(m_upper->time());
}

// Moves the upper end forward instead: 15:00 and 14:00 become 15:00 and 15:00.
void TimeFilterWidget::raiseUpperToLower()
{
    if (m_lower->time() > m_upper->time())
        m_upper->setTime(m_lower->time());
}

} // namespace Filters
} // namespace Common

#include "moc_TimeFilterWidget.cpp"
