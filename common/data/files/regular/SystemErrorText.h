#pragma once

#include <QString>

namespace Common {

// The cause of a failed file operation in the program's language. Qt words
// the system's errors in the system's own (on Linux fixed English) texts: a
// text of an error the program knows is given as the program's translated
// text, any other one as it came.
QString translatedSystemError(const QString& systemText);

// The program's text for an errno value.
QString systemErrorText(int errorNumber);

} // namespace Common
