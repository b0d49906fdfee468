/*
 * Cuts a received line at its first NUL byte and decodes the rest as Latin-1 or UTF-8; without a
 * NUL the whole line is used.
 */
#include "app/communication/stand/LineText.h"

namespace Ryn::Communication::Stand {

QByteArray bytesUntilNul(const QByteArray& line)
{
    const int nul = line.indexOf('\0');
    return nul < 0 ? line : line.left(nul);
}

QString latin1Text(const QByteArray& line)
{
    return QString::fromLatin1(bytesUntilNul(line));
}

QString utf8Text(const QByteArray& line)
{
    return QString::fromUtf8(bytesUntilNul(line));
}

} // namespace Ryn::Communication::Stand
