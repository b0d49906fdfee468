#pragma once

#include "common/communication/commands/ICommandCreator.h"

namespace Ryn::Communication {

// Builds the gauge's command objects by command id.
class ForceGaugeCommandCreator : public Common::Communication::ICommandCreator
{
public:
    Common::Communication::Command* createCommand(
        const Common::Communication::DevCommandInfo<>& info) override;
};

} // namespace Ryn::Communication
