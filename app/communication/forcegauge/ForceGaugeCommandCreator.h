#pragma once

#include "common/communication/commands/ICommandCreator.h"

namespace Ryn::Communication {

class SdReadControl;

// Builds the gauge's command objects by command id. With an SD-read control,
// a numbered file read reports there, and one called off before it is sent
// is not sent at all.
class ForceGaugeCommandCreator : public Common::Communication::ICommandCreator
{
public:
    explicit ForceGaugeCommandCreator(SdReadControl* sdReads = nullptr) : m_sdReads(sdReads) {}

    Common::Communication::Command* createCommand(
        const Common::Communication::DevCommandInfo<>& info) override;

private:
    Common::Communication::Command* createSdRead(const QVariant& argument);

    SdReadControl* m_sdReads;
};

} // namespace Ryn::Communication
