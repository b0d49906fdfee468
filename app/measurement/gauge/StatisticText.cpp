#include "app/measurement/gauge/StatisticText.h"

#include "app/measurement/gauge/ExtendedSum.h"
#include "common/shell/translation/UiLocale.h"

#include <QVariant>

#include <cmath>

namespace Ryn::Fg {

namespace {

constexpr int kStatisticDigits = 6;
// Up to here a large sum reads better as its integer than as "1.23457e+07".
constexpr double kLargestPlainStatistic = 1e15;

} // namespace

QString statisticText(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<ExtendedSum>())
        return value.value<ExtendedSum>().text(kStatisticDigits, Common::uiLocale());
    if (value.userType() != QMetaType::Double)
        return value.toString();
    const double number = value.toDouble();
    // No "-0" for a minimum or average that rounds to nothing.
    if (number == 0.0)
        return QStringLiteral("0");
    const QString text = Common::uiNumber(number, 'g', kStatisticDigits);
    const double magnitude = std::abs(number);
    if (text.contains(QLatin1Char('e')) && magnitude >= 1.0 && magnitude < kLargestPlainStatistic)
        return Common::uiNumber(number, 'f', 0);
    return text;
}

} // namespace Ryn::Fg
