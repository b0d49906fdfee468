#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Ryn {

// The application settings tab's title.
class TabAppConfigTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key { Title = 0 };

    TabAppConfigTrProvider();
};

} // namespace Ryn
