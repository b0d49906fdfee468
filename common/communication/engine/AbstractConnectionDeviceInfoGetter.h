#pragma once

#include "common/communication/records/DeviceInfo.h"

#include <QObject>

namespace Common::Communication {

// Reads a device's identification after a connection is made.
class AbstractConnectionDeviceInfoGetter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when a request is under way; finished() follows.
    virtual bool start() = 0;
    virtual DeviceInfo deviceInfo() const = 0;

signals:
    void finished(bool success);
};

} // namespace Common::Communication
