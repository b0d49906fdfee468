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
    connect(columns, &QHeaderView::sectionResized, this, &TableColumnsFitter::fit);
    connect(columns, &QHeaderView::sectionCountChanged, this, &TableColumnsFitter::fit);
    connect(columns, &QHeaderView::geometriesChanged, this, &TableColumnsFitter::fit);
    // The row numbers widen at each new digit.
    connect(view->verticalHeader(), &QHeaderView::geometriesChanged, this,
            &TableColumnsFitter::fit);
    fit();
}

int TableColumnsFitter::neededWidth() const
{
    const QHeaderView* columns = m_view->horizontalHeader();
    int width = 2 * m_view->frameWidth();
    if (!m_view->verticalHeader()->isHidden())
        width += m_view->verticalHeader()->sizeHint().width();
    for (int column = 0; column < columns->count(); ++column) {
        if (columns->isSectionHidden(column))
            continue;
        width += column == m_elidedColumn ? columns->sectionSizeHint(column)
                                          : columns->sectionSize(column);
    }
    // Reserved from the start, so the first screenful of rows does not cut a column.
    width += m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                          m_view->verticalScrollBar());
    return width;
}

void TableColumnsFitter::fit()
{
    watchModel();
    m_grownWidth = qMax(m_grownWidth, neededWidth());
    m_view->setMinimumWidth(qMax(m_baseMinimumWidth, m_grownWidth));
}

void TableColumnsFitter::restart()
{
    m_grownWidth = 0;
    fit();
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
