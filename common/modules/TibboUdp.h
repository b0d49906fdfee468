#pragma once

#include "common/communication/commands/ICommandRequester.h"
#include "common/modules/CommonUdpInterface.h"
#include "common/modules/TibboUtils.h"
#include "common/modules/UdpCommand.h"
#include "common/modules/UdpCommandFinishStatus.h"

#include <QMetaType>

#include <optional>

namespace Common::Communication {

using TibboUdpFinishStatus = UdpCommandFinishStatus<TibboUtils::ResponseParsingResult>;
using TibboUdpCommand = UdpCommand<TibboUtils::CommandInfo>;
using ITibboUdpAsyncRequester = ICommandRequester<TibboUdpCommand, bool>;

} // namespace Common::Communication

Q_DECLARE_METATYPE(Common::Communication::TibboUdpFinishStatus)
Q_DECLARE_INTERFACE(Common::Communication::ITibboUdpAsyncRequester, "ITibboUdpAsyncRequester")

namespace Common::Communication {

// Sends one Tibbo management command at a time and reports how it ended
// through one commandFinished.
class TibboUdp : public CommonUdpInterface, public ITibboUdpAsyncRequester
{
    Q_OBJECT
    Q_INTERFACES(Common::Communication::ITibboUdpAsyncRequester)

public:
    TibboUdp(const QHostAddress& localAddress, ILogger& logger, QObject* parent = nullptr,
             quint16 destinationPort = TibboUtils::kManagementPort);

    // Called from a task thread; false while a command is stored or in flight.
    bool requestCommand(TibboUdpCommand command, std::optional<int> timeout,
                        std::optional<int> resends) override;

signals:
    void commandFinished(Common::Communication::TibboUdpFinishStatus result);

protected:
    void handleDatagram(const QByteArray& data, const QHostAddress& sender) override;
    void handleTimeout() override;
    void handleSendFailed() override;
    void handleNoReplyExpected() override;
    bool hasPendingCommand() const override;
    UdpRequest buildRequest() const override;
    void takePendingCommand() override;

private:
    struct PendingRequest
    {
        TibboUdpCommand command;
        std::optional<int> timeout;
        std::optional<int> resends;
    };

    void finish(int kind);

    TibboUtils::CommandInfo m_currentCommand;
    QHostAddress m_currentDestination;
    std::optional<PendingRequest> m_pending;
};

} // namespace Common::Communication
