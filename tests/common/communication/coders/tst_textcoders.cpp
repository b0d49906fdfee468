/*
 * Checks the conversion between device bytes and text for the five encodings that MultiCoder
 * selects by number, 0 to 4. Most tests are tables whose rows name a coder id, an input and the
 * expected output; the test body selects the coder, converts and compares. Decoding and encoding
 * are tested apart because they are not exact mirrors: some bytes decode to ASCII letters that
 * encode to a different byte. The rest covers missing coders, UTF-8 split over blocks and the
 * table rules of SingleByteCoder.
 */
#include "common/communication/coders/MultiCoder.h"
#include "common/communication/coders/QtBasedCoder.h"
#include "common/communication/coders/SingleByteCoder.h"

#include <QtTest>

#include <set>

using Common::Communication::Encoding::CanEncodeResult;
using Common::Communication::Encoding::MultiCoder;
using Common::Communication::Encoding::QtBasedCoder;
using Common::Communication::Encoding::SingleByteCoder;

namespace {

// Takes UTF-16 literals, so the expected text does not depend on how narrow strings are
// interpreted. The text must end in a null character, since no length is passed.
QString u(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

class TestTextCoders : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void canEncode_data();
    void canEncode();
    void everyTableByteRoundTrips_data();
    void everyTableByteRoundTrips();
    void missingCoderGivesNothing();
    void utf8KeepsNoStateBetweenBlocks();
    void laterTablePairsOverrideEarlierOnes();
};

void TestTextCoders::decode_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("utf-8") << 0 << QByteArray("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87") << u(u"zażółć");
    QTest::newRow("polish letters") << 1 << QByteArray("\xa7\xa2\x92\x77") << u(u"żółw");
    QTest::newRow("polish, code page 437 rest") << 1 << QByteArray("\x80\xe1\xff") << u(u"Çß\u00a0");
    // These bytes decode to plain Latin letters, so the way back is not the same: "A" is encoded
    // as 0x41, not as 0x80.
    QTest::newRow("cyrillic lookalike reads latin") << 2 << QByteArray("\x80\xa0\xe5") << "Aax";
    QTest::newRow("cyrillic letters") << 2 << QByteArray("\xa1\xef\x9f") << u(u"бяЯ");
    // A byte without a table entry keeps its number as the code point, so 0xb0 becomes U+00B0. The
    // round-trip test below relies on this to recognise bytes outside the table.
    QTest::newRow("cyrillic, byte outside table is latin-1") << 2 << QByteArray("\xb0\xf5") << u(u"°õ");
    QTest::newRow("device letters") << 3 << QByteArray("\xef\xe7\xc7\x95") << u(u"щяЛf");
    QTest::newRow("device, ascii unchanged") << 3 << QByteArray("SW9\r\n") << "SW9\r\n";
    QTest::newRow("cp1250") << 4 << QByteArray("\xb9\xea\xb3\x80") << u(u"ąęł€");
}

void TestTextCoders::decode()
{
    QFETCH(int, id);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    MultiCoder coder;
    coder.setCurrentCoder(id);
    QCOMPARE(coder.decode(bytes), text);
}

void TestTextCoders::encode_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("utf-8") << 0 << u(u"zażółć") << QByteArray("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87");
    QTest::newRow("polish letters") << 1 << u(u"żółw") << QByteArray("\xa7\xa2\x92\x77");
    // One character without a byte gives one question mark, and the text around it is kept. The
    // loss is silent, which is why canEncode() exists beside encode().
    QTest::newRow("polish, unknown becomes ?") << 1 << u(u"a€b") << QByteArray("a?b");
    // ASCII wins over the table: Latin letters keep their own byte, and the
    // Cyrillic letters the table replaced by them have no byte at all.
    QTest::newRow("cyrillic, latin A stays ascii") << 2 << "A" << QByteArray("A");
    QTest::newRow("cyrillic, capital A is lost") << 2 << u(u"\u0410") << QByteArray("?");
    QTest::newRow("cyrillic letters") << 2 << u(u"бяЯ") << QByteArray("\xa1\xef\x9f");
    QTest::newRow("device letters") << 3 << u(u"щяЛ") << QByteArray("\xef\xe7\xc7");
    QTest::newRow("device, f stays ascii") << 3 << "f" << QByteArray("f");
    QTest::newRow("cp1250") << 4 << u(u"ąęł€") << QByteArray("\xb9\xea\xb3\x80");
}

void TestTextCoders::encode()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    MultiCoder coder;
    coder.setCurrentCoder(id);
    QCOMPARE(coder.encode(text), bytes);
}

