#include "common/communication/log/Logger.h"

#include <QMutexLocker>

#include <utility>

namespace Common::Communication {

namespace {

LogRecord makeRecord(bool incoming, const QString& interface, const QDateTime& when,
                     const QByteArray& data)
{
    LogRecord record;
    record.incoming = incoming;
    record.interface = interface;
    record.date = when.date();
    record.time = when.time();
    record.data = data;
    return record;
}

} // namespace

void Logger::received(const QString& interface, const QDateTime& when, const QByteArray& data)
{
    append(makeRecord(true, interface, when, data));
}

void Logger::sent(const QString& interface, const QDateTime& when, const QByteArray& data)
{
    append(makeRecord(false, interface, when, data));
}

bool Logger::hasData() const
{
    QMutexLocker lock(&m_mutex);
    return !m_records.isEmpty();
}

LogRecord Logger::takeFirst()
{
    QMutexLocker lock(&m_mutex);
    // A reader that did not ask hasData() first (or raced another reader)
    // gets an empty record instead of undefined behaviour.
    if (m_records.isEmpty())
        return LogRecord();
    return m_records.takeFirst();
}

void Logger::append(LogRecord record)
{
    QMutexLocker lock(&m_mutex);
    m_records.append(std::move(record));
}

} // namespace Common::Communication
