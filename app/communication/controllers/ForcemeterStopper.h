#pragma once

#include "app/communication/controllers/GaugeRequestTimings.h"

#include <QObject>

namespace Ryn {

namespace Communication {
class NForceGauge;
}

// Stops the gauge's sample stream ("Se0"). One run at a time; between runs
// it listens to nothing.
class ForcemeterStopper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setDevice(Communication::NForceGauge* device) { m_device = device; }
    void setTimings(const Communication::GaugeRequestTimings& timings) { m_timings = timings; }
    void stop();
    // Ends a run without an outcome.
    void reset();
    bool isRunning() const { return m_running; }

signals:
    void finished(bool success);

public slots:
    void onCommandFinished(int result, int command);

private:
    void finish(bool success);

    Communication::NForceGauge* m_device = nullptr;
    Communication::GaugeRequestTimings m_timings;
    bool m_running = false;
};

} // namespace Ryn
