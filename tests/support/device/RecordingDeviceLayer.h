#pragma once

#include "common/communication/commands/ICommandCreator.h"
#include "common/communication/commands/ICommandHandler.h"
#include "common/communication/commands/ILineHandler.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace TestSupport {

// The device layer a device engine serves, reduced to what tests need: it
// builds line commands by id ("PING" answered "PONG", say), the echo "SJ"
// answered "MJ" under kEchoId, and records every outcome and stray line as
// text ("succeeded:1", "failed:1:3", "notSent:7", "aborted:1", "line:12.5").
// Callable from the communication thread; read from the test thread.
class RecordingDeviceLayer : public Common::Communication::ICommandCreator,
                             public Common::Communication::ICommandHandler,
                             public Common::Communication::ILineHandler
{
public:
    static constexpr int kEchoId = 100;

    // Request and reply lines without "\r\n".
    void addCommand(int id, const QByteArray& request, const QByteArray& reply);

    Common::Communication::Command* createCommand(
        const Common::Communication::DevCommandInfo<>& info) override;
    void commandSucceeded(Common::Communication::Command* command, int commandId) override;
    void commandAborted(int commandId) override;
    void commandNotSent(Common::Communication::Command* command, int commandId) override;
    void commandFailed(Common::Communication::Command* command, int commandId, int status) override;
    void handleLine(const QByteArray& line) override;

    QStringList events() const;
    void clear();

private:
    void add(const QString& event);

    mutable QMutex m_mutex;
    QHash<int, QPair<QByteArray, QByteArray>> m_commands;
    QStringList m_events;
};

} // namespace TestSupport
