/*
 * Starts a firmware upload only after a stop task has ended. begin() keeps the file and queues the
 * stopper, and onStopped() then either hands the file to the device or ends the attempt through
 * endUnstarted(). m_step tells which part is under way, and cancel(), reset() and onStopped() all
 * act by it.
 */
#include "app/communication/controllers/StandFirmwareStart.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/ITaskManager.h"
#include "common/communication/firmware/FirmwareProgressBroker.h"
#include "common/communication/firmware/IFirmwareFileDataIterator.h"

namespace Ryn::Stand {

StandFirmwareStart::StandFirmwareStart(ITaskManager& tasks, QObject* parent)
    : QObject(parent), m_tasks(tasks)
{
    connect(&m_stopper, &IOTask::finished, this,
            [this](bool success) { onStopped(success); });
}

void StandFirmwareStart::setDevice(Communication::NStand* device)
{
    m_device = device;
    m_stopper.setDevice(device);
}

void StandFirmwareStart::begin(
    std::shared_ptr<Common::Communication::IFirmwareFileDataIterator> file,
    Common::Communication::FirmwareProgressBroker* broker)
{
    m_file = std::move(file);
    m_broker = broker;
    m_cancelled = false;
    m_step = Stopping;
    m_tasks.addStop(&m_stopper);
}

bool StandFirmwareStart::cancel()
{
    switch (m_step) {
    case Stopping:
        // The stop itself still runs to its end; onStopped() sees the flag and ends without
        // uploading.
        m_cancelled = true;
        return true;
    case Transferring:
        return m_device && m_device->cancelFirmwareUpload();
    case Idle:
        break;
    }
    return false;
}

void StandFirmwareStart::reset()
{
    // The old step is copied because m_step goes to Idle first, which makes onStopped() ignore a
    // finish that arrives during or after the cancel.
    const Step step = m_step;
    m_step = Idle;
    m_file.reset();
    if (step != Stopping)
        return;
    // The queue forgets its tasks with the link; the stopper will not finish.
    m_stopper.cancel();
    if (m_broker)
        m_broker->onFinish(0);
}

void StandFirmwareStart::onStopped(bool success)
{
    if (m_step != Stopping)
        return;
    if (m_stopper.stopNotConfirmed()) {
        Communication::Stand::ExecError error;
        error.code = HLStandController::ForceStopError;
        error.status = m_stopper.stopStatus();
        emit stopNotConfirmed(error.toVariant());
    }
    // The order matters: uploadFirmware() is reached only when the stop succeeded, nobody
    // cancelled and a device is set.
    if (!success || m_cancelled || !m_device || !m_device->uploadFirmware(m_file)) {
        endUnstarted();
        return;
    }
    // The step stays Transferring until reset() or the next begin(), so cancel() now goes to the
    // device.
    m_step = Transferring;
    m_file.reset();
    emit transferStarted();
}

void StandFirmwareStart::endUnstarted()
{
    m_step = Idle;
    m_file.reset();
    emit notStarted();
    if (m_broker)
        m_broker->onFinish(0);
}

} // namespace Ryn::Stand

#include "moc_StandFirmwareStart.cpp"
