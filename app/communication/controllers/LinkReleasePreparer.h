#pragma once

#include "app/communication/controllers/ReleaseStop.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/RequestTask.h"
#include "app/communication/tasks/StandStopper.h"
#include "common/communication/connection/ILinkReleasePreparer.h"

#include <QObject>
#include <QVariant>

#include <functional>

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
// A stand whose stop is not confirmed is let go only when the user says so
// (see setUnstoppedQuestion).
class LinkReleasePreparer : public QObject, public Common::Communication::ILinkReleasePreparer
{
    Q_OBJECT
public:
    // Asked when the stand's stop was not confirmed; `error` holds an
    // ExecError with the Stop()'s status. True: let the link go anyway.
    using UnstoppedQuestion = std::function<bool(const QVariant& error)>;

    LinkReleasePreparer(ITaskManager& tasks, Stand::HLStandController& stand,
                        HLForcemeterController& gauge, QObject* parent = nullptr);

    void setStandDevice(QObject* device);
    // None: a stop not confirmed is told (stopNotConfirmed) and the link goes.
    void setUnstoppedQuestion(UnstoppedQuestion question) { m_question = std::move(question); }

    void stopAhead() override;
    void keepLink() override;
    bool prepareRelease(std::function<void(bool letGo)> done) override;
    // For a caller that waits only for the end, however the user decided.
    bool prepareRelease(std::function<void()> done)
    {
        return prepareRelease([done = std::move(done)](bool) { done(); });
    }

signals:
    // The stand's Stop() was refused or never answered, or a firmware
    // transfer kept it off the wire, and no one was asked: told before the
    // link goes, or as the link stays. `error` holds an ExecError with the
    // Stop()'s status.
    void stopNotConfirmed(QVariant error);
    // The user let the stand go though its stop was not confirmed.
    void letGoUnstopped();

private slots:
    // Once the command on the wire has ended.
    void sendStopSendingAgain();

private:
    void onStand(Stand::ReleaseStop::Event event);
    void onStopEnded(bool confirmed, bool notConfirmed, const Communication::Stand::ExecStatus& status);
    void askUser();
    void onStandGone();
    void followGauge();
    void onGaugeStopFailed();
    void finishIfDone();
    void end(bool letGo);
    void tellStopNotConfirmed(const Communication::Stand::ExecStatus& status);

    ITaskManager& m_tasks;
    Stand::HLStandController& m_stand;
    HLForcemeterController& m_gauge;
    Stand::ReleaseStop m_release;
    // The release's own stop; its stream's end waits for the user's word
    // when the stop is not confirmed.
    Communication::StandStopper m_standStopper{Communication::StandStopper::Silence::AfterConfirmedStop};
    Communication::Stand::GenericRequest m_stopRequest;
    RequestTask m_stopTask;
    Communication::Stand::GenericRequest m_stopSendingRequest;
    RequestTask m_stopSendingTask;
    // Waits for the end of the command a stop let go on the wire.
    QMetaObject::Connection m_stopSendingAfterBusy;
    Communication::Stand::ExecStatus m_stopStatus;
    UnstoppedQuestion m_question;
    std::function<void(bool)> m_done;
    // The stand was given a firmware upload when the release began.
    bool m_standInUpload = false;
    bool m_gaugePending = false;
    bool m_gaugeStopAsked = false;
};

} // namespace Ryn
