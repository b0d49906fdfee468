#pragma once

#include <QString>

class QVariant;

namespace Ryn::Fg {

// A statistic as the page shows it: a count as it is; a force, sum or
// average to 6 significant digits, as the result file writes forces, and
// without an exponent while its integer digits are fewer than 16; a sum past
// the range of a double with the exponent it has; numbers in the program's
// language. The run keeps the full value.
QString statisticText(const QVariant& value);

} // namespace Ryn::Fg
