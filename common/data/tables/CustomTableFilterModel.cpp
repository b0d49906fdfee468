/*
 * Keeps the records in m_records in order of arrival, and those that pass the filters in m_visible
 * in the same order; a model row is a position in m_visible. A record is tested when it is added,
 * and all are tested again by reapplyFilters, which setColumnFilter calls. The model deletes its
 * records and filters but not the formatter. Changes to m_visible are announced to the views,
 * whereas setEditable and setCellFormatter emit nothing; notifyAllChanged is there to make views
 * read the visible cells again.
 */
#include "common/data/tables/CustomTableFilterModel.h"

#include "common/data/filters/IFilter.h"
#include "common/data/tables/CustomTableRecord.h"
#include "common/shell/translation/UiLocale.h"

namespace Common {

namespace {

constexpr uint kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kDoublePrecision = 6;

} // namespace

// One filter slot per column, null meaning that the column lets everything through. The count is
// clamped because a vector cannot have a negative size.
CustomTableFilterModel::CustomTableFilterModel(int columnCount, QObject *parent)
    : QAbstractTableModel(parent)
    , m_header(columnCount)
    , m_filters(qMax(columnCount, 0), nullptr)
{
}

CustomTableFilterModel::~CustomTableFilterModel()
{
    // m_visible points to the same records, so deleting them through m_records is enough; going
    // through both would delete twice.
    qDeleteAll(m_records);
    qDeleteAll(m_filters);
}

QModelIndex CustomTableFilterModel::parent(const QModelIndex &) const
{
    return {};
}

// Cells have no children: a valid parent has no rows or columns, so views
// that walk the tree do not descend forever.
int CustomTableFilterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_visible.size();
}

int CustomTableFilterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_header.columnCount();
}

QVariant CustomTableFilterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_visible.size()
        || index.column() >= m_header.columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return kCellAlignment;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const CustomTableRecord *record = m_visible.at(index.row());
    // A record may have fewer values than the table has columns; the cells past its end stay
    // empty.
    if (index.column() >= record->columnCount())
        return {};
    // A formatter replaces the default text completely, for display and edit role alike, and gets
    // the whole record, so a cell can depend on other columns.
    if (m_formatter)
        return m_formatter->format(record, index.column());
    const QVariant value = record->value(index.column());
    // The 'g' form counts significant digits, not decimals: with 6 of them 3.14159265 is cut to
    // 3.14159.
    if (value.userType() == QMetaType::Double)
        return uiNumber(value.toDouble(), 'g', kDoublePrecision);
    return value;
}

bool CustomTableFilterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_visible.size() || role != Qt::EditRole
        || index.column() >= m_header.columnCount())
        return false;
    if (!m_visible.at(index.row())->setValue(index.column(), value))
        return false;
    // An empty role list means that any role may have changed. The filters are not run again here,
    // so an edited record keeps its row until the next reapplyFilters.
    emit dataChanged(index, index, {});
    return true;
}

QVariant CustomTableFilterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row numbers count the visible rows, not the positions among all records.
    return m_header.header(section, orientation, role, m_visible.size(), QVariant());
}

bool CustomTableFilterModel::setHeaderData(int section, Qt::Orientation orientation,
                                           const QVariant &value, int role)
{
    const auto result = m_header.set(section, orientation, value, role);
    // Only a changed text needs a repaint; other accepted results still report success below,
    // without a signal.
    if (result == TableHeaderData::SetResult::TextChanged)
        emit headerDataChanged(Qt::Horizontal, section, section);
    return result != TableHeaderData::SetResult::Refused;
}

Qt::ItemFlags CustomTableFilterModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (m_editable && index.isValid())
        result |= Qt::ItemIsEditable;
    return result;
}

// Takes ownership of the record, shown or not. A hidden one goes into m_records without any
// signal. A shown one goes to the end of m_visible, which keeps both lists in the same order, as
// it is the last of m_records too.
void CustomTableFilterModel::addRecord(CustomTableRecord *record)
{
    m_records.append(record);
    if (!accepts(record))
        return;
    beginInsertRows(QModelIndex(), m_visible.size(), m_visible.size());
    m_visible.append(record);
    endInsertRows();
}

void CustomTableFilterModel::clear()
{
    // Records may all be hidden: announce only rows that the views have, and
    // nothing at all for an empty view (a removal notice needs first <= last).
    const int shown = m_visible.size();
    if (shown > 0)
        beginRemoveRows(QModelIndex(), 0, shown - 1);
    // Frees the hidden records as well, not just the announced rows.
    qDeleteAll(m_records);
    m_records.clear();
    m_visible.clear();
    if (shown > 0)
        endRemoveRows();
}

