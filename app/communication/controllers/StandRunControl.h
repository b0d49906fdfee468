#pragma once

#include "app/communication/controllers/ForceStopOverlay.h"
#include "app/communication/controllers/IStandRunOwner.h"
#include "app/communication/controllers/ResetOverlay.h"
#include "app/communication/controllers/StandRun.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/ProfileStarter.h"
#include "app/communication/tasks/RequestTask.h"

#include <QObject>
#include <QVariant>

#include <array>

namespace Ryn {
class ITaskManager;
namespace Communication {
class NStand;
}
} // namespace Ryn

namespace Ryn::Stand {

// A program's run on the stand, the stops that end it or cut short what the
// stand does, and the resets that end a paused run: the requests that carry
// them and the tables that follow them (StandRun, ForceStopOverlay,
// ResetOverlay). Reads and sets its owner's state through IStandRunOwner and
// tells the rest by its signals, which the owner passes on as its own.
class StandRunControl : public QObject
{
    Q_OBJECT
public:
    StandRunControl(ITaskManager& taskManager, IStandRunOwner& owner, QObject* parent = nullptr);

    void setDevice(Communication::NStand* device);
    // Drops every request and start of its own; the link is gone.
    void cancel();
    void connected();
    void disconnected();
    // Manual mode began: the stand's paused run may outlast it.
    void manualAsked();

    void start(App app, int profile, quint32 interval);
    // False when the press is a force stop's: outside a run a stop still
    // halts a crosshead on its way to a target, home or back from a reset,
    // and a run still starting; one pressed while a stop is on its way
    // sends its Stop() again.
    bool stop();
    // The page asked for what only Ready takes: during a force stop it is
    // asked again on the ready() after the stop.
    void heldBack();
    void forceStop();
    // A Stop() sent beside the controller was confirmed.
    void confirmStoppedOutside();
    // A Stop() sent beside the controller ended unconfirmed, the link kept.
    void stopOutsideUnconfirmed();
    void reset(App app, int profile);
    // The stand reported the run's end.
    void onTestEnd();
    // What an operation that ends during a force stop leaves is where the
    // force stop returns to; otherwise it is the state at once.
    void settle(quint32 state);
    void settleReady();
    // A force stop is on its way, asked from (or returning to) the state.
    bool forcedFrom(quint32 state) const
    {
        return m_forceStop.stopping() && m_forceStop.returnsTo() == state;
    }
    // The controller's RunState the run's phase shows.
    quint32 runState() const { return StandRun::runState(m_run.phase()); }
    const StandRun& run() const { return m_run; }

signals:
    void ready();
    void runningStateChanged(bool running);
    void error(QVariant err);
    void intervalSet(int interval);
    void sentElsewhere();
    void forceStopRequested();
    // A reset ended (IStandRunOwner::Outcome); before the ready() it may bring.
    void resetEnded(quint32 outcome);

private:
    enum Job { Stop, Reset, SetActiveProfile, JobCount };

    void onProfileStartFinished(bool success);
    void onStopFinished(bool success);
    void onResetFinished(bool success);
    void onSetActiveProfileFinished(bool success);
    void endForceStop(bool success);
    void endPlainStop(bool success);
    // The reset's end: the running state the page shows follows the state.
    void endReset(quint32 outcome);
    // Carries out a reset overlay row's actions.
    void settleReset(quint32 actions);
    // The reset's commands were asked after the Stop() sent beside the
    // controller that now ends: that stop did not cut them short.
    bool resetBehindStop() const;
    // Steps the run's phase, shows its run state and carries out its row's
    // actions; returns them.
    quint32 onRun(StandRun::Event event);
    // Stop() before everything queued and in place of the command on its
    // way; what moves or programs the stand and is not yet done is dropped.
    void sendStop();
    void emitError(qint32 code, Job failed);
    void setReady();

    ITaskManager& m_taskManager;
    IStandRunOwner& m_owner;
    // The run state the controller shows, the run's program and whether
    // the stand may hold a paused run.
    StandRun m_run;
    // What a force stop returns to, and a ready() owed to its end.
    ForceStopOverlay m_forceStop;
    // What a reset's end, or a force stop cutting it short, returns to.
    ResetOverlay m_reset;
    Communication::ProfileStarter m_profileStarter;
    std::array<Communication::Stand::GenericRequest, JobCount> m_requests;
    std::array<RequestTask, JobCount> m_tasks;
};

} // namespace Ryn::Stand
