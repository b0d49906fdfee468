#pragma once

#include "common/data/tables/CustomTableModel.h"

#include <QSet>

namespace Ryn {

class StandTableRecord;

// The rows of one stand run; special rows (the peak) are drawn red. A marked
// row stays marked when rows are inserted above it: the mark moves with it.
class StandTableModel : public Common::CustomTableModel
{
    Q_OBJECT
public:
    explicit StandTableModel(QObject* parent = nullptr);

    // Ignores (and does not take) a record for a row outside 0 .. rowCount().
    void insertRecord(int row, StandTableRecord* record, bool special);
    void appendRecord(StandTableRecord* record, bool special);
    // Ignores a row outside the table.
    void markRow(int row);
    bool isSpecial(int row) const { return m_specialRows.contains(row); }
    QSet<int> specialRows() const { return m_specialRows; }
    // Null for a row outside the table.
    const StandTableRecord* standRecord(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void clear() override;

private:
    QSet<int> m_specialRows;
};

} // namespace Ryn
