#pragma once

#include <QString>

namespace Common::Html {

// A link whose target and visible text are both the address.
QString link(const QString& address);
// A "mailto:" link showing the mail address.
QString mailLink(const QString& mailAddress);

} // namespace Common::Html
