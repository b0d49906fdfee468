/*
 * Keeps the header texts and user data of a table's columns in two lists filled to the column
 * count at construction. Reads outside the columns give an empty or caller-chosen value, and
 * writes there are refused. The result of a write tells the owning model whether views need a
 * notice.
 */
#include "common/data/tables/TableHeaderData.h"

namespace Common {

TableHeaderData::TableHeaderData(int columnCount)
    : m_columnCount(columnCount)
{
    for (int i = 0; i < columnCount; ++i) {
        // Columns are numbered from 1 until a text is set: three columns start as "1", "2" and
        // "3".
        m_texts.append(QString::number(i + 1));
        m_userData.append(QVariant());
    }
}

QStringList TableHeaderData::userDataTexts() const
{
    QStringList result;
    for (const QVariant &v : m_userData)
        result.append(v.toString());
    return result;
}

QVariant TableHeaderData::userData(int section) const
{
    if (section < 0 || section >= m_userData.size())
        return {};
    return m_userData.at(section);
}

QVariant TableHeaderData::text(int section) const
{
    if (section < 0 || section >= m_columnCount || section >= m_texts.size())
        return {};
    return m_texts.at(section);
}

QVariant TableHeaderData::header(int section, Qt::Orientation orientation, int role,
                                 int rowCount, const QVariant &beyondColumns) const
{
    if (section < 0)
        return {};
    if (orientation == Qt::Horizontal && role == Qt::UserRole)
        return userData(section);
    if (role != Qt::DisplayRole)
        return {};
    // With 3 rows, section 2 reads 3 and section 3 gives an invalid value.
    if (orientation == Qt::Vertical)
        return section < rowCount ? QVariant(section + 1) : QVariant();
    return section < m_columnCount ? text(section) : beyondColumns;
}

TableHeaderData::SetResult TableHeaderData::set(int section, Qt::Orientation orientation,
                                                const QVariant &value, int role)
{
    // Past this check the section has an entry in both lists, so the writes below need no further
    // range check.
    if (section < 0 || orientation != Qt::Horizontal || section >= m_columnCount)
        return SetResult::Refused;
    if (role == Qt::UserRole) {
        m_userData[section] = value;
        return SetResult::Stored;
    }
    // Only a variant that holds a string passes; a number is refused, not converted.
    if (role == Qt::DisplayRole && value.userType() == QMetaType::QString) {
        m_texts[section] = value.toString();
        return SetResult::TextChanged;
    }
    return SetResult::Refused;
}

} // namespace Common
