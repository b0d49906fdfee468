#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Ryn::Stand {

// The warnings about a refused stand result.
class ResultRecalculatorTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key { TimeBeforeStart = 0, DistanceSmaller = 1, DuringPause = 2, LeftOut = 3 };

    explicit ResultRecalculatorTrProvider(QObject* parent = nullptr);
};

} // namespace Ryn::Stand
