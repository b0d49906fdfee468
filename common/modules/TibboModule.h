/*
 * Declares a network module that performs numbered actions by way of a task facade. It holds the
 * facade by value, a pointer to the UDP requester and the number of the action in progress. That
 * number starts at 0, which lies outside the range of actions.
 */
#pragma once

#include "common/modules/AbstractInterfaceModule.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/TibboTaskFacade.h"

namespace Common::Communication {

class ILogger;
class TibboUdp;

// A Tibbo serial-to-Ethernet module (management port 65535): actions 1 to 5.
class TibboModule : public AbstractInterfaceModule
{
    Q_OBJECT

public:
    TibboModule(const QHostAddress& moduleIp, const QHostAddress& localIp,
                const QHostAddress& localNetmask, quint64 mac, bool addressObtained,
                ILogger& logger, QObject* parent = nullptr, const ModuleEnvironment& env = {});

    bool startAction(int action, const QVariant& param) override;
    bool isActionSupported(int action) const override;
    DevNetworkInterface devNetworkInterface() const override { return m_iface; }

public slots:
    // Takes the same bool as the facade's finished signal; detailed results stay in the facade's
    // getters.
    void onTaskFinished(bool success);

private:
    bool runAction(int action, const QVariant& param);

    TibboTaskFacade m_facade;
    int m_runningAction = 0;
    TibboUdp* m_requester;
    DevNetworkInterface m_iface;
};

} // namespace Common::Communication
