/*
 * Builds a probe that finds out whether a given device type answers on a given connection. The id
 * is turned into a type, an interface is created, and a fresh device object supplies the targets
 * for four prepared requests. The device reports finished commands to the probe through a signal
 * and belongs to it. One template serves both devices, whose command ids are different enum types.
 */
#include "app/search/SearchUtilsCreator.h"

#include "app/communication/forcegauge/NForceGauge.h"
#include "app/communication/stand/NStand.h"
#include "app/search/SearchDeviceType.h"
#include "common/communication/engine/UniversalRequester.h"
#include "common/communication/links/CInterface.h"
#include "common/communication/links/IInterfaceFactory.h"
#include "common/search/SingleCommandSearchUtils.h"

#include <memory>

namespace Ryn::Communication {

using Common::Communication::AbstractSearchUtils;
using Common::Communication::SingleCommandSearchUtils;
using Common::Communication::UniversalRequester;

namespace {

// The device's command ids of the four probe steps.
template <typename Id>
struct ProbeCommands
{
    // createSearchUtils fills these fields by position, so a change of their order must be made
    // there too; EchoAnyReply, for instance, is third and becomes presence.
    Id readInfo;
    Id echo;
    Id presence;
    Id stopSending;
};

template <typename Device, typename Id>
AbstractSearchUtils* buildProbe(Device* device, Common::Communication::CInterface* interface,
                                const ProbeCommands<Id>& commands,
                                const SearchUtilsCreator::Timings& timings)
{
    using Request = typename Device::Request;
    // Makes the requester for one command. The identification passes plain ints, by default 300 ms
    // and 0 retries, which become set optionals; the other steps may pass empty ones.
    auto requester = [&](Id id, std::optional<int> timeout, std::optional<int> retries) {
        return std::make_unique<UniversalRequester<Request>>(
            device->commandTarget(), Request(id, QVariant(), timeout, retries));
    };
    // The ids are repeated as ints in the order of the four requesters, because the probe class is
    // no template and does not know the device's enum.
    auto* probe = new SingleCommandSearchUtils(
        *device->engineTarget(), interface,
        requester(commands.readInfo, timings.readInfoTimeoutMs, timings.readInfoRetries),
        requester(commands.echo, timings.replyTimeoutMs, timings.resends),
        requester(commands.presence, timings.replyTimeoutMs, timings.resends),
        requester(commands.stopSending, timings.replyTimeoutMs, timings.resends),
        {static_cast<int>(commands.readInfo), static_cast<int>(commands.echo),
         static_cast<int>(commands.presence), static_cast<int>(commands.stopSending)});
    QObject::connect(device, &Device::commandFinished, probe,
                     &SingleCommandSearchUtils::onCommandFinished);
    // As a child the device is deleted together with the probe, which keeps using the device's
    // targets until then.
    device->setParent(probe);
    return probe;
}

} // namespace

SearchUtilsCreator::SearchUtilsCreator(Common::Communication::IInterfaceFactory& interfaces,
                                       Common::Communication::ILogger& logger)
    : SearchUtilsCreator(interfaces, logger, Timings())
{
}

SearchUtilsCreator::SearchUtilsCreator(Common::Communication::IInterfaceFactory& interfaces,
                                       Common::Communication::ILogger& logger,
                                       const Timings& timings)
    : m_interfaces(interfaces), m_logger(logger), m_timings(timings)
{
}

AbstractSearchUtils* SearchUtilsCreator::createSearchUtils(
    int deviceTypeId, const Common::Communication::ConnectionInfo& connection)
{
    const SearchDeviceType type = fromSearchDeviceTypeId(deviceTypeId);
    // Tested before the interface is created, so an unknown id such as 7 returns null and leaves
    // nothing behind to release.
    if (type == SearchUnknown)
        return nullptr;
    Common::Communication::CInterface* interface = m_interfaces.createInterface(connection);
    if (type == SearchForceGauge) {
        return buildProbe(new NForceGauge(m_logger), interface,
                          ProbeCommands<Fg::CommandId>{Fg::ReadDeviceInfo, Fg::Echo,
                                                       Fg::EchoAnyReply, Fg::StopSending},
                          m_timings);
    }
    // A stand is the one type left here, since unknown ids have returned and the gauge was handled
    // above.
    return buildProbe(new NStand(m_logger), interface,
                      ProbeCommands<Stand::CommandId>{Stand::CommandId::GetInfo,
                                                      Stand::CommandId::Echo,
                                                      Stand::CommandId::EchoAnyReply,
                                                      Stand::CommandId::StopSending},
                      m_timings);
}

} // namespace Ryn::Communication
