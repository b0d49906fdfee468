#pragma once

#include "common/communication/commands/ICommandHandler.h"

#include <QObject>
#include <QVariant>

namespace Common::Communication {

// Base of the device command handlers: turns finished commands into one
// signal. result 1 succeeded, 2 failed, 3 timed out; resp is the command's
// response value, invalid when there is none.
class CommandHandler : public QObject, public ICommandHandler
{
    Q_OBJECT
    Q_INTERFACES(Common::Communication::ICommandHandler)
public:
    using QObject::QObject;

signals:
    void commandFinished(int result, int command, QVariant resp);
};

} // namespace Common::Communication
