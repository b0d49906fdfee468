#include "common/communication/log/Logger.h"

#include <QDateTime>
#include <QMutexLocker>

#include <algorithm>
#include <limits>
#include <utility>

namespace Common::Communication {

namespace {
constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();
}

Logger::Logger(int maxRecords) : m_maxRecords(std::max(1, maxRecords)) {}

void Logger::received(const QString& interface, const QDateTime& when, const QByteArray& data)
{
    append(true, interface, when, data);
}

void Logger::sent(const QString& interface, const QDateTime& when, const QByteArray& data)
{
    append(false, interface, when, data);
}

bool Logger::hasData() const
{
    QMutexLocker lock(&m_mutex);
    return !m_records.empty();
}

LogRecord Logger::takeFirst()
{
    Entry entry;
    {
        QMutexLocker lock(&m_mutex);
        // A reader that did not ask hasData() first (or raced another reader)
        // gets an empty record instead of undefined behaviour.
        if (m_records.empty())
            return LogRecord();
        entry = std::move(m_records.front());
        m_records.pop_front();
    }
    LogRecord record;
    record.incoming = entry.incoming;
    record.interface = std::move(entry.interface);
    if (entry.msecsSinceEpoch != kNoTime) {
        // Local time is worked out here, for display, not when the bytes flow.
        // The zone's offset is looked up once per quarter hour of UTC (zones
        // change their offsets only on such instants): a lookup per record
        // costs a file system call each on some systems.
        const qint64 bucket = entry.msecsSinceEpoch >= 0
            ? entry.msecsSinceEpoch / kOffsetBucketMs
            : (entry.msecsSinceEpoch - kOffsetBucketMs + 1) / kOffsetBucketMs;
        if (!m_hasOffset || bucket != m_offsetBucket) {
            m_offsetSeconds = QDateTime::fromMSecsSinceEpoch(bucket * kOffsetBucketMs).offsetFromUtc();
            m_offsetBucket = bucket;
            m_hasOffset = true;
        }
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(
            entry.msecsSinceEpoch + qint64(m_offsetSeconds) * 1000, Qt::UTC);
        record.date = local.date();
        record.time = local.time();
    }
    record.data = std::move(entry.data);
    return record;
}

quint64 Logger::droppedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_dropped;
}

void Logger::append(bool incoming, const QString& interface, const QDateTime& when,
                    const QByteArray& data)
{
    // The instant of a UTC time is read without a time-zone lookup.
    Entry entry{incoming, interface, when.isValid() ? when.toMSecsSinceEpoch() : kNoTime, data};
    QMutexLocker lock(&m_mutex);
    if (int(m_records.size()) >= m_maxRecords) {
        m_records.pop_front();
        ++m_dropped;
    }
    m_records.push_back(std::move(entry));
}

} // namespace Common::Communication
