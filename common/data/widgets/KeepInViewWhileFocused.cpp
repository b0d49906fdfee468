/*
 * Filters the application's events and scrolls the surrounding scroll area when the keyboard moves
 * the focus inside its content. eventFilter picks the events, enclosingArea finds the area and
 * bringIntoView scrolls it. The area is looked up anew each time, so widgets moved to another
 * parent still work.
 */
#include "common/data/widgets/KeepInViewWhileFocused.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollArea>
#include <QWidget>

namespace Common {

KeepInViewWhileFocused::KeepInViewWhileFocused(QWidget* first, QWidget* last)
    : QObject(first)
    , m_first(first)
    , m_last(last)
{
    // The focus may come to any widget of the content, also to one added
    // later: the application shows every focus change.
    qApp->installEventFilter(this);
}

bool KeepInViewWhileFocused::eventFilter(QObject* watched, QEvent* event)
{
    // The type check comes first because the filter sees far more than focus events, and the cast
    // to QFocusEvent below relies on it.
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
        && reason != Qt::ShortcutFocusReason)
        return QObject::eventFilter(watched, event);
    auto* focused = static_cast<QWidget*>(watched);
    QScrollArea* area = enclosingArea();
    if (area && area->isVisible() && area->widget()->isAncestorOf(focused))
        bringIntoView(area, focused);
    return QObject::eventFilter(watched, event);
}

QScrollArea* KeepInViewWhileFocused::enclosingArea() const
{
    // m_last may be deleted before this object; its QPointer is then null and nothing scrolls.
    if (!m_first || !m_last)
        return nullptr;
    for (QWidget* up = m_first->parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (area && area->widget() && area->widget()->isAncestorOf(m_first))
            return area;
    }
    return nullptr;
}

void KeepInViewWhileFocused::bringIntoView(QScrollArea* area, QWidget* focused) const
{
    QWidget* content = area->widget();
    const QPoint top = m_first->mapTo(content, QPoint(0, 0));
    const int bottom = m_last->mapTo(content, QPoint(0, m_last->height())).y();
    const int halfHeight = (bottom - top.y()) / 2;
    // ensureVisible takes a point and margins, so the band is given as its middle and half its
    // height: from 100 to 180 that is y 140 with a margin of 40.
    area->ensureVisible(top.x(), top.y() + halfHeight, 0, halfHeight);
    if (focused != content)
        area->ensureWidgetVisible(focused, 0, 0);
}

} // namespace Common
