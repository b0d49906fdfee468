/*
 * Labels ticks through uiNumber in the 'g' format and drops Qwt's cached labels when asked to.
 */
#include "common/data/plots/NumberScaleDraw.h"

#include "common/shell/translation/UiLocale.h"

namespace Common::Widgets {

namespace {

constexpr int kLabelDigits = 9;

} // namespace

QwtText NumberScaleDraw::label(double value) const
{
    return uiNumber(value, 'g', kLabelDigits);
}

void NumberScaleDraw::relabel()
{
    invalidateCache();
}

} // namespace Common::Widgets
