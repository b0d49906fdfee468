/*
 * Turns each step of a device probe into one command sent through its own requester, and the
 * command's reply back into the signal for that step. A send method returns false when its
 * requester is absent or refuses. The reply comes in through onCommandFinished(), which finds the
 * step by comparing the command number with the configured ids.
 */
#include "common/search/SingleCommandSearchUtils.h"

#include "common/communication/engine/IUniversalRequester.h"

namespace Common::Communication {

// stopSending is tested for the base class before it is moved from, as bases are initialised ahead
// of members.
SingleCommandSearchUtils::SingleCommandSearchUtils(AbstractTarget& target, CInterface* interface,
                                                   Requester readInfo, Requester echo,
                                                   Requester presence, Requester stopSending,
                                                   const CommandIds& ids, QObject* parent)
    : CommonSearchUtils(target, interface, stopSending != nullptr, parent),
      m_readInfo(std::move(readInfo)),
      m_echo(std::move(echo)),
      m_presence(std::move(presence)),
      m_stopSending(std::move(stopSending)),
      m_ids(ids)
{
}

// Defined here because deleting the requesters needs the complete IUniversalRequester type.
SingleCommandSearchUtils::~SingleCommandSearchUtils() = default;

bool SingleCommandSearchUtils::sendReadInfoRequest()
{
    return m_readInfo && m_readInfo->send();
}

bool SingleCommandSearchUtils::sendEchoRequest()
{
    return m_echo && m_echo->send();
}

bool SingleCommandSearchUtils::sendPresenceRequest()
{
    return m_presence && m_presence->send();
}

bool SingleCommandSearchUtils::sendStopSendingRequest()
{
    return m_stopSending && m_stopSending->send();
}

void SingleCommandSearchUtils::onCommandFinished(int result, int command, QVariant resp)
{
    // A reply that takeOutstanding() does not accept emits nothing.
    if (!takeOutstanding())
        return;
    const bool success = result == 1;
    if (command == m_ids.presence) {
        emit checkPresenceFinished(success);
    } else if (command == m_ids.echo) {
        emit checkEchoFinished(success);
    } else if (command == m_ids.readInfo) {
        // A successful reply of another type still counts as success, with a default DeviceInfo.
        if (success)
            setDeviceInfo(resp.canConvert<DeviceInfo>() ? resp.value<DeviceInfo>() : DeviceInfo());
        emit readingInfoFinished(success);
    } else if (command == m_ids.stopSending && m_stopSending) {
        emit stopSendingFinished(success);
    }
}

} // namespace Common::Communication

#include "moc_SingleCommandSearchUtils.cpp"
