#pragma once

#include "app/communication/codec/StandInfo.h"
#include "common/communication/engine/CommandHandler.h"

namespace Ryn::Communication {

// Turns every finished stand command into commandFinished(result, id,
// response): GetInfo gives a DeviceInfo (after standInfoReceived), integer
// and text queries their value, GetForce a double or nothing, and a command
// failed by the stand's error reply its ErrorMessages::Type.
class StandCommandHandler : public Common::Communication::CommandHandler
{
    Q_OBJECT
public:
    explicit StandCommandHandler(QObject* parent = nullptr);

    void commandSucceeded(Common::Communication::Command* command, int commandId) override;
    void commandAborted(int commandId) override;
    void commandNotSent(Common::Communication::Command* command, int commandId) override;
    void commandFailed(Common::Communication::Command* command, int commandId,
                       int status) override;
    // A late answer that refused its command (one cut short or timed out)
    // becomes lateRefusal.
    void owedAnswerTaken(int commandId, const QByteArray& line) override;

signals:
    void standInfoReceived(Ryn::StandInfo info);
    // `errorType` an ErrorMessages::Type.
    void lateRefusal(int commandId, int errorType);
};

} // namespace Ryn::Communication
