/*
 * Remembers whether the scroll bar last moved to its end, and scrolls down on request only then.
 */
#include "common/data/tables/TableViewBottomScrollHandler.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace Common {

TableViewBottomScrollHandler::TableViewBottomScrollHandler(QAbstractItemView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
    connect(m_view->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(onScrollBarChanged()));
}

void TableViewBottomScrollHandler::scrollToBottomIfFollowing()
{
    if (m_follow)
        m_view->scrollToBottom();
}

void TableViewBottomScrollHandler::onScrollBarChanged()
{
    const QScrollBar *bar = m_view->verticalScrollBar();
    // Growth of the range alone does not come here: at value 40 of 40, new rows may raise the
    // maximum to 45, yet following stays on.
    m_follow = bar->value() == bar->maximum();
}

} // namespace Common

#include "moc_TableViewBottomScrollHandler.cpp"
