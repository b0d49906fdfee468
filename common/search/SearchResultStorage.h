#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/DeviceConnectionInfo.h"

#include <QObject>
#include <QVector>

#include <optional>

namespace Common::Communication {

// The devices found by the current search. Records are only appended,
// overwritten in place or all removed together, so an index (a row of the
// found-device table) stays valid until the next clear. GUI thread only.
class SearchResultStorage : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A record equal to a stored one (same connection, same device texts)
    // is not listed twice.
    void addItem(const DeviceConnectionInfo& item);
    // Overwrites the first record reached through `key`.
    void updateItem(const ConnectionInfo& key, const DeviceConnectionInfo& item);
    std::optional<DeviceConnectionInfo> findItem(const ConnectionInfo& key) const;
    // -1 when no record is reached through `key`.
    int indexOf(const ConnectionInfo& key) const;
    std::optional<DeviceConnectionInfo> itemAt(int index) const;
    int count() const { return m_items.size(); }
    void clear();

signals:
    void cleared();
    void itemUpdated(int itemIndex);
    void newItemAdded(int itemIndex);

private:
    QVector<DeviceConnectionInfo> m_items;
};

} // namespace Common::Communication
