#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Ryn {

// The force gauge as its tab sees it: a run started and stopped, samples as
// they come.
class IOForceGaugeControllerInterface : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;
    // A gauge is on the link (connected, whatever it is doing).
    virtual bool isConnected() const = 0;
    // Why a connected gauge takes no start now; empty when it does.
    virtual QString busyReason() const { return QString(); }

signals:
    void intervalRead(int interval);
    void measurement(int intervalMs, double value, QByteArray unit);
    void runStarted();
    void runStopped();
};

} // namespace Ryn
