#pragma once

#include <QString>

namespace Common {

// The most characters of a file's or a device's text that a message quotes.
constexpr int kLongestQuote = 80;

// A text from a file or a device as a message quotes it: whole when it is
// short; else its start, an ellipsis and its length in characters, so that a
// line of thousands of words still leaves a message a few lines high.
// Plain text: the caller escapes it for rich text.
QString shortQuote(const QString& text);

} // namespace Common
