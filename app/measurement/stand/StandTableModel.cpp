/*
 * Keeps a stand run's records in a four-column table, together with the set of rows drawn in red.
 * The base model holds the records, while the set holds plain row numbers, so inserting rows has
 * to shift them and clearing the table has to empty them.
 */
#include "app/measurement/stand/StandTableModel.h"

#include "app/measurement/stand/StandTableRecord.h"

#include <QColor>

namespace Ryn {

namespace {

const char* const kColumnKeys[] = {"Time", "Force", "Position", "Distance"};
constexpr int kColumns = 4;

} // namespace

StandTableModel::StandTableModel(QObject* parent)
    : CustomTableModel(kColumns, parent)
{
    for (int column = 0; column < kColumns; ++column)
        setHeaderData(column, Qt::Horizontal, QString::fromLatin1(kColumnKeys[column]), Qt::UserRole);
}

void StandTableModel::insertRecord(int row, StandTableRecord* record, bool special)
{
    if (row < 0 || row > rowCount())
        return;
    // Worked out before the base call, which changes rowCount(). A row added at the end moves no
    // mark.
    const bool above = row < rowCount();
    CustomTableModel::insertRecord(row, record);
    if (!m_specialRows.isEmpty() && above) {
        // A second set, since shifting numbers in place could merge a moved mark with one not yet
        // moved. With marks 2 and 5, an insert at row 3 gives 2 and 6.
        QSet<int> moved;
        moved.reserve(m_specialRows.size());
        for (const int marked : qAsConst(m_specialRows))
            moved.insert(marked >= row ? marked + 1 : marked);
        m_specialRows = moved;
    }
    if (special)
        m_specialRows.insert(row);
}

void StandTableModel::appendRecord(StandTableRecord* record, bool special)
{
    insertRecord(rowCount(), record, special);
}

void StandTableModel::markRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    m_specialRows.insert(row);
    // Only the colour changes, but views repaint the row on this signal; the empty role list means
    // that any role may have changed.
    emit dataChanged(index(row, 0), index(row, kColumns - 1), {});
}

const StandTableRecord* StandTableModel::standRecord(int row) const
{
    // The cast is valid only while the table holds nothing but StandTableRecord objects, so
    // records must not be added as another type.
    return static_cast<const StandTableRecord*>(recordAt(row));
}

QVariant StandTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ForegroundRole && index.isValid() && index.row() < rowCount()
        && m_specialRows.contains(index.row()))
        return QColor(255, 0, 0, 255);
    return CustomTableModel::data(index, role);
}

void StandTableModel::clear()
{
    CustomTableModel::clear();
    m_specialRows.clear();
}

} // namespace Ryn

#include "moc_StandTableModel.cpp"
