/*
 * Maps the stored fields to table cells by column number; the column count and the switch must
 * change together.
 */
#include "common/shell/terminal/LogTableRecord.h"

namespace Common {

LogTableRecord::LogTableRecord(bool incoming, const QString& interface, const QDate& date,
                               const QTime& time, const QByteArray& data)
    : m_incoming(incoming), m_interface(interface), m_date(date), m_time(time), m_data(data)
{
}

int LogTableRecord::columnCount() const
{
    return 5;
}

// Column 4 gives the bytes undecoded; a column outside 0 to 4 gives an invalid QVariant, not an
// error.
QVariant LogTableRecord::value(int column) const
{
    switch (column) {
    case 0:
        return m_incoming ? QStringLiteral("IN") : QStringLiteral("OUT");
    case 1:
        return m_interface;
    case 2:
        return m_date;
    case 3:
        return m_time;
    case 4:
        return m_data;
    default:
        return {};
    }
}

} // namespace Common
