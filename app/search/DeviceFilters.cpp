/*
 * Answers the search's two questions: which kinds of port to try and which device types to look
 * for.
 */
#include "app/search/DeviceFilters.h"

#include "app/search/SearchDeviceType.h"

namespace Ryn::Communication {

Common::Communication::SearchFlags DeviceFilters::searchFlags() const
{
    Common::Communication::SearchFlags flags;
    flags.networkAllowed = false;
    flags.bluetoothPorts = true;
    flags.ftdiPorts = true;
    flags.tibboPorts = false;
    flags.otherPorts = true;
    return flags;
}

QVector<int> DeviceFilters::deviceTypes() const
{
    // The list is {1, 0}, gauge before stand, so sorting it by id would reverse the order.
    return {toSearchDeviceTypeId(SearchForceGauge), toSearchDeviceTypeId(SearchStand)};
}

} // namespace Ryn::Communication
