/*
 * Holds the script pieces that the Tibbo tasks share: the choice of destination, the opening of a
 * session and the gets that fill a configuration. The add functions only queue commands; values
 * reach the caller's object later, when the loop runs and calls the stored callbacks. Small
 * converters turn the parsed variants into field values and settle what an unreadable answer
 * becomes.
 */
#include "common/modules/TibboTaskScripts.h"

namespace Common::Communication {

namespace TU = TibboUtils;

namespace {

using Info = TibboTaskLoop::ResponseInfo;

// An invalid variant, as parseIpv4 returns for unreadable text, gives 0.0.0.0.
QHostAddress addressOf(const QVariant& value)
{
    bool ok = false;
    const quint32 ip = value.toUInt(&ok);
    return QHostAddress(ok ? ip : 0u);
}

quint16 portOf(const QVariant& value)
{
    return value.canConvert<quint16>() ? value.value<quint16>() : 0;
}

// The tasks keep two routing modes: client when the module says server/client.
int routingModeOf(const QVariant& value)
{
    // The type test admits only the enumeration that parseRoutingMode wraps. A reported 2 becomes
    // Client; 0, 1 and unreadable text become Server.
    return value.userType() == qMetaTypeId<TU::RoutingMode>()
            && value.value<TU::RoutingMode>() == TU::ServerClient
        ? TU::Client
        : TU::Server;
}

int protocolOf(const QVariant& value)
{
    // Anything other than a wrapped Udp counts as Tcp, an invalid variant included.
    return value.userType() == qMetaTypeId<TU::Protocol>() && value.value<TU::Protocol>() == TU::Udp
        ? TU::Udp
        : TU::Tcp;
}

// A parity the module reports that is no parity reads as none.
quint32 parityOf(const QVariant& value)
{
    // parseParity gives -1 for an unknown digit, which would wrap to 4294967295 in the unsigned
    // field.
    const int parity = value.toInt();
    return parity > 0 ? quint32(parity) : 0u;
}

} // namespace

QHostAddress tibboDestination(const ModuleAddressInfo& info, const QHostAddress& broadcast)
{
    return info.destination(broadcast);
}

void addSelectAndLogin(TibboTaskLoop& loop, const ModuleAddressInfo& info,
                         const QHostAddress& broadcast)
{
    const QHostAddress destination = tibboDestination(info, broadcast);
    // A broadcast is not addressed to one module, so the MAC in the select has to single it out
    // before the login follows.
    if (!info.inLocalSubnet())
        loop.add(TU::selectCommand(info.mac), destination);
    loop.add(TU::loginCommand(), destination);
}

void s_addBaseReadInfoCommands(TibboTaskLoop& loop, const QHostAddress& destination,
                               ModuleConfig& config)
{
    // The store function is moved into the queued callback because the parameter ends with this
    // call. It refers to config, which must therefore live until the loop has run.
    const auto get = [&](int setting, std::function<void(const QVariant&)> store) {
        loop.add(TU::getCommand(setting), destination,
                 [store = std::move(store)](const Info& info) { store(info.response.value()); });
    };
    get(TU::DH, [&config](const QVariant& v) { config.dhcp = v.toBool(); });
    get(TU::IP, [&config](const QVariant& v) { config.ip = addressOf(v); });
    get(TU::GI, [&config](const QVariant& v) { config.gateway = addressOf(v); });
    get(TU::NM, [&config](const QVariant& v) { config.netmask = addressOf(v); });
    get(TU::RM, [&config](const QVariant& v) { config.routingMode = routingModeOf(v); });
    get(TU::DI, [&config](const QVariant& v) { config.remoteIp = addressOf(v); });
    get(TU::PN, [&config](const QVariant& v) { config.port = portOf(v); });
    get(TU::DP, [&config](const QVariant& v) { config.remotePort = portOf(v); });
    get(TU::TP, [&config](const QVariant& v) { config.protocol = protocolOf(v); });
    get(TU::BR, [&config](const QVariant& v) { config.baud = v.toUInt(); });
    get(TU::PR, [&config](const QVariant& v) { config.parity = parityOf(v); });
}

void s_addReadTibboSpecificCommands(TibboTaskLoop& loop, const QHostAddress& destination,
                                    TibboSpecificInfo& info)
{
    loop.add(TU::getCommand(TU::IB), destination,
             [&info](const Info& reply) { info.ibFlag = reply.response.value().toBool(); });
    loop.add(TU::getCommand(TU::RC), destination, [&info](const Info& reply) {
        info.onTheFlyCommandsEnabled = reply.response.value().toBool();
    });
}

} // namespace Common::Communication
