#pragma once

#include <QByteArray>
#include <QtPlugin>

namespace Common::Communication {

class ConnectionInfo;
class FirmwareProgressBroker;

// A device controller's firmware upload: through the connected device, or
// offline through a serial port of its own.
class IFirmwareUploader
{
public:
    virtual ~IFirmwareUploader() = default;

    virtual bool upload(const QByteArray& fileBytes, FirmwareProgressBroker* broker) = 0;
    virtual bool uploadOffline(const QByteArray& fileBytes, const ConnectionInfo& connection,
                               bool useBootloader, FirmwareProgressBroker* broker) = 0;
    // The upload under way gives up, if it still may: it then finishes with
    // 0 through its broker. False when it cannot (or none runs).
    virtual bool cancelUpload() { return false; }
};

} // namespace Common::Communication

Q_DECLARE_INTERFACE(Common::Communication::IFirmwareUploader,
                    "Common.Communication.IFirmwareUploader")
