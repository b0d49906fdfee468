/*
 * Filters the tool tip events of a view's viewport and compares the width of the cell's text with
 * the cell to decide whether to show it. Events it does not handle go on to the view.
 */
#include "common/data/tables/ElidedCellToolTips.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace Common {

ElidedCellToolTips::ElidedCellToolTips(QAbstractItemView* view, int column)
    : QObject(view)
    , m_view(view)
    , m_column(column)
{
    view->setTextElideMode(Qt::ElideRight);
    // Help events arrive at the viewport, not at the view, and their positions are then already in
    // the coordinates indexAt() expects.
    view->viewport()->installEventFilter(this);
}

bool ElidedCellToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || watched != m_view->viewport())
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    if (!index.isValid() || (m_column != kAllColumns && index.column() != m_column)
        || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return QObject::eventFilter(watched, event);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = m_view->visualRect(index);
    // The cell's text margins, as the item delegate leaves them on both sides.
    const int margins = 2 * (m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                          m_view)
                             + 1);
    // With a style margin of 2, margins is 2 * (2 + 1) = 6: a text 95 wide counts as cut in a cell
    // of 100, since 101 > 100.
    if (m_view->fontMetrics().horizontalAdvance(text) + margins > cell.width())
        QToolTip::showText(help->globalPos(), text, m_view->viewport(), cell);
    else
        QToolTip::hideText();
    // Consumes the event, so the view does not process the tool tip again.
    return true;
}

} // namespace Common

#include "moc_ElidedCellToolTips.cpp"
