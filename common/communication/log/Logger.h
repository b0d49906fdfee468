#pragma once

#include "common/communication/log/ILogFetcher.h"
#include "common/communication/log/ILogger.h"

#include <QMutex>

#include <deque>

namespace Common::Communication {

// The program's one communication log: writers on any thread append, the
// terminal view drains it. Records are stamped with the instant only (no
// time-zone lookup on the data path) and turned into local date and time
// when they are taken. At most maxRecords wait; past that the oldest go
// first and are counted, so a log nobody drains cannot grow without limit.
class Logger : public ILogger, public ILogFetcher
{
public:
    static constexpr int kDefaultMaxRecords = 100000;

    explicit Logger(int maxRecords = kDefaultMaxRecords);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void received(const QString& interface, const QDateTime& when,
                  const QByteArray& data) override;
    void sent(const QString& interface, const QDateTime& when,
              const QByteArray& data) override;

    bool hasData() const override;
    LogRecord takeFirst() override;

    // Records dropped unread because the log was full.
    quint64 droppedCount() const;

private:
    struct Entry
    {
        bool incoming = false;
        QString interface;
        qint64 msecsSinceEpoch = 0;  // kNoTime for an invalid time
        QByteArray data;
    };

    void append(bool incoming, const QString& interface, const QDateTime& when,
                const QByteArray& data);

    static constexpr qint64 kOffsetBucketMs = 15 * 60 * 1000;

    const int m_maxRecords;
    mutable QMutex m_mutex;
    std::deque<Entry> m_records;
    quint64 m_dropped = 0;
    // The reader's side only (one reader drains the log).
    bool m_hasOffset = false;
    qint64 m_offsetBucket = 0;
    int m_offsetSeconds = 0;
};

} // namespace Common::Communication
