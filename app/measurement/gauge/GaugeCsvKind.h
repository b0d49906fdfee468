#pragma once

#include <QString>

namespace Ryn::Fg::CSV {

// The file kind of force-gauge result files, for the file dialogs' folders.
inline const QString kForceGaugeResultKind = QStringLiteral("ForceGaugeResult");

} // namespace Ryn::Fg::CSV
