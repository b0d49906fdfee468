/*
 * Keeps found devices in a list and announces each change by index, so that a view can follow row
 * by row. Lookups by connection go through indexOf(), a linear scan in which the first match wins.
 */
#include "common/search/SearchResultStorage.h"

namespace Common::Communication {

void SearchResultStorage::addItem(const DeviceConnectionInfo& item)
{
    // The whole record is compared, so one connection may be listed twice with different device
    // texts.
    if (m_items.contains(item))
        return;
    m_items.append(item);
    emit newItemAdded(m_items.size() - 1);
}

void SearchResultStorage::updateItem(const ConnectionInfo& key, const DeviceConnectionInfo& item)
{
    const int index = indexOf(key);
    if (index < 0)
        return;
    // The new record may carry another connection, after which the old key no longer finds it.
    m_items[index] = item;
    emit itemUpdated(index);
}

std::optional<DeviceConnectionInfo> SearchResultStorage::findItem(const ConnectionInfo& key) const
{
    // A miss gives -1, which itemAt() turns into an empty result.
    return itemAt(indexOf(key));
}

int SearchResultStorage::indexOf(const ConnectionInfo& key) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).connection == key)
            return i;
    }
    return -1;
}

std::optional<DeviceConnectionInfo> SearchResultStorage::itemAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return std::nullopt;
    return m_items.at(index);
}

void SearchResultStorage::clear()
{
    m_items.clear();
    emit cleared();
}

} // namespace Common::Communication

#include "moc_SearchResultStorage.cpp"
