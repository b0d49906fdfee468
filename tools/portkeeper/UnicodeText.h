#pragma once

#include <optional>
#include <string>

namespace Portkeeper {

// The firewall speaks UTF-16; a std::wstring here always holds UTF-16 code units, also where
// wchar_t is 32 bits wide, so the same texts reach every back-end.

// UTF-8 to UTF-16; characters above U+FFFF become surrogate pairs. Nothing when the bytes
// are not valid UTF-8 (overlong forms, encoded surrogates and values above U+10FFFF included).
std::optional<std::wstring> s_stringToUnicodeString(const std::string& text);

// UTF-16 to UTF-8. A lone surrogate is written as its own three bytes, which
// s_stringToUnicodeString rejects, so a broken wide text never passes as a valid one.
std::string unicodeStringToUtf8(const std::wstring& text);

} // namespace Portkeeper
