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
    // The header sizes a column to its contents only when cells change, not
    // when rows come, and then to the rows around those in sight: a number
    // streamed in would show cut until the run ended, and one scrolled out
    // of sight could cut it again. The widths are set here instead.
    columns->setSectionResizeMode(QHeaderView::Fixed);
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

bool TableColumnsFitter::isFitted(int column) const
{
    return m_view->horizontalHeader()->sectionResizeMode(column) == QHeaderView::Fixed;
}

int TableColumnsFitter::columnWidth(int column) const
{
    const QHeaderView* columns = m_view->horizontalHeader();
    if (column == m_elidedColumn)
        return columns->sectionSizeHint(column);
    if (!isFitted(column))
        return columns->sectionSize(column);
    const int widest = column < m_widest.size() ? m_widest.at(column) : 0;
    const int contents = qMax(widest, columns->sectionSizeHint(column));
    return qBound(columns->minimumSectionSize(), contents, columns->maximumSectionSize());
}

int TableColumnsFitter::cellWidth(int row, int column) const
{
    // As the view measures a column for its contents: the cell and its grid line.
    const int grid = m_view->showGrid() ? 1 : 0;
    return m_view->sizeHintForIndex(m_model->index(row, column)).width() + grid;
}

void TableColumnsFitter::measureRows(int first, int last, int firstColumn, int lastColumn)
{
    if (!m_model || first > last)
        return;
    if (m_widest.size() < m_model->columnCount())
        m_widest.resize(m_model->columnCount());
    // The newest rows of a long insertion: those a streaming view shows.
    first = qMax(first, last - kMeasuredRows + 1);
    for (int column = qMax(0, firstColumn); column <= lastColumn && column < m_widest.size();
         ++column) {
        if (column == m_elidedColumn || !isFitted(column))
            continue;
        int widest = m_widest.at(column);
        for (int row = first; row <= last; ++row)
            widest = qMax(widest, cellWidth(row, column));
        m_widest[column] = widest;
    }
}

void TableColumnsFitter::measureAll()
{
    m_measureAllPending = false;
    m_widest.fill(0);
    if (!m_model)
        return;
    m_widest.resize(m_model->columnCount());
    const auto* view = static_cast<const QAbstractItemView*>(m_view);
    for (int column = 0; column < m_widest.size(); ++column) {
        if (column != m_elidedColumn && isFitted(column))
            m_widest[column] = view->sizeHintForColumn(column);
    }
}

void TableColumnsFitter::fit()
{
    watchModel();
    if (m_measureAllPending)
        measureAll();
    applyWidths();
    m_grownWidth = qMax(m_grownWidth, neededWidth());
    m_view->setMinimumWidth(qMax(m_baseMinimumWidth, m_grownWidth));
}

void TableColumnsFitter::applyWidths()
{
    QHeaderView* columns = m_view->horizontalHeader();
    for (int column = 0; column < columns->count(); ++column) {
        if (column == m_elidedColumn || !isFitted(column))
            continue;
        const int width = columnWidth(column);
        if (columns->sectionSize(column) != width)
            columns->resizeSection(column, width);
    }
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
    m_measureAllPending = true;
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
    m_measureAllPending = true;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelReset, this, &TableColumnsFitter::restart);
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_model && m_model->rowCount() == 0)
            restart();
    });
    // Widened at once, before the view paints the new texts; the view's
    // width follows with the fit.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (parent.isValid() || !m_model)
                    return;
                measureRows(first, last, 0, m_model->columnCount() - 1);
                applyWidths();
            });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (topLeft.parent().isValid())
                    return;
                measureRows(topLeft.row(), bottomRight.row(), topLeft.column(),
                            bottomRight.column());
                applyWidths();
            });
    connect(model, &QAbstractItemModel::headerDataChanged, this, &TableColumnsFitter::scheduleFit);
}

} // namespace Common

#include "moc_TableColumnsFitter.cpp"