void CustomTableFilterModel::setEditable(bool editable)
{
    m_editable = editable;
}

int CustomTableFilterModel::recordCount() const
{
    return m_records.size();
}

CustomTableRecord *CustomTableFilterModel::recordAt(int i) const
{
    return i >= 0 && i < m_records.size() ? m_records.at(i) : nullptr;
}

CustomTableRecord *CustomTableFilterModel::visibleRecordAt(int row) const
{
    return row >= 0 && row < m_visible.size() ? m_visible.at(row) : nullptr;
}

int CustomTableFilterModel::visibleRecordCount() const
{
    return m_visible.size();
}

void CustomTableFilterModel::removeFirstRecord()
{
    if (m_records.isEmpty())
        return;
    CustomTableRecord *record = m_records.takeFirst();
    // The oldest record, when shown, is the first visible row.
    if (!m_visible.isEmpty() && m_visible.first() == record) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_visible.removeFirst();
        endRemoveRows();
    }
    // Deleted only after both lists have let go of it and the views have been told, so a view
    // reacting to the removal does not reach a freed record.
    delete record;
}

void CustomTableFilterModel::removeLastRecord()
{
    if (m_records.isEmpty())
        return;
    CustomTableRecord *record = m_records.takeLast();
    const int last = m_visible.size() - 1;
    // Both lists share one order, so the newest record can only be the last visible row; if it is
    // hidden, no row changes and nothing is announced.
    if (last >= 0 && m_visible.last() == record) {
        beginRemoveRows(QModelIndex(), last, last);
        m_visible.removeLast();
        endRemoveRows();
    }
    delete record;
}

void CustomTableFilterModel::removeVisibleRow(int row)
{
    if (row < 0 || row >= m_visible.size())
        return;
    CustomTableRecord *record = m_visible.at(row);
    beginRemoveRows(QModelIndex(), row, row);
    m_visible.removeAt(row);
    // Looked up by pointer, because hidden records shift the positions: visible row 2 may be
    // record 5. The search takes time in proportion to the number of records.
    m_records.removeOne(record);
    endRemoveRows();
    delete record;
}

void CustomTableFilterModel::setColumnFilter(int column, Filters::IFilter *filter)
{
    if (column < 0 || column >= m_filters.size())
        return;
    // Setting the filter already in place must not delete it. A caller can therefore alter its
    // filter and set it again to have the rows tested anew.
    if (m_filters.at(column) != filter)
        delete m_filters.at(column);
    m_filters[column] = filter;
    reapplyFilters();
}

// Rebuilds m_visible as one removal of all rows followed by one insertion of the accepted ones.
// Views therefore lose selection and current cell even when the outcome is the same.
void CustomTableFilterModel::reapplyFilters()
{
    // Empty ranges are not announced: Qt's model contract needs first <= last.
    if (!m_visible.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_visible.size() - 1);
        m_visible.clear();
        endRemoveRows();
    }
    // Collected before anything is inserted, because beginInsertRows needs the final count: 4
    // accepted records are announced as rows 0 to 3.
    QVector<CustomTableRecord *> accepted;
    for (CustomTableRecord *record : qAsConst(m_records)) {
        if (accepts(record))
            accepted.append(record);
    }
    if (accepted.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, accepted.size() - 1);
    m_visible = accepted;
    endInsertRows();
}

void CustomTableFilterModel::setCellFormatter(const CellFormatter *formatter)
{
    // Only the pointer is kept, so the formatter must outlive its use here; null brings back the
    // default text.
    m_formatter = formatter;
}

QStringList CustomTableFilterModel::headerTexts() const
{
    return m_header.texts();
}

QStringList CustomTableFilterModel::userDataTexts() const
{
    return m_header.userDataTexts();
}

void CustomTableFilterModel::notifyAllChanged()
{
    // Without a row or a column there is no valid corner index to put into the signal.
    if (m_visible.isEmpty() || m_header.columnCount() < 1)
        return;
    emit dataChanged(index(0, 0), index(m_visible.size() - 1, m_header.columnCount() - 1), {});
}

bool CustomTableFilterModel::accepts(const CustomTableRecord *record) const
{
    // The filters are joined by "and": the first refusal hides the record, and columns without a
    // filter are skipped.
    for (int column = 0; column < m_filters.size(); ++column) {
        const Filters::IFilter *filter = m_filters.at(column);
        if (filter && !filter->accept(record->value(column)))
            return false;
    }
    return true;
}

} // namespace Common

#include "moc_CustomTableFilterModel.cpp"
