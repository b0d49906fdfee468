/*
 * Checks the conversion between UTF-8 bytes and wide text in both directions. Wide text holds
 * UTF-16 units here, whatever the width of wchar_t, so results are compared unit by unit. Decoding
 * has to refuse malformed input as a whole instead of repairing it, and encoding followed by
 * decoding has to keep that promise for broken wide text.
 */
#include "tools/portkeeper/UnicodeText.h"

#include <QtTest>

#include <string>

using Portkeeper::s_stringToUnicodeString;
using Portkeeper::unicodeStringToUtf8;

namespace {

// Plain numbers let QCOMPARE compare the units one by one, surrogates included.
QVector<uint> units(const std::wstring& text)
{
    QVector<uint> result;
    for (const wchar_t unit : text)
        result << static_cast<uint>(unit);
    return result;
}

} // namespace

class TestUnicodeText : public QObject {
    Q_OBJECT

private slots:
    void decodesToUtf16_data();
    void decodesToUtf16();
    void refusesInvalidUtf8_data();
    void refusesInvalidUtf8();
    void encodesBackToUtf8();
};

void TestUnicodeText::decodesToUtf16_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QVector<uint>>("expected");

    QTest::newRow("empty") << QByteArray() << QVector<uint>();
    QTest::newRow("ASCII") << QByteArray("Tool 1") << QVector<uint>{'T', 'o', 'o', 'l', ' ', '1'};
    QTest::newRow("two bytes") << QByteArray("\xC5\x81\xC3\xB3") << QVector<uint>{0x141, 0xF3};
    // The second character is a real U+FFFD in the input; it must not be mistaken for the mark of
    // a decoding error.
    QTest::newRow("three bytes") << QByteArray("\xE6\xB8\xAC\xEF\xBF\xBD")
                                 << QVector<uint>{0x6E2C, 0xFFFD};
    // U+1D11E less 0x10000 is 0xD11E: its upper ten bits, 0x34, give 0xD834 and its lower ten,
    // 0x11E, give 0xDD1E. The literal is split because "b" would otherwise count as a hex digit of
    // the escape.
    QTest::newRow("four bytes become a surrogate pair")
        << QByteArray("a\xF0\x9D\x84\x9E" "b") << QVector<uint>{'a', 0xD834, 0xDD1E, 'b'};
    QTest::newRow("highest code point") << QByteArray("\xF4\x8F\xBF\xBF")
                                        << QVector<uint>{0xDBFF, 0xDFFF};
}

void TestUnicodeText::decodesToUtf16()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QVector<uint>, expected);

    const auto decoded = s_stringToUnicodeString(utf8.toStdString());

    QVERIFY(decoded);
    QCOMPARE(units(*decoded), expected);
}

void TestUnicodeText::refusesInvalidUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("lone continuation byte") << QByteArray("a\x80");
    QTest::newRow("0xFF") << QByteArray("\xFF");
    QTest::newRow("cut two-byte sequence") << QByteArray("ab\xC5");
    QTest::newRow("cut four-byte sequence") << QByteArray("\xF0\x9D\x84");
    QTest::newRow("lead followed by ASCII") << QByteArray("\xE6" "ab");
    // From here on the bit patterns are complete but forbidden: both overlong forms would give
    // 0x2F, the surrogate 0xD800, and the last row 0x110000.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80");
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
}

void TestUnicodeText::refusesInvalidUtf8()
{
    QFETCH(QByteArray, bytes);

    QVERIFY(!s_stringToUnicodeString(bytes.toStdString()));
}

void TestUnicodeText::encodesBackToUtf8()
{
    const std::string text = "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE6\xB8\xAC \xF0\x9D\x84\x9E";
    const auto decoded = s_stringToUnicodeString(text);
    QVERIFY(decoded);
    QCOMPARE(QByteArray::fromStdString(unicodeStringToUtf8(*decoded)), QByteArray::fromStdString(text));

    // A lone surrogate from a broken wide text must not turn into valid UTF-8.
    const std::wstring broken{L'a', static_cast<wchar_t>(0xD834), L'b'};
    QVERIFY(!s_stringToUnicodeString(unicodeStringToUtf8(broken)));
}

QTEST_GUILESS_MAIN(TestUnicodeText)
#include "tst_unicodetext.moc"
