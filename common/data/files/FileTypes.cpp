/*
 * Turns a file type code into the strings a file dialog needs. The table in pattern() is the
 * source of both the suffix and the filter, so a new code needs its pattern there and its name in
 * FtTrProvider.
 */
#include "common/data/files/FileTypes.h"

#include "common/data/files/FtTrProvider.h"

namespace Common::FileTypes {

QString pattern(unsigned int code)
{
    switch (code) {
    case Csv:
        return QStringLiteral("(*.csv)");
    case Json:
        return QStringLiteral("(*.json)");
    case Txt:
        return QStringLiteral("(*.txt)");
    case Png:
        return QStringLiteral("(*.png)");
    case S19:
        return QStringLiteral("(*.S19)");
    case Hex:
        return QStringLiteral("(*.hex)");
    default:
        return {};
    }
}

QString suffix(unsigned int code)
{
    // "(*.csv)" has 7 characters, so mid(3, 3) gives "csv"; the empty pattern of an unknown code
    // fails the size check.
    const QString text = pattern(code);
    // "(*.csv)": between "(*." and ")".
    return text.size() > 4 ? text.mid(3, text.size() - 4) : QString();
}

QString filter(unsigned int code)
{
    const FtTrProvider names;
    return names.translate(static_cast<int>(code)) + QLatin1Char(' ') + pattern(code);
}

} // namespace Common::FileTypes
