#pragma once

#include <QAbstractProxyModel>

namespace Common {

// A flat table as a view sees it while rows stream in: rows added at or past
// the last row the view knows stay out of sight until showPendingRows(), then
// arrive as one insertion, so the view lays itself out and repaints once per
// batch instead of once per row. Every other change reaches the view at once;
// a change the proxy does not follow row by row resets it, all rows shown.
class BatchedRowsProxyModel : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit BatchedRowsProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Source rows the view does not know yet.
    int pendingRows() const;

public slots:
    void showPendingRows();

private slots:
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                       const QVector<int>& roles);
    void onHeaderDataChanged(Qt::Orientation orientation, int first, int last);
    void onAboutToReset();
    void onReset();

private:
    int sourceRows() const;

    int m_shown = 0;
    // The source change under way reaches the view.
    bool m_forwarding = false;
    bool m_resetting = false;
};

} // namespace Common
