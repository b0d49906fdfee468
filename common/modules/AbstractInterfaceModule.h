#pragma once

#include "common/communication/records/DevNetworkInterface.h"
#include "common/modules/ModuleConfig.h"

#include <QObject>
#include <QVariant>

namespace Common::Communication {

// One serial-to-network module found on the network. Callers start numbered
// actions; every accepted action ends in exactly one finishedAction.
class AbstractInterfaceModule : public QObject
{
    Q_OBJECT

public:
    enum Action : int {
        ReadInfo = 1,            // no parameter
        SetConfiguration = 2,    // ModuleConfig; result SetConfigResultFull
        ChangeBaudVolatile = 3,  // int bit/s
        SetSerialParams = 4,     // SetSerialParamsParam; result SetSerialParamsResult
        SwitchOnTheFly = 5,      // bool
    };

    explicit AbstractInterfaceModule(QObject* parent = nullptr);

    // False when the action is not supported or another one runs; then no
    // signal follows.
    virtual bool startAction(int action, const QVariant& param) = 0;
    virtual bool isActionSupported(int action) const = 0;
    virtual DevNetworkInterface devNetworkInterface() const = 0;

signals:
    void finishedAction(bool success, QVariant result);
};

// An action's parameter as T: held directly, else converted, else T's default.
template <typename T>
T actionParam(const QVariant& param)
{
    if (param.userType() == qMetaTypeId<T>())
        return param.value<T>();
    QVariant converted = param;
    return converted.convert(qMetaTypeId<T>()) ? converted.value<T>() : T();
}

// The record of a module just found, before anything was read from it.
DevNetworkInterface foundModuleRecord(const QHostAddress& localIp, const QHostAddress& localNetmask,
                                      int managementPort, quint64 mac, bool addressObtained);

// Brings a module's record up to date from the settings it reported; in the
// modes where the module connects, the record's port is the remote one.
void applyModuleConfig(DevNetworkInterface& iface, const ModuleConfig& config);

} // namespace Common::Communication
