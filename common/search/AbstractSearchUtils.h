#pragma once

#include "common/communication/records/DeviceInfo.h"

#include <QObject>
#include <QString>

namespace Common::Communication {

// A probe: the steps by which one device of one type is recognised on one
// connection. Each request reports its outcome by the matching signal.
class AbstractSearchUtils : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Each returns true when the request was sent.
    virtual bool readDevInfo() = 0;
    virtual DeviceInfo deviceInfo() const = 0;
    virtual bool checkEcho() = 0;
    virtual bool checkPresence() = 0;
    virtual bool requestStopSending() = 0;
    virtual bool needsStopSending() const = 0;
    // The outcome comes as deviceConnectionFinished.
    virtual void connectToDevice() = 0;
    // The outcome comes as disconnectionFinished, at once when not connected.
    virtual void disconnectFromDevice() = 0;
    // Names the connection; the prefix of the probe's log lines.
    virtual QString description() const = 0;

signals:
    void disconnectionFinished();
    void deviceConnectionFinished(bool success);
    void checkPresenceFinished(bool success);
    void checkEchoFinished(bool success);
    void readingInfoFinished(bool success);
    void stopSendingFinished(bool success);
};

} // namespace Common::Communication
