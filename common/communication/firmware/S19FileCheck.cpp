/*
 * Supplies the S-record rules for the general record check: recordFault judges one line, from its
 * type through hex pairs and length to the checksum, and tells its kind.
 */
#include "common/communication/firmware/S19FileCheck.h"

#include <QCoreApplication>

namespace Common::Communication {

namespace {

// The address length of each record type S0 to S9; 0 for the unused S4.
constexpr int kAddressBytes[] = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

// An S-record's checksum: the ones' complement of its sum.
int onesComplement(int sum)
{
    return ~sum;
}

QString recordFault(const QByteArray& line, RecordKind& kind)
{
    if (line.size() < 2 || line.at(0) != 'S' || line.at(1) < '0' || line.at(1) > '9'
        || line.at(1) == '4')
        return QCoreApplication::translate(
            "Common::FirmwareFileCheck",
            "Not an S-record: a record begins with \"S\" and its type, 0 to 9 but 4.");
    const int type = line.at(1) - '0';
    const std::optional<QByteArray> bytes = hexRecordBytes(line.mid(2));
    if (!bytes || bytes->isEmpty())
        return RecordFaults::notHexPairs();
    // The cast keeps lengths above 127 positive where char is signed.
    const int length = static_cast<unsigned char>(bytes->at(0));
    // The length byte counts what follows it: 5 in an S1 record means two address bytes, two data
    // bytes and the checksum.
    if (length != bytes->size() - 1)
        return RecordFaults::lengthMismatch(length, bytes->size() - 1);
    if (length < kAddressBytes[type] + 1)
        return RecordFaults::tooShort();
    const QString checksum = RecordFaults::checksumMismatch(*bytes, onesComplement);
    if (!checksum.isEmpty())
        return checksum;
    // An S1 record of length 3 has only address and checksum, so it does not count as data. Like
    // S0, S5 and S6 it leaves `kind` untouched.
    if (type >= 1 && type <= 3 && length > kAddressBytes[type] + 1)
        kind = RecordKind::Data;
    else if (type >= 7)
        kind = RecordKind::End;
    return QString();
}

} // namespace

std::optional<FirmwareFileFault> s19FileFault(const QByteArray& fileBytes)
{
    return firstRecordFault(fileBytes, recordFault, QStringLiteral("S7, S8, S9"));
}

} // namespace Common::Communication
