#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common::FileTypes {

// Translated names of the file type codes (keys are the codes).
class FtTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    explicit FtTrProvider(QObject* parent = nullptr);
};

} // namespace Common::FileTypes
