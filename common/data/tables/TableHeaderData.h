#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace Common {

// Horizontal header texts and per-column user data of a table model with a
// fixed column count. Shared by the plain and the filtered table models.
class TableHeaderData
{
public:
    enum class SetResult { Refused, Stored, TextChanged };

    explicit TableHeaderData(int columnCount);

    int columnCount() const { return m_columnCount; }
    QStringList texts() const { return m_texts; }
    QStringList userDataTexts() const;

    // The header of a table model with rowCount rows: horizontal user data
    // first, then display texts; rows count from 1. A horizontal section past
    // the columns gives beyondColumns.
    QVariant header(int section, Qt::Orientation orientation, int role, int rowCount,
                    const QVariant &beyondColumns) const;

    // Horizontal sections only: the user role stores silently, the display role
    // takes strings and reports that the text changed.
    SetResult set(int section, Qt::Orientation orientation, const QVariant &value, int role);

private:
    // The horizontal user data of a section, or an empty value beyond the entries.
    QVariant userData(int section) const;
    // The header text of a section in 0..column count-1, else an invalid value.
    QVariant text(int section) const;

    int m_columnCount;
    QStringList m_texts;
    QVector<QVariant> m_userData;
};

} // namespace Common
