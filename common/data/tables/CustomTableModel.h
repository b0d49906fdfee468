#pragma once

#include "common/data/tables/TableHeaderData.h"

#include <QAbstractTableModel>
#include <QVector>

namespace Common {

class CustomTableRecord;

// Table model over a list of owned records; row i is record i.
class CustomTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CustomTableModel(int columnCount, QObject *parent = nullptr);
    ~CustomTableModel() override;

    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

    virtual void clear();

    void appendRecord(CustomTableRecord *record);
    // Takes ownership only when 0 <= row <= rowCount(); otherwise the caller keeps it.
    void insertRecord(int row, CustomTableRecord *record);
    // Replaces this table's records by other's, which is left empty: one
    // removal and one insertion, and no record is copied.
    void replaceRecordsWith(CustomTableModel &other);
    // Null for a row outside the table.
    CustomTableRecord *recordAt(int row) const;

    QStringList headerTexts() const;
    QStringList userDataTexts() const;
    void notifyAllChanged();

private:
    QVector<CustomTableRecord *> m_records;
    TableHeaderData m_header;
};

} // namespace Common
