/*
 * Cuts the bytes into padded blocks on construction: 2500 bytes give three, the last with 452 of
 * data and 572 zeros; none, no block.
 */
#include "app/communication/firmware/StandFirmwareFileDataIterator.h"

#include <QBuffer>

namespace Ryn {

StandFirmwareFileDataIterator::StandFirmwareFileDataIterator(const QByteArray& fileBytes)
{
    QByteArray bytes = fileBytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return;
    while (!buffer.atEnd()) {
        QByteArray block = buffer.read(kBlockSize);
        block.append(kBlockSize - block.size(), '\0');
        appendLine(block);
    }
}

} // namespace Ryn
