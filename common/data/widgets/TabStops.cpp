#include "common/data/widgets/TabStops.h"

#include <QWidget>

namespace Common {

namespace {

bool isStop(const QWidget* widget)
{
    // A compound widget's inner field hands its focus to the compound.
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// The part and its descendants that Tab stops at, in their present order.
QList<QWidget*> stopsOf(QWidget* part)
{
    QList<QWidget*> stops;
    if (isStop(part))
        stops << part;
    for (QWidget* next = part->nextInFocusChain(); next && next != part;
         next = next->nextInFocusChain()) {
        if (part->isAncestorOf(next) && isStop(next))
            stops << next;
    }
    return stops;
}

} // namespace

void chainTabStops(const QList<QWidget*>& parts)
{
    QList<QWidget*> stops;
    for (QWidget* part : parts) {
        if (part)
            stops << stopsOf(part);
    }
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

} // namespace Common
