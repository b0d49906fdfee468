#pragma once

#include <QByteArray>

namespace TestSupport {

// One Intel HEX record: length, address, type, data and checksum in upper-case
// digits, without a line end.
inline QByteArray intelHexRecord(int address, int type, const QByteArray& data)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char((address >> 8) & 0xFF));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    int sum = 0;
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    bytes.append(char(-sum & 0xFF));
    return ':' + bytes.toHex().toUpper();
}

// A stand firmware file of at least `size` bytes: data records of 16 bytes
// of `fill`, CR LF after each, then the end-of-file record.
inline QByteArray intelHexFile(int size, char fill = 'A')
{
    QByteArray file;
    int address = 0;
    const QByteArray end = intelHexRecord(0, 1, QByteArray()) + "\r\n";
    while (file.size() + end.size() < size) {
        file += intelHexRecord(address, 0, QByteArray(16, fill)) + "\r\n";
        address += 16;
    }
    if (address == 0)
        file += intelHexRecord(0, 0, QByteArray(16, fill)) + "\r\n";
    return file + end;
}

} // namespace TestSupport
