#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common::Widgets {

// Key 0: the help text shown as the plot's tooltip.
class PlotTrProvider : public TrProviderBase
{
    Q_OBJECT
public:
    explicit PlotTrProvider(QObject* parent = nullptr);
};

} // namespace Common::Widgets
