/*
 * Passes a QDate between a QVariant and the wrapped QDateEdit, looking the editor up on each call
 * because it may be gone by then.
 */
#include "common/data/rows/DateWidgetWrapper.h"

#include <QDateEdit>

namespace Common::Widgets {

void DateWidgetWrapper::setValue(const QVariant& value)
{
    auto* editor = qobject_cast<QDateEdit*>(widget());
    // A string holding a date is not converted.
    if (editor && value.type() == QVariant::Date)
        editor->setDate(value.toDate());
}

QVariant DateWidgetWrapper::value() const
{
    auto* editor = qobject_cast<QDateEdit*>(widget());
    return editor ? QVariant(editor->date()) : QVariant();
}

} // namespace Common::Widgets

#include "moc_DateWidgetWrapper.cpp"
