#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common {

// Column titles of the setup dialog: 0 "Parameter", 1 "Value".
class ContextSetupTrProvider : public TrProviderBase
{
    Q_OBJECT
public:
    explicit ContextSetupTrProvider(QObject* parent = nullptr);
};

} // namespace Common
