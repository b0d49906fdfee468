/*
 * Each slot hands its argument unchanged to the matching setter of the receiver set at that
 * moment; a report that arrives while none is set is dropped, not kept.
 */
#include "common/communication/firmware/FirmwareProgressToReceiver.h"

#include "common/communication/firmware/IFirmwareProgressReceiver.h"

namespace Common {

void FirmwareProgressToReceiver::onProgress(int percent)
{
    if (m_receiver)
        m_receiver->setProgress(percent);
}

void FirmwareProgressToReceiver::onFinish(int result)
{
    if (m_receiver)
        m_receiver->setFinished(result);
}

void FirmwareProgressToReceiver::onStateChange(int code)
{
    if (m_receiver)
        m_receiver->setState(code);
}

} // namespace Common

#include "moc_FirmwareProgressToReceiver.cpp"
