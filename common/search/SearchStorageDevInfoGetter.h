#pragma once

#include "common/communication/records/IDeviceConnectionInfoGetter.h"

namespace Common::Communication {

class SearchResultStorage;

// The found-device list as the connection layer looks records up in it.
class SearchStorageDevInfoGetter : public IDeviceConnectionInfoGetter
{
public:
    explicit SearchStorageDevInfoGetter(const SearchResultStorage& storage);

    std::optional<DeviceConnectionInfo> deviceConnectionInfo(
        const ConnectionInfo& connection) const override;

private:
    const SearchResultStorage& m_storage;
};

} // namespace Common::Communication
