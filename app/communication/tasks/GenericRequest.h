#pragma once

#include "app/communication/stand/CommandId.h"
#include "app/communication/stand/StandCommandInfo.h"
#include "app/communication/tasks/CommunicationRequest.h"

namespace Ryn::Communication::Stand {

// A request for any stand command: the command id and its StandCommandInfo,
// handed to the stand device's command requester with the engine's reply
// time and resends; keeps the reply of the last successful command.
class GenericRequest : public CommunicationRequest
{
    Q_OBJECT
public:
    explicit GenericRequest(QObject* parent = nullptr);

    // Prepares the next run: flags and attempts are reset, the status kept.
    void setCommand(CommandId id, const StandCommandInfo& info = StandCommandInfo());

    const StandCommandInfo& commandInfo() const { return m_info; }
    const QVariant& reply() const { return m_reply; }

protected:
    bool sendCommand() override;
    bool sendCommandAgain() override;
    void parseReply(const QVariant& reply) override;

private:
    StandCommandInfo m_info;
    QVariant m_reply;
};

} // namespace Ryn::Communication::Stand
