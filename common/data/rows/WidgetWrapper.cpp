/*
 * Holds an editor weakly in a base wrapper that ignores values, and pairs each editor kind with
 * the wrapper for its value type. Editors start without a parent; a layout that takes one in gives
 * it a parent, which then deletes it.
 */
#include "common/data/rows/WidgetWrapper.h"

#include "common/data/rows/DateWidgetWrapper.h"
#include "common/data/rows/IItemCreator.h"
#include "common/data/rows/TextWidgetWrapper.h"
#include "common/data/rows/TimeWidgetWrapper.h"
#include "common/shell/translation/UiLocale.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

namespace Common::Widgets {

WidgetWrapper::WidgetWrapper(QWidget* editor, QObject* parent)
    : QObject(parent)
    , m_editor(editor)
{
}

WidgetWrapper::~WidgetWrapper()
{
    // The parent test prevents a double delete, and the weak pointer covers an editor that is
    // already gone.
    if (m_editor && !m_editor->parent())
        delete m_editor;
}

void WidgetWrapper::setValue(const QVariant&)
{
}

QVariant WidgetWrapper::value() const
{
    return QVariant();
}

WidgetWrapper* createEditorWrapper(unsigned editorKind)
{
    switch (editorKind) {
    case TextEditor:
        return new TextWidgetWrapper(new QLineEdit());
    case TimeEditor: {
        auto* edit = new QTimeEdit();
        edit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
        return new TimeWidgetWrapper(edit);
    }
    case DateEditor: {
        // Shown in the program's language, not the system's.
        auto* edit = new QDateEdit();
        edit->setLocale(uiLocale());
        edit->setDisplayFormat(uiLocale().dateFormat(QLocale::ShortFormat));
        return new DateWidgetWrapper(edit);
    }
    // The base wrapper drops writes and reads back an invalid variant.
    case NoValueEditor:
        return new WidgetWrapper(new QLineEdit());
    // Still returns a wrapper, for example for kind 3, but its widget() is null.
    default:
        return new WidgetWrapper();
    }
}

} // namespace Common::Widgets

#include "moc_WidgetWrapper.cpp"
