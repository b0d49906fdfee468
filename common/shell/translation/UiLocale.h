#pragma once

#include <QLocale>

namespace Common {

// The locale of the language the program speaks, which may differ from the
// system's: dates and times are shown in it. Each catalogue names its own
// locale, so the answer follows every language switch.
QLocale uiLocale();

} // namespace Common
