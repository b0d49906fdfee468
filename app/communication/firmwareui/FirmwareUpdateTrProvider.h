#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Ryn {

// The device names of the firmware dialog and the stand's start instruction.
class FirmwareUpdateTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key { StandInstruction = 0, ForceGauge = 1, Stand = 2 };

    explicit FirmwareUpdateTrProvider(QObject* parent = nullptr);
};

} // namespace Ryn
