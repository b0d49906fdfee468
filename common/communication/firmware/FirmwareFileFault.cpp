/*
 * Checks a firmware text file record by record and words the first fault found. The caller's
 * record function judges a single line and tells its kind, while firstRecordFault() keeps the
 * rules on the whole file: data present, an end record, and nothing but blank lines after it. The
 * hex and checksum helpers serve such record functions.
 */
#include "common/communication/firmware/FirmwareFileFault.h"

#include <QCoreApplication>
#include <QList>

namespace Common::Communication {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QString hexByteText(int value)
{
    // Upper case is applied to the digits alone, so 10 becomes "0x0A" with a small x.
    return QStringLiteral("0x")
           + QString::number(value & 0xFF, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

} // namespace

QString FirmwareFileFault::text() const
{
    if (line <= 0)
        return reason;
    return QCoreApplication::translate("Common::FirmwareFileCheck", "Line %1: %2")
        .arg(QString::number(line), reason);
}

std::optional<FirmwareFileFault> firstRecordFault(const QByteArray& fileBytes,
                                                  RecordFault recordFault,
                                                  const QString& endRecord)
{
    QList<QByteArray> lines = fileBytes.split('\n');
    // Blank lines at the end, including the empty piece split() leaves after a final newline, go
    // first, so that lines.size() is the number of the last line with content.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    bool data = false;
    // 1-based number of the end record, 0 until one is met.
    int endLine = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        // Files with "\r\n" line ends leave the '\r' after the split; one is cut so the record
        // function sees the bare record.
        if (line.endsWith('\r'))
            line.chop(1);
        // A boot loader takes the end record as the end: what follows would
        // not be written.
        if (endLine > 0) {
            if (line.trimmed().isEmpty())
                continue;
            return FirmwareFileFault{
                i + 1, QCoreApplication::translate(
                           "Common::FirmwareFileCheck",
                           "Only blank lines may follow the end record (line %1).")
                           .arg(endLine)};
        }
        // Set afresh for every line, so a record function that leaves it alone does not inherit
        // the previous record's kind. A blank line before the end record also reaches that
        // function, which decides on it.
        RecordKind kind = RecordKind::Other;
        const QString fault = recordFault(line, kind);
        if (!fault.isEmpty())
            return FirmwareFileFault{i + 1, fault};
        data = data || kind == RecordKind::Data;
        if (kind == RecordKind::End)
            endLine = i + 1;
    }
    if (!data)
        return FirmwareFileFault{
            0, QCoreApplication::translate("Common::FirmwareFileCheck",
                                           "The file holds no data record.")};
    // Without its end record the file was most likely cut short in a
    // download; the device would be left in its boot loader.
    if (endLine == 0)
        return FirmwareFileFault{
            lines.size() + 1,
            QCoreApplication::translate(
                "Common::FirmwareFileCheck",
                "The end record (%1) is missing: the file may have been cut short.")
                .arg(endRecord)};
    return std::nullopt;
}

std::optional<QByteArray> hexRecordBytes(const QByteArray& digits)
{
    // An odd digit would be left without a partner, and the loop would read past the end. Empty
    // text passes and gives an empty array, not a refusal.
    if (digits.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(digits.size() / 2);
    for (int i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits.at(i));
        const int low = hexDigit(digits.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        // "1F" gives 1 * 16 + 15 = 31.
        bytes.append(char(high * 16 + low));
    }
    return bytes;
}

namespace RecordFaults {

QString notHexPairs()
{
    return QCoreApplication::translate("Common::FirmwareFileCheck",
                                       "The record is not made of pairs of hexadecimal digits.");
}

QString lengthMismatch(int said, int held)
{
    return QCoreApplication::translate(
               "Common::FirmwareFileCheck",
               "The record's length byte says %1 bytes, the record holds %2.")
        .arg(said)
        .arg(held);
}

QString tooShort()
{
    return QCoreApplication::translate("Common::FirmwareFileCheck",
                                       "The record is too short for its address and checksum.");
}

// The record must hold at least one byte, since back() reads the last one; callers rule out
// shorter records first.
QString checksumMismatch(const QByteArray& bytes, int (*checksum)(int sum))
{
    int sum = 0;
    for (int i = 0; i < bytes.size() - 1; ++i)
        sum += static_cast<unsigned char>(bytes.at(i));
    // The mask brings a negative or large result into one byte. For bytes 01 02 FD and a checksum
    // that negates the sum, the sum is 3 and -3 & 0xFF is FD, which matches.
    const int expected = checksum(sum) & 0xFF;
    const int written = static_cast<unsigned char>(bytes.back());
    if (written == expected)
        return QString();
    return QCoreApplication::translate("Common::FirmwareFileCheck",
                                       "The record's checksum is %1, its bytes give %2.")
        .arg(hexByteText(written), hexByteText(expected));
}

} // namespace RecordFaults

} // namespace Common::Communication
