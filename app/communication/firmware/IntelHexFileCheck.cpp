/*
 * Judges Intel HEX text record by record. recordFault returns an empty string for a sound record
 * and otherwise the text of its first fault; firstRecordFault is handed it as a callback, with the
 * standard end-of-file record. The tests run from form to content, so bytes are read by position
 * only once enough of them are known to exist.
 */
#include "app/communication/firmware/IntelHexFileCheck.h"

#include <QCoreApplication>

namespace Ryn {

using Common::Communication::FirmwareFileFault;
namespace RecordFaults = Common::Communication::RecordFaults;

namespace {

constexpr int kHeaderBytes = 4;  // length, address (2), type
constexpr int kLastType = 5;     // data, end of file, the four address records
constexpr int kDataType = 0;
constexpr int kEndType = 1;

// An Intel HEX record's checksum: the two's complement of its sum.
int twosComplement(int sum)
{
    // Negative for any positive sum, so only the low byte compares with a checksum: sum 0x01 gives
    // -1, low byte 0xFF.
    return -sum;
}

QString recordFault(const QByteArray& line, Common::Communication::RecordKind& kind)
{
    if (!line.startsWith(':'))
        return QCoreApplication::translate("Common::FirmwareFileCheck",
                                           "Not an Intel HEX record: a record begins with \":\".");
    const std::optional<QByteArray> bytes = Common::Communication::hexRecordBytes(line.mid(1));
    if (!bytes)
        return RecordFaults::notHexPairs();
    // The shortest record is the header plus one checksum byte; this makes at(0) and at(3) valid
    // below.
    if (bytes->size() < kHeaderBytes + 1)
        return RecordFaults::tooShort();
    const int length = static_cast<unsigned char>(bytes->at(0));
    if (length != bytes->size() - kHeaderBytes - 1)
        return RecordFaults::lengthMismatch(length, bytes->size() - kHeaderBytes - 1);
    const int type = static_cast<unsigned char>(bytes->at(3));
    if (type > kLastType)
        return QCoreApplication::translate("Common::FirmwareFileCheck", "Unknown record type: %1")
            .arg(QStringLiteral("0x%1").arg(type, 2, 16, QLatin1Char('0')));
    const QString checksum = RecordFaults::checksumMismatch(*bytes, twosComplement);
    if (!checksum.isEmpty())
        return checksum;
    // An empty data record leaves kind untouched, as do the address types 2 to 5.
    if (type == kDataType && length > 0)
        kind = Common::Communication::RecordKind::Data;
    else if (type == kEndType)
        kind = Common::Communication::RecordKind::End;
    return QString();
}

} // namespace

std::optional<FirmwareFileFault> intelHexFileFault(const QByteArray& fileBytes)
{
    return Common::Communication::firstRecordFault(fileBytes, recordFault,
                                                   QStringLiteral(":00000001FF"));
}

} // namespace Ryn
