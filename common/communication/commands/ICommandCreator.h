#pragma once

#include "common/communication/commands/DevCommandInfo.h"

namespace Common::Communication {

class Command;

// Builds the command object for a queued request; the caller owns the result.
// Null when the id is unknown to the device.
class ICommandCreator
{
public:
    virtual ~ICommandCreator() = default;

    virtual Command* createCommand(const DevCommandInfo<>& info) = 0;
};

} // namespace Common::Communication
