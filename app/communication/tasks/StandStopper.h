#pragma once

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
    // The last run's Stop() stayed unanswered through all its resends: it
    // may have been lost while the crosshead moves.
    bool stopUnanswered() const;

private:
    void onStopFinished();
    void onStopSendingFinished();

    Stand::GenericRequest m_stop;
    Stand::GenericRequest m_stopSending;
};

} // namespace Ryn::Communication
