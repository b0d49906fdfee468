#pragma once

#include "common/modules/ModuleConfig.h"

#include <QMetaType>

namespace Common::Communication {

// Outcome of a configuration write.
enum class SetConfigResult : qint32 {
    Success = 0,
    WriteFailed = 1,
    ReadBackFailed = 2,
    Mismatch = 3,
};

inline bool isSuccess(SetConfigResult result) { return result == SetConfigResult::Success; }
// A read-back configuration is present.
inline bool settingsWritten(SetConfigResult result)
{
    return result == SetConfigResult::Success || result == SetConfigResult::Mismatch;
}

struct SetConfigResultFull
{
    SetConfigResult result = SetConfigResult::WriteFailed;
    ModuleConfig config;  // read back for Success and Mismatch, default otherwise

    bool isSuccess() const { return Common::Communication::isSuccess(result); }
    bool settingsWritten() const { return Common::Communication::settingsWritten(result); }
};

} // namespace Common::Communication

Q_DECLARE_METATYPE(Common::Communication::SetConfigResultFull)
