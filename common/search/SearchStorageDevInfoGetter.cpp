/*
 * Forwards each lookup to the storage it refers to, so answers follow its current records and the
 * storage must outlive this object.
 */
#include "common/search/SearchStorageDevInfoGetter.h"

#include "common/search/SearchResultStorage.h"

namespace Common::Communication {

SearchStorageDevInfoGetter::SearchStorageDevInfoGetter(const SearchResultStorage& storage)
    : m_storage(storage)
{
}

std::optional<DeviceConnectionInfo> SearchStorageDevInfoGetter::deviceConnectionInfo(
    const ConnectionInfo& connection) const
{
    return m_storage.findItem(connection);
}

} // namespace Common::Communication
