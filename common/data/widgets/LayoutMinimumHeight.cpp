/*
 * Copies the layout's total minimum height onto the widget, once at construction and again on each
 * LayoutRequest event the widget receives.
 */
#include "common/data/widgets/LayoutMinimumHeight.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace Common {

LayoutMinimumHeight::LayoutMinimumHeight(QWidget* holder)
    : QObject(holder)
    , m_holder(holder)
{
    holder->installEventFilter(this);
    follow();
}

bool LayoutMinimumHeight::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_holder && event->type() == QEvent::LayoutRequest)
        follow();
    return QObject::eventFilter(watched, event);
}

void LayoutMinimumHeight::follow()
{
    // A holder that has no layout yet keeps its present minimum.
    if (const QLayout* layout = m_holder->layout())
        m_holder->setMinimumHeight(layout->totalMinimumSize().height());
}

} // namespace Common
