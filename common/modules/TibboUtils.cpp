/*
 * Translates between typed commands and the short texts of the Tibbo management protocol. A
 * factory function builds a CommandInfo, serialize turns it into a command letter, a setting code
 * and a value text, and parseResponse reads the answer with the sent command at hand. Formatting
 * and parsing mirror each other per setting, so a change to one side needs the same change on the
 * other. Unreadable input leads to a fallback or an invalid variant, not to an exception.
 */
#include "common/modules/TibboUtils.h"

#include "common/communication/records/DevNetworkInterface.h"

#include <QHostAddress>
#include <QList>
#include <QSerialPort>

namespace Common::Communication::TibboUtils {

namespace {

// The range test works only while the settings are numbered without gaps from PR to IB, in the
// order of the table in settingCode.
constexpr int kSettingFirst = PR;
constexpr int kSettingLast = IB;

bool isKnownSetting(int setting)
{
    return setting >= kSettingFirst && setting <= kSettingLast;
}

int intOr(const QVariant& value, int fallback)
{
    bool ok = false;
    const int result = value.toInt(&ok);
    return ok ? result : fallback;
}

quint32 uintOr(const QVariant& value, quint32 fallback)
{
    bool ok = false;
    const quint32 result = value.toUInt(&ok);
    return ok ? result : fallback;
}

QByteArray flagText(const QVariant& value)
{
    return value.toBool() ? "1" : "0";
}

// Qt's EvenParity is 2 and goes out as 1; MarkParity is 5 and goes out as 3. A value that is no
// number counts as no parity.
QByteArray parityText(const QVariant& value)
{
    // The module numbers mark before space; the Qt enumeration does it the other way.
    switch (intOr(value, QSerialPort::NoParity)) {
    case QSerialPort::EvenParity: return "1";
    case QSerialPort::OddParity: return "2";
    case QSerialPort::MarkParity: return "3";
    case QSerialPort::SpaceParity: return "4";
    default: return "0";
    }
}

QByteArray ipv4Text(const QVariant& value)
{
    // Expects the address as a host-order number, so 3232235521 gives 192.168.0.1. A value that
    // does not convert gives 0.0.0.0.
    return QHostAddress(uintOr(value, 0)).toString().toLatin1();
}

QByteArray portText(const QVariant& value)
{
    const quint32 port = uintOr(value, 0);
    // A number beyond 65535, such as 70000, is sent as 0 because it cannot be a port.
    return QByteArray::number(port <= 0xFFFF ? port : 0);
}

QByteArray routingModeText(const QVariant& value)
{
    switch (intOr(value, Server)) {
    case Client: return "1";
    case ServerClient: return "2";
    default: return "0";
    }
}

QByteArray protocolText(const QVariant& value)
{
    return intOr(value, Tcp) == Udp ? "0" : "1";
}

// Only the first character decides the status. An empty reply and an unknown letter both give
// StatusNone.
int statusOf(const QByteArray& reply)
{
    if (reply.isEmpty())
        return StatusNone;
    switch (reply.at(0)) {
    case 'A': return StatusA;
    case 'D': return StatusD;
    case 'R': return StatusR;
    case 'C': return StatusC;
    case 'F': return StatusF;
    default: return StatusNone;
    }
}

char firstChar(const QByteArray& body)
{
    // The null character matches no case in the callers, so an empty body takes their default
    // branch without an out-of-range access.
    return body.isEmpty() ? '\0' : body.at(0);
}

QVariant parseParity(const QByteArray& body)
{
    switch (firstChar(body)) {
    case '0': return int(QSerialPort::NoParity);
    case '1': return int(QSerialPort::EvenParity);
    case '2': return int(QSerialPort::OddParity);
    case '3': return int(QSerialPort::MarkParity);
    case '4': return int(QSerialPort::SpaceParity);
    // Unknown digits give -1 rather than an invalid variant; parityOf reads this as no parity.
    default: return -1;
    }
}

QVariant parseBaudRate(const QByteArray& body)
{
    bool ok = false;
    const int index = body.toInt(&ok);
    // Text that is no index says nothing about the rate; do not read it as 1200.
    if (!ok)
        return {};
    return baudRateAt(index);
}

QVariant parseIpv4(const QByteArray& body)
{
    QHostAddress address;
    // setAddress also accepts IPv6 text, hence the check of the protocol.
    if (!address.setAddress(QString::fromLatin1(body))
        || address.protocol() != QAbstractSocket::IPv4Protocol)
        return {};
    return address.toIPv4Address();
}

QVariant parsePort(const QByteArray& body)
{
    bool ok = false;
    // The conversion fails for empty text and for numbers above 65535, so neither is cut down to a
    // wrong port.
    const quint16 port = body.toUShort(&ok);
    return ok ? QVariant::fromValue(port) : QVariant();
}

QVariant parseRoutingMode(const QByteArray& body)
{
    // The whole body must be one digit, whereas the parsers built on firstChar ignore whatever
    // follows.
    if (body.size() != 1)
        return {};
    switch (body.at(0)) {
    case '0': return QVariant::fromValue(Server);
    case '1': return QVariant::fromValue(Client);
    case '2': return QVariant::fromValue(ServerClient);
    default: return {};
    }
}

QVariant parseProtocol(const QByteArray& body)
{
    if (body == "0")
        return QVariant::fromValue(Udp);
    if (body == "1")
        return QVariant::fromValue(Tcp);
    return {};
}

QVariant parseDhcp(const QByteArray& body)
{
    // Unlike the flags RC, OP and IB, an answer that is neither 1 nor 0 stays distinguishable from
    // false.
    switch (firstChar(body)) {
    case '1': return true;
    case '0': return false;
    default: return {};
    }
}

QVariant parseSettingValue(int setting, const QByteArray& body)
{
    switch (setting) {
    case PR: return parseParity(body);
    case BR: return parseBaudRate(body);
    case RC:
    case OP:
    // Anything but a leading 1 reads as false, an empty body included.
    case IB: return firstChar(body) == '1';
    case IP:
    case GI:
    case NM:
    case DI: return parseIpv4(body);
    case DH: return parseDhcp(body);
    case PN:
    case DP: return parsePort(body);
    case RM: return parseRoutingMode(body);
    case TP: return parseProtocol(body);
    default: return {};
    }
}

} // namespace

CommandInfo::CommandInfo(int id, int setting, const QVariant& value)
    : m_id(id)
    , m_setting(setting)
    , m_value(value)
{
}

ResponseParsingResult::ResponseParsingResult(int status, const QVariant& value)
    : m_status(status)
    , m_value(value)
{
}

// Commands without a setting carry 0 in its place, which serialize does not read for them.
CommandInfo echoCommand() { return CommandInfo(Echo, 0, {}); }
CommandInfo selectCommand(quint64 mac) { return CommandInfo(Select, 0, QVariant::fromValue(mac)); }
CommandInfo rebootCommand() { return CommandInfo(Reboot, 0, {}); }
CommandInfo loginCommand() { return CommandInfo(Login, 0, {}); }
CommandInfo logoutCommand() { return CommandInfo(Logout, 0, {}); }
CommandInfo getCommand(int setting) { return CommandInfo(Get, setting, {}); }

CommandInfo setCommand(int setting, const QVariant& value)
{
    return CommandInfo(Set, setting, value);
}

CommandInfo volatileSetCommand(int setting, const QVariant& value)
{
    return CommandInfo(VolatileSet, setting, value);
}

// An unknown command id gives an empty array.
QByteArray serialize(const CommandInfo& command)
{
    switch (command.id()) {
    case Echo: return "X";
    case Select: {
        bool ok = false;
        // selectCommand stores a quint64; a value that does not convert is sent as MAC 0.
        const quint64 mac = command.value().toULongLong(&ok);
        return "W" + macToDottedText(ok ? mac : 0);
    }
    case Reboot: return "E";
    case Login: return "L";
    case Logout: return "O";
    case Get: return "G" + settingCode(command.setting());
    case Set:
        // Setting code and value follow each other without a separator, so DH with true becomes
        // SDH1.
        return "S" + settingCode(command.setting())
            + formatValue(command.setting(), command.value());
    case VolatileSet:
        // Only the serial settings can be changed until restart.
        if (command.setting() != PR && command.setting() != BR)
            return {};
        // The code and value are the same as in a lasting set; only the leading letter differs. A
        // change to 19200 becomes PBR4.
        return "P" + settingCode(command.setting())
            + formatValue(command.setting(), command.value());
    default: return {};
    }
}

QByteArray settingCode(int setting)
{
    // The order must follow the setting enumeration, since the position is the setting's distance
    // from PR.
    static const char* const codes[] = {"PR", "BR", "RC", "OP", "IP", "DH", "GI",
                                        "NM", "PN", "DI", "DP", "RM", "TP", "IB"};
    if (!isKnownSetting(setting))
        return {};
    return codes[setting - kSettingFirst];
}

QByteArray formatValue(int setting, const QVariant& value)
{
    switch (setting) {
    case PR: return parityText(value);
    // The module is sent the position in baudRateList rather than the rate itself, so 115200
    // becomes 7.
    case BR: return QByteArray::number(baudRateIndex(intOr(value, 0)));
    case RC:
    case OP:
    case DH:
    case IB: return flagText(value);
    case IP:
    case GI:
    case NM:
    case DI: return ipv4Text(value);
    case PN:
    case DP: return portText(value);
    case RM: return routingModeText(value);
    case TP: return protocolText(value);
    default: return {};
    }
}

const QVector<int>& baudRateList()
{
    // The position is what goes over the wire, so entries must not be sorted or moved: 150 stands
    // at index 8, after 115200, and 28800 at index 11.
    static const QVector<int> rates{1200, 2400, 4800, 9600, 19200, 38400,
                                    57600, 115200, 150, 300, 600, 28800};
    return rates;
}

int baudRateAt(int index)
{
    const QVector<int>& rates = baudRateList();
    // An index outside the list, such as 12, gives 0, which is not a listed rate.
    return index >= 0 && index < rates.size() ? rates.at(index) : 0;
}

int baudRateIndex(int baudRate)
{
    return baudRateList().indexOf(baudRate);
}

QByteArray macToDottedText(quint64 mac)
{
    return Common::Communication::macToDotted(mac);
}

quint64 macFromDottedText(const QByteArray& text)
{
    // Unreadable text gives 0, the same as a zero MAC. parseEchoResponse calls the underlying
    // function itself so that it can tell the two apart.
    return Common::Communication::macFromDotted(text).value_or(0);
}

ResponseParsingResult parseResponse(const QByteArray& reply, const CommandInfo& sent)
{
    const int status = statusOf(reply);
    // Only an A reply is searched for a value; any other status is returned with an invalid
    // variant.
    if (status != StatusA)
        return ResponseParsingResult(status, {});
    // With the status letter removed, the answer A3 to a get of BR leaves 3, which parseBaudRate
    // turns into 9600.
    const QByteArray body = reply.mid(1);
    switch (sent.id()) {
    case Echo: {
        const std::optional<EchoResponse> echo = parseEchoResponse(body);
        // An echo that cannot be parsed keeps status A and gets an invalid value, so callers have
        // to check the value as well.
        return ResponseParsingResult(status, echo ? QVariant::fromValue(*echo) : QVariant());
    }
    case Get: return ResponseParsingResult(status, parseSettingValue(sent.setting(), body));
    default: return ResponseParsingResult(status, {});
    }
}

std::optional<EchoResponse> parseEchoResponse(const QByteArray& body)
{
    const QList<QByteArray> fields = body.split('/');
    // Six fields are needed; further ones are ignored.
    if (fields.size() < 6)
        return std::nullopt;

    // A reply whose MAC does not read would list and select the module under
    // another module's MAC.
    const std::optional<quint64> mac = Common::Communication::macFromDotted(fields.at(0));
    if (!mac)
        return std::nullopt;
    EchoResponse echo;
    echo.mac = *mac;
    bool ok = false;
    const quint16 port = fields.at(1).toUShort(&ok);
    // An unreadable port does not reject the echo, in contrast to the MAC.
    echo.port = ok ? port : 0;

    const QByteArray& codes = fields.at(2);
    // The codes sit at positions 1 and 3, and the field must have at least five characters before
    // they are read. An unknown letter leaves the code at its default.
    if (codes.size() > 4) {
        switch (codes.at(1)) {
        case 'S': echo.stateCode = 1; break;
        case 'U': echo.stateCode = 2; break;
        case 'T': echo.stateCode = 3; break;
        default: break;
        }
        switch (codes.at(3)) {
        case 'I': echo.addressCode = 1; break;
        case 'M': echo.addressCode = 2; break;
        default: break;
        }
    }
    const QByteArray& flags = fields.at(3);
    // Both flags are positional, so they are read only when two characters are there.
    if (flags.size() > 1) {
        echo.flagE = flags.at(0) == 'E';
        echo.flagS = flags.at(1) == 'S';
    }
    echo.firstText = fields.at(4);
    echo.secondText = fields.at(5);
    return echo;
}

EchoSummary parseEchoReply(const QByteArray& datagram)
{
    // Drops the status letter, which parseEchoResponse does not expect. A datagram of one
    // character leaves an empty body and ends in the default summary.
    const std::optional<EchoResponse> echo = parseEchoResponse(datagram.mid(1));
    if (!echo)
        return {};
    EchoSummary summary;
    // Code 2, from the letter M, makes the module unusable. Code 1, from I, marks the address as
    // obtained; any other code is usable but not obtained.
    summary.usable = echo->addressCode != 2;
    summary.addressObtained = echo->addressCode == 1;
    summary.mac = echo->mac;
    summary.macText = macToDottedText(echo->mac);
    return summary;
}

} // namespace Common::Communication::TibboUtils
