#pragma once

#include "common/communication/log/ILogFetcher.h"
#include "common/communication/log/ILogger.h"

#include <QList>
#include <QMutex>

namespace Common::Communication {

// The program's one communication log: writers on any thread append, the
// terminal view drains it. Unbounded; records wait until they are fetched.
class Logger : public ILogger, public ILogFetcher
{
public:
    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void received(const QString& interface, const QDateTime& when,
                  const QByteArray& data) override;
    void sent(const QString& interface, const QDateTime& when,
              const QByteArray& data) override;

    bool hasData() const override;
    LogRecord takeFirst() override;

private:
    void append(LogRecord record);

    mutable QMutex m_mutex;
    QList<LogRecord> m_records;
};

} // namespace Common::Communication
