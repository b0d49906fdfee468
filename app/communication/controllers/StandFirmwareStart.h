#pragma once

#include "app/communication/tasks/StandStopper.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <memory>

namespace Common::Communication {
class FirmwareProgressBroker;
class IFirmwareFileDataIterator;
} // namespace Common::Communication

namespace Ryn {
class ITaskManager;
}

namespace Ryn::Communication {
class NStand;
}

namespace Ryn::Stand {

// An upload over the live link hands the link to the stand's transfer, which
// waits up to 30 s for the user to start the update on the stand and lets no
// command through: no stop could reach a crosshead that moves meanwhile. So
// the stand is stopped and silenced first (Stop(), StopSending(), ahead of
// everything queued), and the link goes to the transfer only once both were
// confirmed. Whatever ends the upload before the transfer took the link, the
// broker hears onFinish(0).
class StandFirmwareStart : public QObject
{
    Q_OBJECT
public:
    explicit StandFirmwareStart(ITaskManager& tasks, QObject* parent = nullptr);

    void setDevice(Communication::NStand* device);

    void begin(std::shared_ptr<Common::Communication::IFirmwareFileDataIterator> file,
               Common::Communication::FirmwareProgressBroker* broker);
    // The user gives up. Before the transfer it does not begin (a stop on its
    // way still ends); during it, only while the stand has not asked for it.
    bool cancel();
    // The link is gone.
    void reset();

signals:
    // The stop was confirmed and the device took the transfer.
    void transferStarted();
    // No transfer follows: cancelled, the stop not confirmed, or the device
    // refused the upload.
    void notStarted();
    // The stand refused the stop or never answered it; `error` holds an
    // ExecError with the Stop()'s status.
    void stopNotConfirmed(QVariant error);

private:
    enum Step { Idle, Stopping, Transferring };

    void onStopped(bool success);
    void endUnstarted();

    ITaskManager& m_tasks;
    Communication::NStand* m_device = nullptr;
    Communication::StandStopper m_stopper;
    std::shared_ptr<Common::Communication::IFirmwareFileDataIterator> m_file;
    QPointer<Common::Communication::FirmwareProgressBroker> m_broker;
    Step m_step = Idle;
    bool m_cancelled = false;
};

} // namespace Ryn::Stand
