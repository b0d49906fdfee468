/*
 * Abstract QObject base for changing a module's settings: start() begins the work and the
 * finished() signal carries its result.
 */
#pragma once

#include <QObject>

class DevNetworkInterface;

namespace Common {
class INetworkSettingsDialog;
}

namespace Common::Communication {

class IONetworkSettingsChanger : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool start(const DevNetworkInterface& oldIface, const DevNetworkInterface& newIface,
                       Common::INetworkSettingsDialog* dialog, bool connected) = 0;

signals:
    void finished(bool success);
};

} // namespace Common::Communication
