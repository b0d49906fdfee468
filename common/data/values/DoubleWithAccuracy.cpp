#include "common/data/values/DoubleWithAccuracy.h"

#include <cmath>
#include <limits>

namespace Common::Communication {

std::optional<DoubleWithAccuracy> parseDoubleWithAccuracy(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "nan" and "inf" convert, but no device or file measures them.
    if (!ok || !std::isfinite(value))
        return std::nullopt;

    int decimals = 0;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        for (int i = point + 1; i < text.size() && text.at(i).isDigit(); ++i)
            ++decimals;
    }
    constexpr int kMaxDecimals = std::numeric_limits<quint16>::max();
    return DoubleWithAccuracy{value, static_cast<quint16>(qMin(decimals, kMaxDecimals))};
}

} // namespace Common::Communication
