#pragma once

#include "app/communication/tasks/ExecStatus.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/IOTask.h"

namespace Ryn::Communication {

// Leaves the stand at rest and silent: Stop(), then StopSending(), the
// second also when the first failed. Succeeds when both did.
class StandStopper : public IOTask
{
    Q_OBJECT
public:
    explicit StandStopper(QObject* parent = nullptr);

    void setDevice(QObject* device);

    void start() override;
    void cancel() override;
    void urge() override;
    // The last run's Stop() was refused (an error reply) or stayed
    // unanswered through all its resends: the crosshead may still move.
    bool stopNotConfirmed() const;
    // How the last run's Stop() ended.
    Stand::ExecStatus stopStatus() const { return m_stop.status(); }

private:
    void onStopFinished();
    void onStopSendingFinished();

    Stand::GenericRequest m_stop;
    Stand::GenericRequest m_stopSending;
};

} // namespace Ryn::Communication
