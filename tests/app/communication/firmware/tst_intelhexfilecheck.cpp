/*
 * Feeds whole Intel HEX texts to intelHexFileFault() and checks which fault, if any, comes back.
 * One table holds texts that must give no fault; the other pairs a text with the exact message,
 * including the number of the line blamed. Each test takes its rows from the slot of the same name
 * ending in _data, which Qt Test runs first, and many rows are the two constant records joined
 * with different line ends or damage.
 */
#include "app/communication/firmware/IntelHexFileCheck.h"
#include "tests/support/IntelHexFile.h"

#include <QtTest>

using Ryn::intelHexFileFault;
using TestSupport::intelHexRecord;

namespace {

// Sixteen data bytes at address 0x0100. Length, address, type and data add up to 0x3C0, so the
// checksum is 0x100 - 0xC0 = 0x40, the value the checksum row below expects in its message.
const QByteArray kData = ":10010000214601360121470136007EFE09D2190140";
const QByteArray kEnd = ":00000001FF";

} // namespace

class TestIntelHexFileCheck : public QObject
{
    Q_OBJECT

private slots:
    void firmwarePasses_data();
    void firmwarePasses();
    void refusesWithTheFirstBadLine_data();
    void refusesWithTheFirstBadLine();
};

void TestIntelHexFileCheck::firmwarePasses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("data and end, CR LF") << kData + "\r\n" + kEnd + "\r\n";
    QTest::newRow("LF, lower case, blank lines at the end")
        << kData.toLower() + "\n" + kEnd + "\n\n";
    QTest::newRow("address records")
        << intelHexRecord(0, 4, QByteArray::fromHex("0800")) + "\n" + kData + "\n"
               + intelHexRecord(0, 5, QByteArray::fromHex("08000131")) + "\n" + kEnd;
    QTest::newRow("a larger file") << TestSupport::intelHexFile(3000);
    QTest::newRow("end record, spaces and tabs after it") << kData + "\r\n" + kEnd + "\r\n \r\n\t\n";
}

void TestIntelHexFileCheck::firmwarePasses()
{
    QFETCH(QByteArray, file);
    const auto fault = intelHexFileFault(file);
    // The message argument is evaluated even when the check passes, so it must not dereference an
    // absent fault.
    QVERIFY2(!fault, qPrintable(fault ? fault->text() : QString()));
}

void TestIntelHexFileCheck::refusesWithTheFirstBadLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");

    QTest::newRow("binary") << QByteArray(1500, 'A')
        << "Line 1: Not an Intel HEX record: a record begins with \":\".";
    QTest::newRow("checksum") << kData + "\n" + kData.left(kData.size() - 2) + "41\n" + kEnd
        << "Line 2: The record's checksum is 0x41, its bytes give 0x40.";
    QTest::newRow("odd digit count") << kData + "\n:0000000\n"
        << "Line 2: The record is not made of pairs of hexadecimal digits.";
    QTest::newRow("too short") << QByteArray(":0000\n")
        << "Line 1: The record is too short for its address and checksum.";
    // One more in the length byte takes one off the checksum, 0x40 to 0x3F, so the sum still holds
    // and the length is the fault left to report.
    QTest::newRow("length byte") << QByteArray(":11010000214601360121470136007EFE09D219013F\n")
        << "Line 1: The record's length byte says 17 bytes, the record holds 16.";
    QTest::newRow("record type") << intelHexRecord(0, 6, QByteArray()) + "\n"
        << "Line 1: Unknown record type: 0x06";
    QTest::newRow("blank line between records") << kData + "\n \n" + kEnd
        << "Line 2: Not an Intel HEX record: a record begins with \":\".";
    QTest::newRow("end record only") << kEnd + "\n" << "The file holds no data record.";
    QTest::newRow("empty file") << QByteArray() << "The file holds no data record.";

    // A download cut short: refused where the end record belongs.
    const QString missingEnd =
        "The end record (:00000001FF) is missing: the file may have been cut short.";
    QByteArray cutShort = TestSupport::intelHexFile(1500);
    // Takes off the end record and its two line-end characters. The rest still ends in a line
    // feed, so the line where the end record belongs is the count of line feeds plus one.
    cutShort.chop(kEnd.size() + 2);
    QTest::newRow("no end record") << cutShort
        << QStringLiteral("Line %1: ").arg(cutShort.count('\n') + 1) + missingEnd;
    QTest::newRow("no end record, no line end") << kData + "\n" + kData << "Line 3: " + missingEnd;
    QTest::newRow("no end record, blank lines") << kData + "\n\n\n" << "Line 2: " + missingEnd;
    QTest::newRow("a record after the end record") << kData + "\r\n" + kEnd + "\r\n" + kData + "\r\n"
        << "Line 3: Only blank lines may follow the end record (line 2).";
    QTest::newRow("a record after blank lines after the end")
        << kData + "\n" + kEnd + "\n\n \n" + intelHexRecord(0, 5, QByteArray::fromHex("08000131"))
        << "Line 5: Only blank lines may follow the end record (line 2).";
    QTest::newRow("end record twice") << kData + "\n" + kEnd + "\n" + kEnd + "\n"
        << "Line 3: Only blank lines may follow the end record (line 2).";
}

void TestIntelHexFileCheck::refusesWithTheFirstBadLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    const auto fault = intelHexFileFault(file);
    // QVERIFY leaves the function on failure, so the next line never dereferences an empty result.
    QVERIFY(fault);
    QCOMPARE(fault->text(), text);
}

QTEST_GUILESS_MAIN(TestIntelHexFileCheck)
#include "tst_intelhexfilecheck.moc"
