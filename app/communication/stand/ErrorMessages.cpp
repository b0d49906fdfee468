/*
 * Maps the stand's error lines to types and back through one table, so both directions share the
 * same texts. Anything but NoError counts as an error, including a value outside the table.
 */
#include "app/communication/stand/ErrorMessages.h"

#include <map>

namespace Ryn::ErrorMessages {

namespace {

// Built before main and only read afterwards, so lookups need no lock.
const std::map<QByteArray, Type> kReplies{
    {QByteArrayLiteral("E1 (Unknown command)"), UnknownCommand},
    {QByteArrayLiteral("E2 (Wrong parameter)"), WrongParameter},
    {QByteArrayLiteral("E3 (Unknown position)"), UnknownPosition},
    {QByteArrayLiteral("E4 (Wrong direction)"), WrongDirection},
    {QByteArrayLiteral("E5 (No supply)"), NoSupply},
    {QByteArrayLiteral("E6 (Force exceeded)"), ForceExceeded},
    {QByteArrayLiteral("E7 (No active profile)"), NoActiveProfile},
    {QByteArrayLiteral("E8 (No forcemeter)"), NoForcemeter},
};

} // namespace

Type typeFromReply(const QByteArray& line)
{
    QByteArray text = line;
    // A lone "\n" is not removed, so a line that ends in just that matches no entry.
    text.replace("\r\n", QByteArray());
    const auto it = kReplies.find(text);
    return it == kReplies.end() ? NoError : it->second;
}

QByteArray replyText(Type type)
{
    // The map is keyed by text, so the way back from a type is a search through its entries.
    for (const auto& [reply, replyType] : kReplies) {
        if (replyType == type)
            return reply;
    }
    return QByteArray();
}

bool isDeviceError(const QByteArray& line)
{
    return isError(typeFromReply(line));
}

bool isError(Type type)
{
    return type != NoError;
}

} // namespace Ryn::ErrorMessages
