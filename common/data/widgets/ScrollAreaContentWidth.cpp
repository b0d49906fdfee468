/*
 * Sets the area's minimum width from the content's, once at construction and again on each
 * LayoutRequest event the content receives.
 */
#include "common/data/widgets/ScrollAreaContentWidth.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace Common {

ScrollAreaContentWidth::ScrollAreaContentWidth(QScrollArea* area, QWidget* content)
    : QObject(area)
    , m_area(area)
    , m_content(content)
{
    content->installEventFilter(this);
    follow();
}

bool ScrollAreaContentWidth::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        follow();
    return QObject::eventFilter(watched, event);
}

void ScrollAreaContentWidth::follow()
{
    // A minimum set on the content outweighs its layout's.
    const int content = qMax(m_content->minimumSizeHint().width(), m_content->minimumWidth());
    // The bar counts even while it is hidden, so its appearance takes no width from the content.
    // Content 300, bar 16 and frame 1 give 318.
    m_area->setMinimumWidth(content
                            + m_area->verticalScrollBar()->sizeHint().width()
                            + 2 * m_area->frameWidth());
}

} // namespace Common
