#pragma once

#include "common/search/CommonSearchInfo.h"

namespace Ryn::Communication {

// What this application searches: serial ports other than Tibbo's, the force
// gauge before the stand at each rate, no network search.
class DeviceFilters : public Common::Communication::CommonSearchInfo
{
public:
    using CommonSearchInfo::CommonSearchInfo;

    Common::Communication::SearchFlags searchFlags() const override;
    QVector<int> deviceTypes() const override;
};

} // namespace Ryn::Communication
