/*
 * Builds two lookup maps from one table and converts one element at a time, so a result is as long
 * as its input.
 */
#include "common/communication/coders/SingleByteCoder.h"

namespace Common::Communication::Encoding {

namespace {

constexpr ushort kAsciiEnd = 128;
constexpr char kUnencodable = '?';

} // namespace

SingleByteCoder::SingleByteCoder(const Table& table)
{
    for (const auto& [byte, character] : table) {
        m_decodeMap[byte] = character;
        m_encodeMap[character] = byte;
    }
}

QString SingleByteCoder::decode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, byte 0xE9 arrives as -23; the cast makes it 233, within the map's
        // key range.
        const auto byte = static_cast<quint8>(c);
        const auto it = m_decodeMap.find(byte);
        // A table pair for a byte below 128 takes effect here, though encode() never consults the
        // table for characters below 128.
        text.append(it != m_decodeMap.end() ? it->second : QChar(byte));
    }
    return text;
}

QByteArray SingleByteCoder::encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < kAsciiEnd) {
            bytes.append(static_cast<char>(c.unicode()));
            continue;
        }
        const auto it = m_encodeMap.find(c);
        bytes.append(it != m_encodeMap.end() ? static_cast<char>(it->second) : kUnencodable);
    }
    return bytes;
}

CanEncodeResult SingleByteCoder::canEncode(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= kAsciiEnd && m_encodeMap.find(c) == m_encodeMap.end())
            return {false, i};
    }
    return {true, 0};
}

} // namespace Common::Communication::Encoding
