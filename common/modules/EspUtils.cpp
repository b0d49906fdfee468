/*
 * Turns ESP management commands into AT text lines and replies back into structs. serialize picks
 * the line by command id, and parseResponse picks the reader by the id of the command sent.
 * Nothing is kept between calls, and unreadable fields become null addresses or zeros.
 */
#include "common/modules/EspUtils.h"

#include "common/communication/records/DevNetworkInterface.h"

#include <QList>
#include <QString>

namespace Common::Communication::EspUtils {

namespace {

constexpr int kConfigFields = 10;

// A parameter of the wrong type goes out as its default.
template <typename T>
T paramAs(const QVariant& param)
{
    return param.canConvert<T>() ? param.value<T>() : T();
}

QHostAddress addressOf(const QByteArray& field)
{
    QHostAddress address;
    // Text that is no address, an empty field included, gives a null address.
    return address.setAddress(QString::fromLatin1(field)) ? address : QHostAddress();
}

QByteArray staIpConfigLine(const StaIpConfig& config)
{
    // With DHCP on, the line starts with AT+ASTAIPCONFIG=2; the addresses still follow, and a null
    // one leaves its field empty.
    return QStringLiteral("AT+ASTAIPCONFIG=%1,%2,%3,%4\r\n")
        .arg(config.dhcp ? QStringLiteral("2") : QStringLiteral("1"),
             config.ip.toString(), config.gateway.toString(), config.netmask.toString())
        .toUtf8();
}

QByteArray tcpConfigLine(const TcpConfig& config)
{
    // Mode 0 is sent as 2 and any other mode as 1, which parseConfig reads back as 0 and 1.
    return QStringLiteral("AT+ATCPCONFIG=%1,%2,%3,%4\r\n")
        .arg(config.mode != 0 ? QStringLiteral("1") : QStringLiteral("2"),
             QString::number(config.port), config.remoteIp.toString(),
             config.flag ? QStringLiteral("1") : QStringLiteral("0"))
        .toUtf8();
}

} // namespace

CommandInfo::CommandInfo(int id, const QVariant& param)
    : id(id)
    , param(param)
{
}

QByteArray serialize(const CommandInfo& command)
{
    switch (command.id) {
    case Status: return "AT+ASTATUS?\r\n";
    case SelectModule: {
        const SelectParams select = paramAs<SelectParams>(command.param);
        return "AT+ASELECT=" + macToStr(select.mac, ':', select.upperCase) + "\r\n";
    }
    case ReadConfig: return "AT+ACONFIG?\r\n";
    case StaIpConfigure: return staIpConfigLine(paramAs<StaIpConfig>(command.param));
    case TcpConfigure: return tcpConfigLine(paramAs<TcpConfig>(command.param));
    case TcpStart: return "AT+ATCPSTART\r\n";
    default: return {};
    }
}

ResponseParsingResult parseResponse(const QByteArray& reply, int commandId)
{
    switch (commandId) {
    case ReadConfig: return parseConfig(reply);
    case SelectModule:
    case StaIpConfigure:
    case TcpConfigure:
    case TcpStart: return {reply.startsWith("OK"), {}};
    // A Status reply ends up here as not ok; parseStatusResponse is its reader.
    default: return {};
    }
}

ResponseParsingResult parseConfig(const QByteArray& reply)
{
    const int nul = reply.indexOf('\0');
    // Bytes from the first NUL on are dropped before the split, so they can't spoil the last field
    // or the field count.
    const QList<QByteArray> fields = (nul < 0 ? reply : reply.left(nul)).split(',');
    if (fields.size() != kConfigFields)
        return {};

    Config config;
    config.addressObtained = fields.at(0) == "2";
    if (!fields.at(3).isEmpty())
        config.dhcp = fields.at(3).at(0) == '2';
    config.ip = addressOf(fields.at(4));
    config.gateway = addressOf(fields.at(5));
    config.netmask = addressOf(fields.at(6));
    config.routingMode = fields.at(7).toInt() == 1 ? 1 : 0;
    config.remoteIp = addressOf(fields.at(8));
    // Text that is no number, or a number above 65535, gives port 0.
    config.port = fields.at(9).toUShort();
    config.remotePort = config.port;
    return {true, QVariant::fromValue(config)};
}

StatusResponse parseStatusResponse(const QByteArray& reply)
{
    const QList<QByteArray> fields = reply.split(',');
    StatusResponse status;
    // split returns at least one field, so this index is valid for an empty reply too.
    status.macText = fields.at(0);
    status.mac = macFromText(status.macText);
    // A reply without its second field says nothing about an address.
    if (fields.size() > 1 && !fields.at(1).isEmpty())
        status.addressObtained = fields.at(1).at(0) == '3';
    return status;
}

} // namespace Common::Communication::EspUtils
