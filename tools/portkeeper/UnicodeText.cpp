/*
 * Converts between UTF-8 and UTF-16 code units held in a std::wstring. The decoder is strict and
 * gives up on the whole text at the first bad sequence, while the encoder has no failure result
 * and writes whatever units it finds. Both treat characters from U+10000 up as a surrogate pair.
 */
#include "tools/portkeeper/UnicodeText.h"

namespace Portkeeper {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The thresholds pick the shortest form: U+20AC lies below 0x10000 and becomes the three bytes E2
// 82 AC.
void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::optional<std::wstring> s_stringToUnicodeString(const std::string& text)
{
    std::wstring result;
    // Enough for any input: one to three bytes give one unit, and four bytes give two.
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t codePoint = 0;
        // Lowest code point that needs this length; a smaller decoded value means an overlong
        // form, such as C0 80 for U+0000.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end of the
        // text is rejected, not read past.
        if (text.size() - i < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(byte))
                return std::nullopt;
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        if (codePoint < smallest || codePoint > 0x10FFFF
            || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return std::nullopt;

        if (codePoint >= 0x10000) {
            // U+1F600 leaves the offset 0xF600: its upper ten bits, 0x3D, give D83D and its lower
            // ten, 0x200, give DE00.
            const char32_t offset = codePoint - 0x10000;
            result += static_cast<wchar_t>(0xD800 + (offset >> 10));
            result += static_cast<wchar_t>(0xDC00 + (offset & 0x3FF));
        } else {
            result += static_cast<wchar_t>(codePoint);
        }
        i += length;
    }
    return result;
}

std::string unicodeStringToUtf8(const std::wstring& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<char32_t>(text[i]);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size()) {
            const auto low = static_cast<char32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(result, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low surrogate just consumed; the loop's own increment skips the high
                // one. A high surrogate without a partner falls through and is written alone.
                ++i;
                continue;
            }
        }
        appendUtf8(result, unit);
    }
    return result;
}

} // namespace Portkeeper
