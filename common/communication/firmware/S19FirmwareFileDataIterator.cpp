/*
 * Splits the bytes with readLine, which keeps each newline; a last line without one is still taken
 * as it stands.
 */
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"

#include <QBuffer>

namespace Common::Communication {

S19FirmwareFileDataIterator::S19FirmwareFileDataIterator(const QByteArray& fileBytes)
{
    QByteArray bytes = fileBytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return;
    while (!buffer.atEnd())
        appendLine(buffer.readLine());
}

} // namespace Common::Communication
