#include "common/data/tables/TableColumnsFitter.h"

#include "common/data/tables/ElidedCellToolTips.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

namespace Common {

TableColumnsFitter::TableColumnsFitter(QTableView* view, int elidedColumn)
    : QObject(view)
    , m_view(view)
    , m_elidedColumn(elidedColumn)
    , m_baseMinimumWidth(view->minimumWidth())
{
    QHeaderView* columns = view->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (m_elidedColumn != kNoElidedColumn) {
        columns->setSectionResizeMode(m_elidedColumn, QHeaderView::Stretch);
        new ElidedCellToolTips(view, m_elidedColumn);
    }
    connect(columns, &QHeaderView::sectionResized, this, &TableColumnsFitter::scheduleFit);
    connect(columns, &QHeaderView::sectionCountChanged, this, &TableColumnsFitter::scheduleFit);
    connect(columns, &QHeaderView::geometriesChanged, this, &TableColumnsFitter::scheduleFit);
    // The row numbers widen at each new digit.
    connect(view->verticalHeader(), &QHeaderView::geometriesChanged, this,
            &TableColumnsFitter::scheduleFit);
    fit();
}

int TableColumnsFitter::neededWidth() const
{
    const QHeaderView* columns = m_view->horizontalHeader();
    int width = 2 * m_view->frameWidth();
    if (!m_view->verticalHeader()->isHidden())
        width += m_view->verticalHeader()->sizeHint().width();
    for (int column = 0; column < columns->count(); ++column) {
        if (!columns->isSectionHidden(column))
            width += columnWidth(column);
    }
    // Reserved from the start, so the first screenful of rows does not cut a column.
    width += m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                          m_view->verticalScrollBar());
    return width;
}

int TableColumnsFitter::columnWidth(int column) const
{
    const QHeaderView* columns = m_view->horizontalHeader();
    if (column == m_elidedColumn)
        return columns->sectionSizeHint(column);
    if (columns->sectionResizeMode(column) != QHeaderView::ResizeToContents)
        return columns->sectionSize(column);
    // The width the header's next pass gives the column: new columns wait
    // for it at the default section size, which must not count.
    const auto* view = static_cast<const QAbstractItemView*>(m_view);
    const int contents = qMax(view->sizeHintForColumn(column), columns->sectionSizeHint(column));
    return qBound(columns->minimumSectionSize(), contents, columns->maximumSectionSize());
}

void TableColumnsFitter::fit()
{
    watchModel();
    m_grownWidth = qMax(m_grownWidth, neededWidth());
    m_view->setMinimumWidth(qMax(m_baseMinimumWidth, m_grownWidth));
}

// One fit for a whole pass of the header over its sections, and none while
// the view is being destroyed: its headers hide then, with the table part of
// the view already gone.
void TableColumnsFitter::scheduleFit()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitPending = false;
            fit();
        },
        Qt::QueuedConnection);
}

void TableColumnsFitter::restart()
{
    m_grownWidth = 0;
    scheduleFit();
}

void TableColumnsFitter::watchModel()
{
    QAbstractItemModel* model = m_view->model();
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelReset, this, &TableColumnsFitter::restart);
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_model && m_model->rowCount() == 0)
            restart();
    });
}

} // namespace Common

#include "moc_TableColumnsFitter.cpp"
