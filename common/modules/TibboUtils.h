#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

#include <optional>

// Wire format of the Tibbo management protocol (UDP port 65535): one short
// ASCII command per datagram, one reply per command starting with a status
// letter. Stateless; no input or output happens here.
namespace Common::Communication::TibboUtils {

constexpr quint16 kManagementPort = 65535;

enum CommandId : int {
    Echo = 0,
    Select = 1,
    Reboot = 2,
    Login = 3,
    Logout = 4,
    Get = 5,
    Set = 6,
    VolatileSet = 7,
};

// Setting ids; the enumerator is the two-letter code the module knows.
enum Setting : int {
    PR = 1,  // serial parity
    BR = 2,  // serial baud rate (index into baudRateList)
    RC = 3,  // on-the-fly commands
    OP = 4,
    IP = 5,  // module address
    DH = 6,  // DHCP on
    GI = 7,  // gateway
    NM = 8,  // netmask
    PN = 9,  // the module's own data port
    DI = 10, // destination address
    DP = 11, // destination port
    RM = 12, // routing mode
    TP = 13, // transport protocol
    IB = 14,
};

enum RoutingMode : int { Server = 0, Client = 1, ServerClient = 2 };
enum Protocol : int { Tcp = 0, Udp = 1 };

// The first byte of a reply; only "A" means success.
enum Status : int { StatusNone = 0, StatusA = 1, StatusD = 2, StatusR = 3, StatusC = 4, StatusF = 5 };

class CommandInfo
{
public:
    CommandInfo() = default;
    CommandInfo(int id, int setting, const QVariant& value);

    int id() const { return m_id; }
    int setting() const { return m_setting; }
    QVariant value() const { return m_value; }
    bool isReboot() const { return m_id == Reboot; }

private:
    int m_id = Echo;
    int m_setting = 0;
    QVariant m_value;
};

class ResponseParsingResult
{
public:
    ResponseParsingResult() = default;
    ResponseParsingResult(int status, const QVariant& value);

    int status() const { return m_status; }
    QVariant value() const { return m_value; }
    bool isOk() const { return m_status == StatusA; }

private:
    int m_status = StatusNone;
    QVariant m_value;
};

// The "/"-separated fields of an echo reply.
struct EchoResponse
{
    quint64 mac = 0;
    quint16 port = 0;
    qint32 addressCode = 0;  // "I" 1, "M" 2
    qint32 stateCode = 0;    // "S" 1, "U" 2, "T" 3
    bool flagE = false;
    bool flagS = false;
    QByteArray firstText;
    QByteArray secondText;
};

// What the module search keeps of an echo reply.
struct EchoSummary
{
    bool usable = false;           // false for address code "M"
    bool addressObtained = false;  // address code "I"
    QByteArray macText;            // dotted decimal
    quint64 mac = 0;
};

CommandInfo echoCommand();
CommandInfo selectCommand(quint64 mac);
CommandInfo rebootCommand();
CommandInfo loginCommand();
CommandInfo logoutCommand();
CommandInfo getCommand(int setting);
CommandInfo setCommand(int setting, const QVariant& value);
CommandInfo volatileSetCommand(int setting, const QVariant& value);

QByteArray serialize(const CommandInfo& command);
QByteArray settingCode(int setting);
QByteArray formatValue(int setting, const QVariant& value);

const QVector<int>& baudRateList();
int baudRateAt(int index);
int baudRateIndex(int baudRate);

QByteArray macToDottedText(quint64 mac);
// 0 when the text is no dotted MAC.
quint64 macFromDottedText(const QByteArray& text);

ResponseParsingResult parseResponse(const QByteArray& reply, const CommandInfo& sent);
// The echo reply without its status letter; none with fewer than six fields
// or a MAC that does not read.
std::optional<EchoResponse> parseEchoResponse(const QByteArray& body);
// The whole echo datagram, status letter included, as the module search keeps it.
EchoSummary parseEchoReply(const QByteArray& datagram);

} // namespace Common::Communication::TibboUtils

Q_DECLARE_METATYPE(Common::Communication::TibboUtils::RoutingMode)
Q_DECLARE_METATYPE(Common::Communication::TibboUtils::Protocol)
Q_DECLARE_METATYPE(Common::Communication::TibboUtils::EchoResponse)
Q_DECLARE_METATYPE(Common::Communication::TibboUtils::ResponseParsingResult)
