#pragma once

#include "common/modules/EspUtils.h"
#include "common/modules/UdpCommandRequester.h"

#include <QMetaType>

namespace Common::Communication {

using EspUdpFinishedStatus = UdpCommandFinishStatus<EspUtils::ResponseParsingResult>;
using EspUdpCommand = UdpCommand<EspUtils::CommandInfo>;
using IEspAsyncRequester = ICommandRequester<EspUdpCommand, bool>;

} // namespace Common::Communication

Q_DECLARE_METATYPE(Common::Communication::EspUdpFinishedStatus)
Q_DECLARE_INTERFACE(Common::Communication::IEspAsyncRequester, "IEspAsyncRequester")

namespace Common::Communication {

// Sends one ESP AT command at a time and reports how it ended through one
// commandFinished. Every ESP command awaits a reply.
class EspUdp : public UdpCommandRequester<EspUtils::CommandInfo, EspUtils::ResponseParsingResult>
{
    Q_OBJECT
    Q_INTERFACES(Common::Communication::IEspAsyncRequester)

public:
    // port: the management port the socket sends to (65533 or 65534).
    EspUdp(const QHostAddress& localAddress, ILogger& logger, quint16 port,
           QObject* parent = nullptr);

signals:
    void commandFinished(Common::Communication::EspUdpFinishedStatus status);

protected:
    QByteArray serialize(const EspUtils::CommandInfo& command) const override;
    bool expectsReply(const EspUtils::CommandInfo&) const override { return true; }
    EspUtils::ResponseParsingResult parseReply(const QByteArray& data,
                                               const EspUtils::CommandInfo& sent) const override;
    void emitFinished(const EspUdpFinishedStatus& status) override;
};

} // namespace Common::Communication
