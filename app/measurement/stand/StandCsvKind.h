#pragma once

#include <QString>

namespace Ryn::Stand::CSV {

// The file kind of stand result files, for the file dialogs' folders.
inline const QString kStandResultKind = QStringLiteral("StandResult");

} // namespace Ryn::Stand::CSV
