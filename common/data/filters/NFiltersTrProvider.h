#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common {
namespace Filters {

// Operator and direction texts of the column filter editors, keyed by FilterTextId.
class NFiltersTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    explicit NFiltersTrProvider(QObject *parent = nullptr);
};

} // namespace Filters
} // namespace Common
