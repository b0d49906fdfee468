#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Common::Communication {

// Why a firmware file is refused before anything goes to the device: the
// first bad line (1-based; 0 for the file as a whole) and the cause.
struct FirmwareFileFault
{
    int line = 0;
    QString reason;

    // "Line n: cause", or the cause alone for the file as a whole.
    QString text() const;
};

using FirmwareFileCheck = std::optional<FirmwareFileFault> (*)(const QByteArray& fileBytes);

// What a record that holds is to the file as a whole.
enum class RecordKind { Other, Data, End };

// The cause of one record's fault, empty when it holds; then `kind` says
// what the record is.
using RecordFault = QString (*)(const QByteArray& line, RecordKind& kind);

// The first fault of a text file of records, one a line, that ends with its
// end record (`endRecord` names it in the refusal) with nothing but blank
// lines after it, as editors leave them; or the file's: it holds no data
// record. A file cut short is refused at the line after its last record,
// where the end record belongs.
std::optional<FirmwareFileFault> firstRecordFault(const QByteArray& fileBytes,
                                                  RecordFault recordFault,
                                                  const QString& endRecord);

// The bytes of one hexadecimal record text (pairs of digits, either case);
// none when the text is no such pairs.
std::optional<QByteArray> hexRecordBytes(const QByteArray& digits);

// The faults both record formats share.
namespace RecordFaults {
QString notHexPairs();
QString lengthMismatch(int said, int held);
QString tooShort();
// The record's bytes but the last sum to `sum`; empty when the last one is
// the checksum `checksum(sum)` gives.
QString checksumMismatch(const QByteArray& bytes, int (*checksum)(int sum));
} // namespace RecordFaults

} // namespace Common::Communication
