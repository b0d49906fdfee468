#pragma once

#include "app/communication/tasks/StandStopper.h"
#include "common/communication/connection/ILinkReleasePreparer.h"

#include <QObject>
#include <QVariant>

namespace Ryn {

class HLForcemeterController;
class ITaskManager;

namespace Stand {
class HLStandController;
}

// Before the link is let go (the window closes, the user disconnects, starts
// a new search or connects another device): a connected stand gets Stop() and
// StopSending() (it cannot say whether it moves), a streaming gauge its stop,
// and only then may the link go. A link that is lost meanwhile ends the wait.
class LinkReleasePreparer : public QObject, public Common::Communication::ILinkReleasePreparer
{
    Q_OBJECT
public:
    LinkReleasePreparer(ITaskManager& tasks, Stand::HLStandController& stand,
                        HLForcemeterController& gauge, QObject* parent = nullptr);

    void setStandDevice(QObject* device) { m_standStopper.setDevice(device); }

    bool prepareRelease(std::function<void()> done) override;

signals:
    // The stand's Stop() was refused or never answered, or a firmware
    // transfer kept it off the wire; comes before the link goes. `error` holds an ExecError with the Stop()'s status.
    void stopNotConfirmed(QVariant error);

private:
    void onStandStopped();
    void onStandGone();
    void followGauge();
    void onGaugeStopFailed();
    void finishIfDone();
    void tellStopNotConfirmed(const Communication::Stand::ExecStatus& status);

    ITaskManager& m_tasks;
    Stand::HLStandController& m_stand;
    HLForcemeterController& m_gauge;
    Communication::StandStopper m_standStopper;
    std::function<void()> m_done;
    bool m_standPending = false;
    // The stand was given a firmware upload when the release began.
    bool m_standInUpload = false;
    bool m_gaugePending = false;
    bool m_gaugeStopAsked = false;
};

} // namespace Ryn
