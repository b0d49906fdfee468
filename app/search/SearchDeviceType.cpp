/*
 * Converts between the enum and the search's ids; an unfamiliar value becomes unknown in both
 * directions, so 7 gives SearchUnknown, which gives 2.
 */
#include "app/search/SearchDeviceType.h"

namespace Ryn::Communication {

int toSearchDeviceTypeId(SearchDeviceType type)
{
    switch (type) {
    case SearchStand: return 0;
    case SearchForceGauge: return 1;
    default: return 2;
    }
}

SearchDeviceType fromSearchDeviceTypeId(int id)
{
    switch (id) {
    case 0: return SearchStand;
    case 1: return SearchForceGauge;
    default: return SearchUnknown;
    }
}

} // namespace Ryn::Communication
