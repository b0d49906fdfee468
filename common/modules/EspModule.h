#pragma once

#include "common/modules/AbstractInterfaceModule.h"
#include "common/modules/EspTaskFacade.h"
#include "common/modules/ModuleEnvironment.h"

namespace Common::Communication {

class EspUdp;
class ILogger;

// An ESP Wi-Fi module (management port 65534, or 65533 with upper-case MAC
// digits): actions 1 and 2. Its record has no address before the first read.
class EspModule : public AbstractInterfaceModule
{
    Q_OBJECT

public:
    EspModule(const QHostAddress& moduleIp, const QHostAddress& localIp,
              const QHostAddress& localNetmask, quint64 mac, bool addressObtained,
              bool port65533, ILogger& logger, QObject* parent = nullptr,
              const ModuleEnvironment& env = {});

    bool startAction(int action, const QVariant& param) override;
    bool isActionSupported(int action) const override;
    DevNetworkInterface devNetworkInterface() const override { return m_iface; }

public slots:
    void onTaskFinished(bool success);

private:
    bool runAction(int action, const QVariant& param);

    QHostAddress m_moduleIp;
    QHostAddress m_localIp;
    quint64 m_mac;
    QHostAddress m_localNetmask;
    EspTaskFacade m_facade;
    int m_runningAction = 0;
    EspUdp* m_requester;
    DevNetworkInterface m_iface;
};

} // namespace Common::Communication
