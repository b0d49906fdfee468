#pragma once

#include "common/search/CommonSearchUtils.h"

#include <QVariant>

#include <memory>

namespace Common::Communication {

class IUniversalRequester;

// A probe whose every step is one device command. The device object's
// commandFinished is connected to onCommandFinished by whoever builds it.
class SingleCommandSearchUtils : public CommonSearchUtils
{
    Q_OBJECT
public:
    using Requester = std::unique_ptr<IUniversalRequester>;

    struct CommandIds
    {
        int readInfo;
        int echo;
        int presence;
        int stopSending;
    };

    // Without a stop-sending requester the probe skips that step.
    SingleCommandSearchUtils(AbstractTarget& target, CInterface* interface, Requester readInfo,
                             Requester echo, Requester presence, Requester stopSending,
                             const CommandIds& ids, QObject* parent = nullptr);
    ~SingleCommandSearchUtils() override;

public slots:
    void onCommandFinished(int result, int command, QVariant resp);

protected:
    bool sendReadInfoRequest() override;
    bool sendEchoRequest() override;
    bool sendPresenceRequest() override;
    bool sendStopSendingRequest() override;

private:
    Requester m_readInfo;
    Requester m_echo;
    Requester m_presence;
    Requester m_stopSending;
    CommandIds m_ids;
};

} // namespace Common::Communication
