#pragma once

namespace Ryn::Communication {

// The devices the search recognises. Their search ids are the numbers here;
// note the order differs from the connected-device type of the shell.
enum SearchDeviceType : int {
    SearchStand = 0,
    SearchForceGauge = 1,
    SearchUnknown = 2,
};

int toSearchDeviceTypeId(SearchDeviceType type);
// Any id other than a stand's or a gauge's is unknown.
SearchDeviceType fromSearchDeviceTypeId(int id);

} // namespace Ryn::Communication
