/*
 * Passes a QTime between a QVariant and the wrapped QTimeEdit; without such an editor, writes do
 * nothing and reads give an invalid variant.
 */
#include "common/data/rows/TimeWidgetWrapper.h"

#include <QTimeEdit>

namespace Common::Widgets {

void TimeWidgetWrapper::setValue(const QVariant& value)
{
    auto* editor = qobject_cast<QTimeEdit*>(widget());
    // A string such as "10:30:00" is not parsed.
    if (editor && value.type() == QVariant::Time)
        editor->setTime(value.toTime());
}

QVariant TimeWidgetWrapper::value() const
{
    auto* editor = qobject_cast<QTimeEdit*>(widget());
    return editor ? QVariant(editor->time()) : QVariant();
}

} // namespace Common::Widgets

#include "moc_TimeWidgetWrapper.cpp"
