#include "common/data/files/DuplicateJsonKey.h"

#include <QSet>

#include <vector>

namespace Common::Json {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char escapedCharacter(char c)
{
    switch (c) {
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return c; // '"', '\\' and '/' stand for themselves
    }
}

// Decodes the string whose opening quote is at `at`; returns the offset of
// its closing quote (the text's size when it has none).
int readString(const QByteArray& text, int at, QString* decoded)
{
    const int size = text.size();
    QByteArray plain; // UTF-8 bytes since the last escape
    int i = at + 1;
    for (; i < size && text.at(i) != '"'; ++i) {
        if (text.at(i) != '\\') {
            plain.append(text.at(i));
            continue;
        }
        decoded->append(QString::fromUtf8(plain));
        plain.clear();
        if (++i >= size)
            break;
        if (text.at(i) != 'u') {
            decoded->append(QLatin1Char(escapedCharacter(text.at(i))));
            continue;
        }
        // Four hex digits make one UTF-16 unit; a pair of them joins as in the parser.
        ushort unit = 0;
        for (int d = 0; d < 4 && i + 1 < size && hexDigit(text.at(i + 1)) >= 0; ++d)
            unit = ushort(unit * 16 + hexDigit(text.at(++i)));
        decoded->append(QChar(unit));
    }
    decoded->append(QString::fromUtf8(plain));
    return i;
}

} // namespace

std::optional<DuplicateKey> findDuplicateKey(const QByteArray& text)
{
    // The keys seen in each object still open; an array holds no keys.
    struct Level
    {
        bool object = false;
        QSet<QString> keys;
    };
    std::vector<Level> open;
    bool keyNext = false;
    for (int i = 0; i < text.size(); ++i) {
        switch (text.at(i)) {
        case '{':
            open.push_back({true, {}});
            keyNext = true;
            break;
        case '[':
            open.push_back({false, {}});
            keyNext = false;
            break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            keyNext = false;
            break;
        case ',':
            keyNext = !open.empty() && open.back().object;
            break;
        case '"': {
            const int start = i;
            QString decoded;
            i = readString(text, i, &decoded);
            if (!keyNext)
                break;
            keyNext = false;
            QSet<QString>& keys = open.back().keys;
            if (keys.contains(decoded))
                return DuplicateKey{decoded, start};
            keys.insert(decoded);
            break;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace Common::Json
