#pragma once

#include <QMetaType>
#include <QString>

namespace Common::Communication {

// A device's identification as read from its information reply.
struct DeviceInfo
{
    QString replyLine0;
    QString serialNumber;    // shown as "S/N"
    QString productionDate;  // shown as "Date"
    QString firmware;
    QString replyLine5;
    QString model;

    // All six texts compared.
    bool operator==(const DeviceInfo& other) const;
    bool operator!=(const DeviceInfo& other) const { return !(*this == other); }
};

} // namespace Common::Communication

Q_DECLARE_TYPEINFO(Common::Communication::DeviceInfo, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Common::Communication::DeviceInfo)
