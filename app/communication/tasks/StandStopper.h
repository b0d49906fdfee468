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

private:
    void onStopFinished();
    void onStopSendingFinished();

    Stand::GenericRequest m_stop;
    Stand::GenericRequest m_stopSending;
};

} // namespace Ryn::Communication
