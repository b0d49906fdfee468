#pragma once

#include <QByteArray>
#include <QString>

// Text of a received stand line. The stand may pad a line with NUL bytes;
// everything from the first one on is not text.
namespace Ryn::Communication::Stand {

QByteArray bytesUntilNul(const QByteArray& line);
QString latin1Text(const QByteArray& line);
QString utf8Text(const QByteArray& line);

} // namespace Ryn::Communication::Stand
