#pragma once

#include "common/communication/commands/Command.h"

namespace Ryn::Communication {

// Finishes a command on its one fixed reply line; any other line is left to
// the line handler, so samples that arrive before the reply are kept.
inline bool finishOnExactReply(Common::Communication::Command& command, const QByteArray& line,
                               const QByteArray& reply)
{
    if (command.isFinished() || line != reply)
        return false;
    command.setFinished();
    return true;
}

} // namespace Ryn::Communication