void TestTextCoders::canEncode_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("index");

    // Success is reported with index 0, which would also be the position of a bad first character.
    // Read ok before the index; -1 stands for a coder that does not exist, even when the text is
    // empty.
    for (int id = 0; id <= 4; ++id)
        QTest::addRow("empty text, coder %d", id) << id << QString() << true << 0;
    QTest::newRow("empty text, no coder") << 7 << QString() << false << -1;
    QTest::newRow("utf-8 takes anything") << 0 << u(u"ж€中") << true << 0;
    QTest::newRow("polish ok") << 1 << u(u"Zażółć gęślą jaźń") << true << 0;
    // The index counts characters from zero: z, ł and the space are 0 to 2, so the euro sign is at
    // 3.
    QTest::newRow("polish, euro") << 1 << u(u"zł €") << false << 3;
    // The escape stands for the Cyrillic capital that looks like a Latin A. Typed as a Latin
    // letter, the row would be encodable and fail.
    QTest::newRow("cyrillic, replaced capital") << 2 << u(u"ab\u0410") << false << 2;
    QTest::newRow("cyrillic, first of two bad") << 2 << u(u"б\u0430\u0410") << false << 1;
    QTest::newRow("device ok") << 3 << u(u"щ Л f") << true << 0;
    QTest::newRow("device, polish letter") << 3 << u(u"щą") << false << 1;
    QTest::newRow("cp1250 ok") << 4 << u(u"ąęł€") << true << 0;
    QTest::newRow("cp1250, cyrillic") << 4 << u(u"łж") << false << 1;
    QTest::newRow("no coder") << 7 << "abc" << false << -1;
}

void TestTextCoders::canEncode()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, index);

    MultiCoder coder;
    coder.setCurrentCoder(id);
    const CanEncodeResult result = coder.canEncode(text);
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.firstBadIndex, index);
}

void TestTextCoders::everyTableByteRoundTrips_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("expectedCount");

    QTest::newRow("polish") << 1 << 128;
    // The loop skips bytes that decode to ASCII, such as 0x80 to "A" here and 0x95 to "f" for the
    // device. That leaves 47 and 10 characters to count.
    QTest::newRow("cyrillic") << 2 << 64 - 17;
    QTest::newRow("device") << 3 << 11 - 1;
}

void TestTextCoders::everyTableByteRoundTrips()
{
    QFETCH(int, id);
    QFETCH(int, expectedCount);

    // Every byte the table maps to a non-ASCII character must come back as
    // the same byte, and no two bytes may share a character.
    MultiCoder coder;
    coder.setCurrentCoder(id);
    std::set<ushort> seen;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = coder.decode(byte);
        QCOMPARE(text.size(), 1);
        const bool mappedByTable = text.at(0).unicode() != b;
        if (!mappedByTable || text.at(0).unicode() < 128)
            continue;
        // insert() reports false for a character already seen, which means two bytes share it and
        // one of them could not be restored.
        QVERIFY2(seen.insert(text.at(0).unicode()).second, qPrintable(QString::number(b, 16)));
        QCOMPARE(coder.encode(text), byte);
        QVERIFY(coder.canEncode(text).ok);
    }
    // Without the count, a table that mapped nothing would pass, because the loop would skip each
    // byte.
    QCOMPARE(int(seen.size()), expectedCount);
}

void TestTextCoders::missingCoderGivesNothing()
{
    MultiCoder coder;
    QCOMPARE(coder.currentCoder(), int(MultiCoder::Cyrillic));
    // An unknown id is stored as given, not refused. The trouble shows later, as empty results
    // from decode() and encode().
    coder.setCurrentCoder(7);
    QCOMPARE(coder.currentCoder(), 7);
    QVERIFY(coder.decode("SW9\r\n").isEmpty());
    QVERIFY(coder.encode("SW9").isEmpty());
    coder.setCurrentCoder(-1);
    QVERIFY(coder.decode("\x80").isEmpty());

    QtBasedCoder noCodec("no-such-codec");
    QVERIFY(noCodec.decode("abc").isEmpty());
    QVERIFY(noCodec.encode("abc").isEmpty());
    // Empty text contains nothing that could be unencodable, so the refusal can come only from the
    // missing codec.
    const CanEncodeResult check = noCodec.canEncode(QString());
    QVERIFY(!check.ok);
    QCOMPARE(check.firstBadIndex, -1);
}

void TestTextCoders::utf8KeepsNoStateBetweenBlocks()
{
    MultiCoder coder;
    coder.setCurrentCoder(MultiCoder::Utf8);
    // "ł" is C5 82; split over two reads it cannot be put together again.
    const QString first = coder.decode("a\xc5");
    // The literal is split because "\x82b" would be read as one longer hex escape. The lone second
    // byte becomes U+FFFD, just as the lone first byte did, so callers must pass complete
    // characters in one block.
    const QString second = coder.decode("\x82" "b");
    QCOMPARE(first, u(u"a\ufffd"));
    QCOMPARE(second, u(u"\ufffdb"));
    QCOMPARE(coder.decode("a\xc5\x82" "b"), u(u"ałb"));
}

void TestTextCoders::laterTablePairsOverrideEarlierOnes()
{
    // The last pair wins in each direction separately. Byte 0x80 decodes to U+0101, and U+0101
    // encodes to 0x81. The overridden first pair still serves encoding, so U+0100 becomes 0x80
    // although 0x80 no longer decodes to it.
    SingleByteCoder coder({{0x80, QChar(0x0100)}, {0x80, QChar(0x0101)}, {0x81, QChar(0x0101)}});
    QCOMPARE(coder.decode("\x80\x81"), u(u"\u0101\u0101"));
    QCOMPARE(coder.encode(u(u"\u0101\u0100")), QByteArray("\x81\x80"));
}

QTEST_GUILESS_MAIN(TestTextCoders)
#include "tst_textcoders.moc"
