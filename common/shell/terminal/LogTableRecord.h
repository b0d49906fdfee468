/*
 * A log row held as typed values, which the table reads by column through the base interface and
 * other code through the getters. The fields are set once in the constructor and have no setters.
 */
#pragma once

#include "common/data/tables/CustomTableRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

namespace Common {

// One row of the communication log: direction, interface, date, time, bytes.
class LogTableRecord : public CustomTableRecord
{
public:
    LogTableRecord(bool incoming, const QString& interface, const QDate& date, const QTime& time,
                   const QByteArray& data);

    int columnCount() const override;
    QVariant value(int column) const override;

    // The getters below return references into the record, so they are valid only while it lives.
    bool incoming() const { return m_incoming; }
    const QString& interface() const { return m_interface; }
    const QDate& date() const { return m_date; }
    const QTime& time() const { return m_time; }
    const QByteArray& data() const { return m_data; }

private:
    bool m_incoming;
    QString m_interface;
    QDate m_date;
    QTime m_time;
    QByteArray m_data;
};

} // namespace Common
