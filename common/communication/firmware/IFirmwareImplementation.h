#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Common {

namespace Communication {
class ConnectionInfo;
}
class IFirmwareMessageDisplay;
class IFirmwareProgressReceiver;

// The firmware dialog's back-end for one kind of device.
class IFirmwareImplementation
{
public:
    virtual ~IFirmwareImplementation() = default;

    // The file chooser's file type.
    virtual int fileType() const = 0;
    // Reads the whole file and checks it for the device's firmware format
    // before anything is sent; none, with `refusal` saying why, when it
    // cannot be read or is no such firmware.
    virtual std::optional<QByteArray> readFile(const QString& path, QString& refusal) const = 0;
    virtual void setProgressReceiver(IFirmwareProgressReceiver* receiver) = 0;
    virtual bool closesOnFinish() const = 0;
    // The port of an upload without a connected device; an empty record
    // uploads through the connected device.
    virtual void setConnectionInfo(const Communication::ConnectionInfo& connection) = 0;
    virtual bool offersBootloader() const = 0;
    virtual void setUseBootloader(bool use) = 0;
    virtual void setMessageDisplay(IFirmwareMessageDisplay* display) = 0;
    // True when the upload started.
    virtual bool uploadData(const QByteArray& fileBytes) = 0;
    // The user gives up: true when the upload will finish (with 0) without
    // going on; false when it cannot be stopped any more.
    virtual bool cancelUpload() { return false; }
};

} // namespace Common
