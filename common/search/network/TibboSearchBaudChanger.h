#pragma once

#include "common/communication/records/DevNetworkInterface.h"
#include "common/modules/ModuleEnvironment.h"

#include <QObject>
#include <QVariant>

namespace Common::Communication {

class ILogger;
class TibboModule;

// Switches a Tibbo module's serial baud rate until its next restart, so the
// device behind it can be tried at that rate.
class TibboSearchBaudChanger : public QObject
{
    Q_OBJECT

public:
    TibboSearchBaudChanger(const DevNetworkInterface& iface, ILogger& logger,
                           QObject* parent = nullptr, const ModuleEnvironment& env = {});

    // False when the module refuses; otherwise finished follows.
    bool start(int rate);
    int rate() const { return m_rate; }

signals:
    void finished(bool success);

public slots:
    void onActionFinished(bool result);

private:
    TibboModule* m_module;
    int m_rate = 0;
};

} // namespace Common::Communication
