#pragma once

#include "app/communication/tasks/ExecStatus.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/IOTask.h"

namespace Ryn::Communication {

// Leaves the stand at rest and silent: Stop(), then StopSending(), the
// second also when the first failed, unless it is to follow a confirmed
// stop only. Succeeds when both did.
class StandStopper : public IOTask
{
    Q_OBJECT
public:
    enum class Silence { Always, AfterConfirmedStop };

    explicit StandStopper(QObject* parent = nullptr);
    // AfterConfirmedStop: a stop not confirmed ends the run with the stream
    // left as it was, for the owner to decide whether the link goes.
    explicit StandStopper(Silence silence, QObject* parent = nullptr);

    void setDevice(QObject* device);

    void start() override;
    void cancel() override;
    void urge() override;
    // The last run's Stop() was refused (an error reply) or stayed
    // unanswered through all its resends: the crosshead may still move.
    bool stopNotConfirmed() const;
    // The last run, once finished, had its Stop() answered OK.
    bool stopConfirmed() const { return !m_stop.hasError(); }
    // How the last run's Stop() ended.
    Stand::ExecStatus stopStatus() const { return m_stop.status(); }
    // A Stop() that ended so may have left the crosshead moving (not sent
    // or dropped: the link is gone, or a newer stop took its place).
    static bool notConfirmed(const Stand::ExecStatus& status);

private:
    void onStopFinished();
    void onStopSendingFinished();

    Stand::GenericRequest m_stop;
    Stand::GenericRequest m_stopSending;
    Silence m_silence = Silence::Always;
};

} // namespace Ryn::Communication
