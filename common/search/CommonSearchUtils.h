#pragma once

#include "common/search/AbstractSearchUtils.h"

namespace Common::Communication {

class AbstractTarget;
class CInterface;

// A probe that connects through a device's connection target and allows one
// request at a time; subclasses say how each request is sent.
class CommonSearchUtils : public AbstractSearchUtils
{
    Q_OBJECT
public:
    // Takes the link; it passes to the target's engine on connecting.
    CommonSearchUtils(AbstractTarget& target, CInterface* interface, bool needsStopSending,
                      QObject* parent = nullptr);

    bool readDevInfo() override;
    DeviceInfo deviceInfo() const override { return m_deviceInfo; }
    bool checkEcho() override;
    bool checkPresence() override;
    bool requestStopSending() override;
    bool needsStopSending() const override { return m_needsStopSending; }
    void connectToDevice() override;
    void disconnectFromDevice() override;
    QString description() const override { return m_description; }

public slots:
    void onConnectionStateChange(int state, int reason);

protected:
    virtual bool sendReadInfoRequest() = 0;
    virtual bool sendEchoRequest() = 0;
    virtual bool sendPresenceRequest() = 0;
    virtual bool sendStopSendingRequest() { return false; }

    // Takes the outcome of the outstanding request; false when none was.
    bool takeOutstanding();
    void setDeviceInfo(const DeviceInfo& info) { m_deviceInfo = info; }

private:
    bool sendOne(bool (CommonSearchUtils::*send)());

    AbstractTarget& m_target;
    CInterface* m_interface;
    QString m_description;
    DeviceInfo m_deviceInfo;
    bool m_needsStopSending;
    bool m_connecting = false;
    bool m_disconnecting = false;
    int m_linkState = 2;
    bool m_requestOutstanding = false;
};

} // namespace Common::Communication
