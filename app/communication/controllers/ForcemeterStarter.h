#pragma once

#include "app/communication/controllers/GaugeRequestTimings.h"

#include <QObject>
#include <QVariant>

namespace Ryn::Communication {

class NForceGauge;

// Starts the gauge's sample stream: reads its sampling interval, checks that
// the link's baud rate can carry it, then asks for the samples. One run at a
// time; between runs it listens to nothing.
class ForcemeterStarter : public QObject
{
    Q_OBJECT
public:
    enum Error : qint32 {
        NoError = 0,
        BaudIntervalError = 1,  // the interval is too short for the baud rate
        StartError = 2,         // "Se1" refused or failed
        QueryIntervalError = 3, // "St?" refused or failed
    };

    using QObject::QObject;

    void setDevice(NForceGauge* device) { m_device = device; }
    void setTimings(const GaugeRequestTimings& timings) { m_timings = timings; }
    // 0 or less: no check.
    void setBaudRate(int baud) { m_baudRate = baud; }
    void start();
    // Ends a run without an outcome and forgets its error.
    void reset();

    int interval() const { return m_interval; }
    int baudRate() const { return m_baudRate; }
    bool isRunning() const { return m_running; }
    Error error() const { return m_error; }
    bool hasBaudIntervalError() const { return m_error == BaudIntervalError; }
    bool hasStartError() const { return m_error == StartError; }
    bool hasQueryIntervalError() const { return m_error == QueryIntervalError; }

signals:
    void intervalRead(int value);
    void finished(bool success);

public slots:
    void commandFinished(int result, int command, QVariant resp);

private:
    bool request(int command);
    void fail(Error error);
    void succeed();
    void stopListening();

    NForceGauge* m_device = nullptr;
    GaugeRequestTimings m_timings;
    Error m_error = NoError;
    int m_baudRate = -1;
    int m_interval = 0;
    bool m_running = false;
    // The command whose outcome the run waits for; a late outcome of the
    // other one (from a run cut short) is not this run's.
    int m_awaited = -1;
};

} // namespace Ryn::Communication
