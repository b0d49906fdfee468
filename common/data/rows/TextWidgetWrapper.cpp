/*
 * Passes a string between a QVariant and the wrapped QLineEdit; a missing editor or one of another
 * class reads as an invalid variant.
 */
#include "common/data/rows/TextWidgetWrapper.h"

#include <QLineEdit>

namespace Common::Widgets {

void TextWidgetWrapper::setValue(const QVariant& value)
{
    auto* editor = qobject_cast<QLineEdit*>(widget());
    // Numbers and dates are ignored, not turned into text.
    if (editor && value.type() == QVariant::String)
        editor->setText(value.toString());
}

QVariant TextWidgetWrapper::value() const
{
    auto* editor = qobject_cast<QLineEdit*>(widget());
    return editor ? QVariant(editor->text()) : QVariant();
}

} // namespace Common::Widgets

#include "moc_TextWidgetWrapper.cpp"
