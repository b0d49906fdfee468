/*
 * Serves a flat table to Qt views from a list of heap records it owns: cells come from the
 * records, header contents from the header object. Records enter through one insertion path and
 * leave by being deleted or by being handed over to another table of this type. Row changes made
 * while the table lives are wrapped in the matching begin and end calls, so attached views stay in
 * step.
 */
#include "common/data/tables/CustomTableModel.h"

#include "common/data/tables/CustomTableRecord.h"

namespace Common {

namespace {

constexpr uint kTableCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

CustomTableModel::CustomTableModel(int columnCount, QObject *parent)
    : QAbstractTableModel(parent)
    , m_header(columnCount)
{
}

CustomTableModel::~CustomTableModel()
{
    // The list owns its records, so pointers obtained from recordAt() end with the model.
    qDeleteAll(m_records);
}

QModelIndex CustomTableModel::parent(const QModelIndex &) const
{
    return {};
}

// Cells have no children: a valid parent has no rows or columns, so views
// that walk the tree do not descend forever.
int CustomTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_records.size();
}

int CustomTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_header.columnCount();
}

QVariant CustomTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Answered before the range checks, so a valid index gets the alignment even where it has no
    // record.
    if (role == Qt::TextAlignmentRole)
        return kTableCellAlignment;
    if (index.row() >= m_records.size() || index.column() >= m_header.columnCount()
        || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const CustomTableRecord *record = m_records.at(index.row());
    // A record may have fewer columns than the header: with 5 header columns and a record of 3,
    // columns 3 and 4 stay empty.
    if (index.column() >= record->columnCount())
        return {};
    return role == Qt::ToolTipRole ? record->toolTip(index.column()) : record->value(index.column());
}

QVariant CustomTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_header.header(section, orientation, role, m_records.size(), false);
}

bool CustomTableModel::setHeaderData(int section, Qt::Orientation orientation,
                                     const QVariant &value, int role)
{
    const auto result = m_header.set(section, orientation, value, role);
    if (result == TableHeaderData::SetResult::TextChanged)
        emit headerDataChanged(Qt::Horizontal, section, section);
    return result != TableHeaderData::SetResult::Refused;
}

void CustomTableModel::clear()
{
    // A removal notice needs first <= last, so an empty table announces nothing.
    if (m_records.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_records.size() - 1);
    qDeleteAll(m_records);
    m_records.clear();
    endRemoveRows();
}

void CustomTableModel::appendRecord(CustomTableRecord *record)
{
    insertRecord(m_records.size(), record);
}

void CustomTableModel::insertRecord(int row, CustomTableRecord *record)
{
    // A row equal to the size is allowed and appends: with 3 records, rows 0 to 3 pass, while 4
    // changes nothing.
    if (row < 0 || row > m_records.size())
        return;
    beginInsertRows(QModelIndex(), row, row);
    m_records.insert(row, record);
    endInsertRows();
}

void CustomTableModel::replaceRecordsWith(CustomTableModel &other)
{
    clear();
    if (other.m_records.isEmpty() || &other == this)
        return;
    QVector<CustomTableRecord *> records;
    other.beginRemoveRows(QModelIndex(), 0, other.m_records.size() - 1);
    // Ownership moves with the pointers: once they are out of other's list, other can no longer
    // delete them.
    records.swap(other.m_records);
    other.endRemoveRows();
    beginInsertRows(QModelIndex(), 0, records.size() - 1);
    // clear() has already emptied this list, so the local vector ends up empty and each record has
    // one owner.
    m_records.swap(records);
    endInsertRows();
}

CustomTableRecord *CustomTableModel::recordAt(int row) const
{
    return row >= 0 && row < m_records.size() ? m_records.at(row) : nullptr;
}

QStringList CustomTableModel::headerTexts() const
{
    return m_header.texts();
}

QStringList CustomTableModel::userDataTexts() const
{
    return m_header.userDataTexts();
}

void CustomTableModel::notifyAllChanged()
{
    if (m_records.isEmpty() || m_header.columnCount() < 1)
        return;
    // The empty role list means that any role may have changed. Both corners are inclusive, hence
    // the - 1.
    emit dataChanged(index(0, 0), index(m_records.size() - 1, m_header.columnCount() - 1), {});
}

} // namespace Common

#include "moc_CustomTableModel.cpp"
