/*
 * Exercises the S-record check for firmware files. The check either finds no fault or returns one
 * whose text gives the reason and, where it applies, the first bad line; both outcomes are driven
 * from data tables. Many cases are built from one valid data record and one valid end record,
 * changed in a single place, so that the expected message belongs to that change alone.
 */
#include "common/communication/firmware/S19FileCheck.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

using Common::Communication::s19FileFault;

namespace {

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/firmware/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Length byte 0x13 is 19: two address bytes, sixteen data bytes and the checksum. The length,
// address and data bytes add up to 0x207, and the low byte 0x07 inverted gives the checksum 0xF8.
const QByteArray kData = "S1130000310A320A330A340A350A360A370A380AF8";
const QByteArray kEnd = "S9030000FC";

} // namespace

class TestS19FileCheck : public QObject
{
    Q_OBJECT

private slots:
    void uploadedFilesPass_data();
    void uploadedFilesPass();
    void refusesWithTheFirstBadLine_data();
    void refusesWithTheFirstBadLine();
};

void TestS19FileCheck::uploadedFilesPass_data()
{
    QTest::addColumn<QByteArray>("file");
    for (const char* name : {"three_lines.S19", "five_lines.S19", "five_lines_lf.S19",
                             "three_hundred_lines.S19"})
        QTest::newRow(name) << fixture(QString::fromLatin1(name));
    // Only the type letter stays upper case; the hexadecimal digits may be lower case.
    QTest::newRow("lower-case digits, blank lines at the end")
        << kData.toLower().replace("s1", "S1") + "\r\n" + kEnd + "\r\n\r\n\n";
    QTest::newRow("end record, spaces and tabs after it") << kData + "\n" + kEnd + "\n  \n\t\r\n";
    QTest::newRow("S7 end record, no line end") << kData + "\nS70500000000FA";
    QTest::newRow("record count, S8 end record") << kData + "\nS5030001FB\nS804000000FB\n";
}

void TestS19FileCheck::uploadedFilesPass()
{
    QFETCH(QByteArray, file);
    // An empty array means the fixture could not be read; without this line the failure would look
    // like a fault found by the check.
    QVERIFY(!file.isEmpty());
    const auto fault = s19FileFault(file);
    QVERIFY2(!fault, qPrintable(fault ? fault->text() : QString()));
}

void TestS19FileCheck::refusesWithTheFirstBadLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");

    QByteArray random(65536, '\0');
    QRandomGenerator generator(7);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    random[0] = 'x';
    QTest::newRow("random bytes") << random
        << "Line 1: Not an S-record: a record begins with \"S\" and its type, 0 to 9 but 4.";
    QTest::newRow("checksum") << kData + "\n" + kData.left(kData.size() - 2) + "F7\n" + kEnd
        << "Line 2: The record's checksum is 0xF7, its bytes give 0xF8.";
    QTest::newRow("odd digit count") << kData + "\nS103000\n"
        << "Line 2: The record is not made of pairs of hexadecimal digits.";
    QTest::newRow("not a digit") << QByteArray("S1030G00FC\n")
        << "Line 1: The record is not made of pairs of hexadecimal digits.";
    QTest::newRow("length byte") << QByteArray("S1140000310A320A330A340A350A360A370A380AF8\n")
        << "Line 1: The record's length byte says 20 bytes, the record holds 19.";
    QTest::newRow("type 4") << QByteArray("S4030000FC\n")
        << "Line 1: Not an S-record: a record begins with \"S\" and its type, 0 to 9 but 4.";
    // Four bytes follow the length byte, but an S3 record needs at least five: four for the
    // address and one for the checksum.
    QTest::newRow("too short for an S3 address") << QByteArray("S304000000FB\n")
        << "Line 1: The record is too short for its address and checksum.";
    QTest::newRow("blank line between records") << kData + "\n\n" + kEnd
        << "Line 2: Not an S-record: a record begins with \"S\" and its type, 0 to 9 but 4.";
    // This fault belongs to no single line, so its text has no line number.
    QTest::newRow("header and end, no data")
        << QByteArray("S00600004844521B\r\nS9030000FC\r\n") << "The file holds no data record.";
    QTest::newRow("empty file") << QByteArray() << "The file holds no data record.";

    // A download cut short: refused where the end record belongs.
    const QString missingEnd =
        "The end record (S7, S8, S9) is missing: the file may have been cut short.";
    QTest::newRow("no end record") << fixture("three_lines.S19").replace("S9030000FC\r\n", "")
        << "Line 3: " + missingEnd;
    QTest::newRow("no end record, no line end") << kData + "\n" + kData << "Line 3: " + missingEnd;
    QTest::newRow("no end record, blank lines") << kData + "\r\n\r\n \r\n" << "Line 2: " + missingEnd;
    QTest::newRow("a record after the end record") << kData + "\n" + kEnd + "\n" + kData + "\n"
        << "Line 3: Only blank lines may follow the end record (line 2).";
    QTest::newRow("a record after blank lines after the end")
        << kData + "\r\n" + kEnd + "\r\n\r\n\r\nS5030001FB\r\n\r\n"
        << "Line 5: Only blank lines may follow the end record (line 2).";
    QTest::newRow("end record twice") << kData + "\n" + kEnd + "\n" + kEnd
        << "Line 3: Only blank lines may follow the end record (line 2).";
    QTest::newRow("end record first") << kEnd + "\n" + kData
        << "Line 2: Only blank lines may follow the end record (line 1).";
}

void TestS19FileCheck::refusesWithTheFirstBadLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    const auto fault = s19FileFault(file);
    QVERIFY(fault);
    QCOMPARE(fault->text(), text);
}

QTEST_GUILESS_MAIN(TestS19FileCheck)
#include "tst_s19filecheck.moc"
