/*
 * Declares the requester for Tibbo management commands together with the type names for its
 * command and finish status. The template base calls the protected overrides to encode a command,
 * to learn whether to wait, to decode the reply and to announce the end.
 */
#pragma once

#include "common/modules/TibboUtils.h"
#include "common/modules/UdpCommandRequester.h"

#include <QMetaType>

namespace Common::Communication {

using TibboUdpFinishStatus = UdpCommandFinishStatus<TibboUtils::ResponseParsingResult>;
using TibboUdpCommand = UdpCommand<TibboUtils::CommandInfo>;
using ITibboUdpAsyncRequester = ICommandRequester<TibboUdpCommand, bool>;

} // namespace Common::Communication

// These macros specialise templates of the global namespace, so the project namespace is closed
// before them and opened again afterwards.
Q_DECLARE_METATYPE(Common::Communication::TibboUdpFinishStatus)
Q_DECLARE_INTERFACE(Common::Communication::ITibboUdpAsyncRequester, "ITibboUdpAsyncRequester")

namespace Common::Communication {

// Sends one Tibbo management command at a time and reports how it ended
// through one commandFinished; "E" awaits no reply.
class TibboUdp
    : public UdpCommandRequester<TibboUtils::CommandInfo, TibboUtils::ResponseParsingResult>
{
    Q_OBJECT
    Q_INTERFACES(Common::Communication::ITibboUdpAsyncRequester)

public:
    TibboUdp(const QHostAddress& localAddress, ILogger& logger, QObject* parent = nullptr,
             quint16 destinationPort = TibboUtils::kManagementPort);

signals:
    // The type is spelled with its full namespace so that its name matches the registered one. The
    // signal sits here because moc does not support class templates.
    void commandFinished(Common::Communication::TibboUdpFinishStatus result);

protected:
    QByteArray serialize(const TibboUtils::CommandInfo& command) const override;
    bool expectsReply(const TibboUtils::CommandInfo& command) const override;
    TibboUtils::ResponseParsingResult parseReply(const QByteArray& data,
                                                 const TibboUtils::CommandInfo& sent) const override;
    void emitFinished(const TibboUdpFinishStatus& status) override;
};

} // namespace Common::Communication
