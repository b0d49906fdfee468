/*
 * Joins the broker's slots to a plain interface, so that a class which is no QObject can follow an
 * upload.
 */
#pragma once

#include "common/communication/firmware/FirmwareProgressBroker.h"

namespace Common {

class IFirmwareProgressReceiver;

// Forwards each report to the receiver, when one is set.
class FirmwareProgressToReceiver : public Communication::FirmwareProgressBroker
{
    Q_OBJECT
public:
    using FirmwareProgressBroker::FirmwareProgressBroker;

    // The receiver is not owned: clear it with null before the receiver dies.
    void setReceiver(IFirmwareProgressReceiver* receiver) { m_receiver = receiver; }
    IFirmwareProgressReceiver* receiver() const { return m_receiver; }

public slots:
    void onProgress(int percent) override;
    void onFinish(int result) override;
    void onStateChange(int code) override;

private:
    IFirmwareProgressReceiver* m_receiver = nullptr;
};

} // namespace Common
