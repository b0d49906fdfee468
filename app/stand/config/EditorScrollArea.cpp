#include "app/stand/config/EditorScrollArea.h"

#include <QEvent>
#include <QScrollBar>

EditorScrollArea::EditorScrollArea(QWidget* editor, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Tab goes to the editor's fields (the area scrolls to each), not to the
    // frameless area, which could not show the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidget(editor);
}

QSize EditorScrollArea::sizeHint() const
{
    // The editor's whole width beside the bar it may need; the height is the
    // scroll area's own.
    QSize size = QScrollArea::sizeHint();
    if (const QWidget* editor = widget())
        size.setWidth(qMax(editor->minimumSizeHint().width(), editor->minimumWidth())
                      + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
    return size;
}

bool EditorScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The editor's layout changed: the page shares its width anew.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
