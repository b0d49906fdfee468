/*
 * Keeps the state that firmware implementations of different devices share: file type, format
 * check, connection, progress relay, boot loader choice and message display. The public setters
 * fill it from outside, and a derived class reads it through the protected accessors when it runs
 * the upload. File reading is done here too, with the check given to the constructor.
 */
#pragma once

#include "common/communication/firmware/FirmwareFileFault.h"
#include "common/communication/firmware/FirmwareProgressToReceiver.h"
#include "common/communication/firmware/IFirmwareImplementation.h"
#include "common/communication/records/ConnectionInfo.h"

namespace Common {

class AbstractFirmwareImplementation : public IFirmwareImplementation
{
public:
    // check: the device's firmware format; none takes any content.
    AbstractFirmwareImplementation(int fileType, bool offersBootloader,
                                   Communication::FirmwareFileCheck check = nullptr);

    int fileType() const override { return m_fileType; }
    std::optional<QByteArray> readFile(const QString& path, QString& refusal) const override;
    void setProgressReceiver(IFirmwareProgressReceiver* receiver) override;
    bool closesOnFinish() const override { return true; }
    void setConnectionInfo(const Communication::ConnectionInfo& connection) override;
    bool offersBootloader() const override { return m_offersBootloader; }
    void setUseBootloader(bool use) override { m_useBootloader = use; }
    void setMessageDisplay(IFirmwareMessageDisplay* display) override { m_messageDisplay = display; }

protected:
    // A reference to the member: a later setConnectionInfo() changes what it shows.
    const Communication::ConnectionInfo& connection() const { return m_connection; }
    // Points into this object, so whoever reports progress through it must not outlive the
    // implementation.
    FirmwareProgressToReceiver* relay() { return &m_relay; }
    bool useBootloader() const { return m_useBootloader; }
    IFirmwareMessageDisplay* messageDisplay() const { return m_messageDisplay; }

private:
    Communication::ConnectionInfo m_connection;
    FirmwareProgressToReceiver m_relay;
    int m_fileType;
    Communication::FirmwareFileCheck m_check;
    bool m_offersBootloader;
    bool m_useBootloader = false;
    // Null until a display is set, so test it before use; it is not deleted here.
    IFirmwareMessageDisplay* m_messageDisplay = nullptr;
};

} // namespace Common
