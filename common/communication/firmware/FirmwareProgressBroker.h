#pragma once

#include <QObject>

namespace Common::Communication {

// Carries an uploader's three signals to whoever shows the upload.
class FirmwareProgressBroker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual void onProgress(int percent) = 0;
    virtual void onFinish(int result) = 0;
    virtual void onStateChange(int code) = 0;
};

} // namespace Common::Communication
