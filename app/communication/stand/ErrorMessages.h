#pragma once

#include <QByteArray>
#include <QMetaType>

namespace Ryn::ErrorMessages {

// The stand's numbered error replies, "E1 ..." as 0 up to "E8 ..." as 7.
enum Type : quint32 {
    UnknownCommand = 0,
    WrongParameter = 1,
    UnknownPosition = 2,
    WrongDirection = 3,
    NoSupply = 4,
    ForceExceeded = 5,
    NoActiveProfile = 6,
    NoForcemeter = 7,
    NoError = 8,
};

// The error type of a reply line (every "\r\n" removed first), NoError when
// the line is not one of the stand's error replies. Exact, case-sensitive.
Type typeFromReply(const QByteArray& line);
// The stand's reply for a type, such as "E3 (Unknown position)"; empty for
// NoError and any value outside the table.
QByteArray replyText(Type type);
bool isDeviceError(const QByteArray& line);
bool isError(Type type);

} // namespace Ryn::ErrorMessages

Q_DECLARE_METATYPE(Ryn::ErrorMessages::Type)
