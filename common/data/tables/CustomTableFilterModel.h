/*
 * Declares a table model in which two positions must be kept apart: that of a record among all
 * records and that of its row among the visible ones. Records and filters are handed over as raw
 * pointers and then belong to the model, while the cell formatter stays with its owner.
 */
#pragma once

#include "common/data/tables/TableHeaderData.h"

#include <QAbstractTableModel>
#include <QVector>

namespace Common {

class CustomTableRecord;

namespace Filters {
class IFilter;
}

// Table model that keeps every record it was given and shows only those that
// pass the predicate of every filtered column.
class CustomTableFilterModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Turns a record's cell into what the views show, in place of the model's own formatting.
    class CellFormatter
    {
    public:
        virtual ~CellFormatter() = default;
        virtual QVariant format(const CustomTableRecord *record, int column) const = 0;
    };

    explicit CustomTableFilterModel(int columnCount, QObject *parent = nullptr);
    ~CustomTableFilterModel() override;

    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual void addRecord(CustomTableRecord *record);
    virtual void clear();
    virtual void setEditable(bool editable);

    int recordCount() const;
    // Counts hidden records too and gives null when out of range; the model keeps ownership.
    CustomTableRecord *recordAt(int i) const;
    // Takes a model row, so the same number can mean another record after the filters have run.
    CustomTableRecord *visibleRecordAt(int row) const;
    int visibleRecordCount() const;

    void removeFirstRecord();
    void removeLastRecord();
    void removeVisibleRow(int row);

    // Takes ownership for a column in 0..columnCount()-1; null removes the
    // column's predicate. Any other column leaves the filter with the caller.
    void setColumnFilter(int column, Filters::IFilter *filter);
    // To be called when a filter's own criteria have changed, which the model cannot notice.
    void reapplyFilters();
    void setCellFormatter(const CellFormatter *formatter);

    QStringList headerTexts() const;
    QStringList userDataTexts() const;
    void notifyAllChanged();

private:
    bool accepts(const CustomTableRecord *record) const;

    QVector<CustomTableRecord *> m_records;
    // A subset of m_records in the same order, owning nothing.
    QVector<CustomTableRecord *> m_visible;
    const CellFormatter *m_formatter = nullptr;
    TableHeaderData m_header;
    // Owned, one entry per column from construction on.
    QVector<Filters::IFilter *> m_filters;
    bool m_editable = false;
};

} // namespace Common
