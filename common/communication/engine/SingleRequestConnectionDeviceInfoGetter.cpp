/*
 * Sends the stored request, waits for the completion that carries its command id, and keeps the
 * device information found in it.
 */
#include "common/communication/engine/SingleRequestConnectionDeviceInfoGetter.h"

namespace Common::Communication {

void SingleRequestConnectionDeviceInfoGetter::setCommand(IUniversalRequester* request)
{
    m_request.reset(request);
}

bool SingleRequestConnectionDeviceInfoGetter::start()
{
    // A second start during a read is refused, so one completion answers one request.
    if (m_pending || !m_request)
        return false;
    m_pendingId = m_request->commandId();
    m_pending = m_request->send();
    return m_pending;
}

void SingleRequestConnectionDeviceInfoGetter::onCommandFinished(int result, int commandId,
                                                                QVariant resp)
{
    if (!m_pending || commandId != m_pendingId)
        return;
    // Cleared before finished() is emitted, so a slot may call start() again at once.
    m_pending = false;
    if (result != 1) {
        emit finished(false);
        return;
    }
    // A success without device information still finishes as true, but clears what an earlier read
    // left.
    if (resp.canConvert<DeviceInfo>())
        m_info = resp.value<DeviceInfo>();
    else
        m_info = DeviceInfo();
    emit finished(true);
}

} // namespace Common::Communication

#include "moc_SingleRequestConnectionDeviceInfoGetter.cpp"
