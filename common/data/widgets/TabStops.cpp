#include "common/data/widgets/TabStops.h"

#include <QSet>
#include <QWidget>

#include <algorithm>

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

// A part given inside another given part is not visited twice.
void appendNew(QList<QWidget*>& stops, QSet<QWidget*>& seen, const QList<QWidget*>& more)
{
    for (QWidget* stop : more) {
        if (!seen.contains(stop)) {
            seen.insert(stop);
            stops << stop;
        }
    }
}

} // namespace

QList<QWidget*> stopsInScreenOrder(QWidget* part)
{
    struct Placed
    {
        QWidget* stop;
        QRect place;
    };
    QList<Placed> placed;
    for (QWidget* stop : stopsOf(part))
        placed.append({stop, QRect(stop->mapTo(part, QPoint(0, 0)), stop->size())});
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.place.center().y() < b.place.center().y();
    });
    // Rows: a stop whose middle lies within the row's first stop starts no new row.
    QList<QWidget*> ordered;
    for (int first = 0; first < placed.size();) {
        int end = first + 1;
        const QRect& head = placed.at(first).place;
        while (end < placed.size() && placed.at(end).place.center().y() <= head.bottom())
            ++end;
        const auto leftFirst = [](const Placed& a, const Placed& b) {
            return a.place.x() < b.place.x();
        };
        std::stable_sort(placed.begin() + first, placed.begin() + end, leftFirst);
        for (int i = first; i < end; ++i)
            ordered << placed.at(i).stop;
        first = end;
    }
    return ordered;
}

void chainTabStops(const QList<QWidget*>& parts)
{
    QList<QWidget*> stops;
    QSet<QWidget*> seen;
    for (QWidget* part : parts) {
        if (part)
            appendNew(stops, seen, stopsOf(part));
    }
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

} // namespace Common
