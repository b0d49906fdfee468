#pragma once

#include "app/communication/stand/CommandId.h"
#include "common/communication/commands/DevCommandInfo.h"
#include "common/communication/commands/ICommandRequester.h"

#include <QObject>
#include <QTimer>
#include <QVariant>

namespace Common::Communication {
class IUniversalRequester;
}

namespace Ryn::Stand {

// Opens a new stand connection with Stop() and StopSending(). The stand cannot
// be asked whether it moves or streams, and a program that ended without
// stopping it (a crash, a power cut) leaves it running; a stand at rest is
// unaffected by either. A stream left on would also fill the identity read. An
// error reply is not told to the user, but a stop that stays unanswered
// through all its resends may have been lost while the crosshead moves: the
// user is told (stopUnanswered()), and the connection still opens. Either
// leaves the stand possibly moving (stopConfirmed()).
//
// The stand takes one command at a time, so the identity read of the
// connection goes through here too: asked while the stop is under way, it
// follows them. opened() comes when the stops and the identity read asked
// meanwhile have all ended.
class StandConnectionOpening : public QObject
{
    Q_OBJECT
public:
    using Request = Common::Communication::DevCommandInfo<Communication::Stand::CommandId>;
    using Target = Common::Communication::ICommandRequester<Request, bool>;
    // A refused request is tried again after this, or at the next command's end.
    static constexpr int kBusyRetryMs = 50;

    explicit StandConnectionOpening(QObject* parent = nullptr);

    void setTarget(Target* target, const Request& identity);
    // The identity read's requester, owned by the caller.
    Common::Communication::IUniversalRequester* createIdentityRequester();

    // A new connection: the stop goes out as soon as the stand takes it.
    void begin();
    // The connection is gone: nothing more is sent.
    void cancel();

    // The identity read, at once unless the stop comes first. True when sent
    // or waiting its turn.
    bool requestIdentity();

    // After opened(): the stand answered the stop "OK". A stop it refused or
    // left unanswered leaves a crosshead that may still be moving.
    bool stopConfirmed() const;
    // After opened(): the stand refused the stream's end, so it may stream
    // on whatever the page asks for next.
    bool streamEndRefused() const;

public slots:
    void onCommandFinished(int result, int command, QVariant response);

signals:
    // Before opened(), when the stop was never answered.
    void stopUnanswered();
    void opened();

private:
    enum StopStep { StopDone, StopWanted, StopSent, SilenceWanted, SilenceSent };
    enum IdentityStep { IdentityIdle, IdentityWanted, IdentitySent };

    void sendWanted();
    void finishIfDone();

    Target* m_target = nullptr;
    Request m_identityRequest;
    bool m_opening = false;
    StopStep m_stop = StopDone;
    IdentityStep m_identity = IdentityIdle;
    // How the opening's stop ended (the engine's finish status), if it has.
    static constexpr int kNoStopResult = 0;
    int m_stopResult = kNoStopResult;
    // How its StopSending() ended, if it has.
    int m_silenceResult = kNoStopResult;
    QTimer m_retryTimer;
};

} // namespace Ryn::Stand
