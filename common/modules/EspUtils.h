#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMetaType>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// Wire format of the AT-command management firmware of ESP modules (UDP port
// 65534 or 65533): one command line ending in CR LF per datagram, one reply
// per datagram. Stateless.
namespace Common::Communication::EspUtils {

constexpr quint16 kManagementPort = 65534;
constexpr quint16 kManagementPortUpperCaseMac = 65533;

enum CommandId : int {
    Status = 1,        // "AT+ASTATUS?"
    SelectModule = 2,  // "AT+ASELECT="
    ReadConfig = 3,    // "AT+ACONFIG?"
    StaIpConfigure = 4, // "AT+ASTAIPCONFIG="
    TcpConfigure = 5,  // "AT+ATCPCONFIG="
    TcpStart = 6,      // "AT+ATCPSTART"
};

struct CommandInfo
{
    CommandInfo() = default;
    CommandInfo(int id, const QVariant& param);

    int id = 0;
    QVariant param;
};

struct SelectParams
{
    quint64 mac = 0;
    bool upperCase = false;
};

struct StaIpConfig
{
    bool dhcp = false;
    QHostAddress ip;
    QHostAddress gateway;
    QHostAddress netmask;
};

struct TcpConfig
{
    int mode = 0;  // a TibboUtils::RoutingMode value
    int port = 0;
    QHostAddress remoteIp;
    bool flag = false;
};

struct ResponseParsingResult
{
    bool ok = false;
    QVariant value;
};

// The reply to "AT+ACONFIG?".
struct Config
{
    bool addressObtained = false;
    std::optional<bool> dhcp;  // empty when the module left the field empty
    QHostAddress ip;
    QHostAddress gateway;
    QHostAddress netmask;
    QHostAddress remoteIp;
    quint16 port = 0;
    quint16 remotePort = 0;
    int routingMode = 0;  // 0 or 1
};

// The reply to "AT+ASTATUS?".
struct StatusResponse
{
    bool addressObtained = false;
    QByteArray macText;
    quint64 mac = 0;
};

QByteArray serialize(const CommandInfo& command);
ResponseParsingResult parseResponse(const QByteArray& reply, int commandId);
ResponseParsingResult parseConfig(const QByteArray& reply);
StatusResponse parseStatusResponse(const QByteArray& reply);

} // namespace Common::Communication::EspUtils

Q_DECLARE_METATYPE(Common::Communication::EspUtils::SelectParams)
Q_DECLARE_METATYPE(Common::Communication::EspUtils::StaIpConfig)
Q_DECLARE_METATYPE(Common::Communication::EspUtils::TcpConfig)
Q_DECLARE_METATYPE(Common::Communication::EspUtils::Config)
Q_DECLARE_METATYPE(Common::Communication::EspUtils::ResponseParsingResult)
