/*
 * Presents the first m_shown rows of a flat source under their own row and column numbers, so
 * mapping needs no table. Source changes arrive as pairs of signals: the first slot decides
 * whether shown rows are touched and opens the change, the second closes only what the first
 * opened. Rows appended to the source merely widen the gap between its row count and m_shown,
 * until showPendingRows closes it with one insertion. Changes followed as a reset end with m_shown
 * equal to the source's row count.
 */
#include "common/data/tables/BatchedRowsProxyModel.h"

#include <algorithm>

namespace Common {

BatchedRowsProxyModel::BatchedRowsProxyModel(QObject* parent)
    : QAbstractProxyModel(parent)
{
}

void BatchedRowsProxyModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    // Otherwise a replaced source that lives on would keep moving m_shown with its own rows.
    if (QAbstractItemModel* old = sourceModel())
        old->disconnect(this);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        using Model = QAbstractItemModel;
        using Proxy = BatchedRowsProxyModel;
        connect(source, &Model::rowsAboutToBeInserted, this, &Proxy::onRowsAboutToBeInserted);
        connect(source, &Model::rowsInserted, this, &Proxy::onRowsInserted);
        connect(source, &Model::rowsAboutToBeRemoved, this, &Proxy::onRowsAboutToBeRemoved);
        connect(source, &Model::rowsRemoved, this, &Proxy::onRowsRemoved);
        connect(source, &Model::dataChanged, this, &Proxy::onDataChanged);
        connect(source, &Model::headerDataChanged, this, &Proxy::onHeaderDataChanged);
        // Changes a flat table of appended rows seldom sees are followed as a reset.
        connect(source, &Model::modelAboutToBeReset, this, &Proxy::onAboutToReset);
        connect(source, &Model::modelReset, this, &Proxy::onReset);
        connect(source, &Model::layoutAboutToBeChanged, this, &Proxy::onAboutToReset);
        connect(source, &Model::layoutChanged, this, &Proxy::onReset);
        connect(source, &Model::rowsAboutToBeMoved, this, &Proxy::onAboutToReset);
        connect(source, &Model::rowsMoved, this, &Proxy::onReset);
        connect(source, &Model::columnsAboutToBeInserted, this, &Proxy::onAboutToReset);
        connect(source, &Model::columnsInserted, this, &Proxy::onReset);
        connect(source, &Model::columnsAboutToBeRemoved, this, &Proxy::onAboutToReset);
        connect(source, &Model::columnsRemoved, this, &Proxy::onReset);
        connect(source, &Model::columnsAboutToBeMoved, this, &Proxy::onAboutToReset);
        connect(source, &Model::columnsMoved, this, &Proxy::onReset);
        // The base class has switched to an empty model by then.
        connect(source, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_shown = 0;
            endResetModel();
        });
    }
    // Rows the source already holds are shown at once; only later ones wait. The count is set
    // before endResetModel because views read it again on that signal.
    m_shown = sourceRows();
    endResetModel();
}

QModelIndex BatchedRowsProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    // The bound is m_shown, not the source's count: with 10 rows shown out of 13, row 10 gives an
    // invalid index although the source has it.
    if (parent.isValid() || row < 0 || row >= m_shown || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex BatchedRowsProxyModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int BatchedRowsProxyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

int BatchedRowsProxyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool BatchedRowsProxyModel::hasChildren(const QModelIndex& parent) const
{
    // The base class would ask the source, which may already have rows while all of them are still
    // pending here.
    return rowCount(parent) > 0 && columnCount(parent) > 0;
}

QModelIndex BatchedRowsProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return QModelIndex();
    // The shown rows are the head of the source, so row and column carry over unchanged.
    return sourceModel()->index(proxyIndex.row(), proxyIndex.column());
}

QModelIndex BatchedRowsProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid())
        return QModelIndex();
    // index() turns a pending source row into an invalid index, as the view does not know it.
    return index(sourceIndex.row(), sourceIndex.column());
}

QVariant BatchedRowsProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Column titles are passed through even with no row shown; only row headers are held back for
    // pending rows.
    if (!sourceModel() || (orientation == Qt::Vertical && section >= m_shown))
        return QVariant();
    return sourceModel()->headerData(section, orientation, role);
}

int BatchedRowsProxyModel::pendingRows() const
{
    return sourceRows() - m_shown;
}

void BatchedRowsProxyModel::showPendingRows()
{
    const int rows = sourceRows();
    // In the middle of a reset or a forwarded change m_shown does not match the source yet, and a
    // nested insertion would break the begin/end pairing.
    if (m_resetting || m_forwarding || rows <= m_shown)
        return;
    // With 100 rows shown and 130 in the source this announces rows 100 to 129.
    beginInsertRows(QModelIndex(), m_shown, rows - 1);
    m_shown = rows;
    endInsertRows();
}

void BatchedRowsProxyModel::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    // Rows at or past the view's end join the pending ones.
    if (parent.isValid() || first >= m_shown)
        return;
    m_forwarding = true;
    // The insertion lies before the last shown row's end, so the numbers are the same in source
    // and view.
    beginInsertRows(QModelIndex(), first, last);
}

void BatchedRowsProxyModel::onRowsInserted(const QModelIndex&, int first, int last)
{
    if (!m_forwarding)
        return;
    m_forwarding = false;
    // Rows 4 to 6 inserted into 10 shown ones make 13; the pending rows move down with the rest
    // and stay pending.
    m_shown += last - first + 1;
    endInsertRows();
}

void BatchedRowsProxyModel::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Pending rows go unannounced.
    if (parent.isValid() || first >= m_shown)
        return;
    m_forwarding = true;
    // A removal may reach into the pending rows: with 10 shown, removing source rows 8 to 14 is
    // announced as 8 to 9.
    beginRemoveRows(QModelIndex(), first, std::min(last, m_shown - 1));
}

void BatchedRowsProxyModel::onRowsRemoved(const QModelIndex&, int first, int last)
{
    if (!m_forwarding)
        return;
    m_forwarding = false;
    // m_shown is still the value the announcement used, so the same clamp gives the same range:
    // min(14, 9) - 8 + 1 = 2 rows go and 8 stay.
    m_shown -= std::min(last, m_shown - 1) - first + 1;
    endRemoveRows();
}

void BatchedRowsProxyModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QVector<int>& roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid() || topLeft.row() >= m_shown)
        return;
    // The range is cut at the last shown row, since an index past it would be invalid.
    emit dataChanged(index(topLeft.row(), topLeft.column()),
                     index(std::min(bottomRight.row(), m_shown - 1), bottomRight.column()), roles);
}

void BatchedRowsProxyModel::onHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    if (orientation == Qt::Horizontal) {
        emit headerDataChanged(orientation, first, last);
        return;
    }
    if (first < m_shown)
        emit headerDataChanged(orientation, first, std::min(last, m_shown - 1));
}

void BatchedRowsProxyModel::onAboutToReset()
{
    // A second announcement before the first is finished opens no second reset, so beginResetModel
    // and endResetModel stay paired.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void BatchedRowsProxyModel::onReset()
{
    if (!m_resetting)
        return;
    m_resetting = false;
    // A reset makes the views read everything anew, so the pending rows come along.
    m_shown = sourceRows();
    endResetModel();
}

int BatchedRowsProxyModel::sourceRows() const
{
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

} // namespace Common

#include "moc_BatchedRowsProxyModel.cpp"
