#pragma once

#include "common/data/files/LocationFilePathGetter.h"

#include <QString>

namespace Ryn::Stand::CSV {

// The file dialogs of stand result files start in the folder shared by every
// kind of result.
inline const QString kStandResultKind = QString::fromLatin1(Common::LocationFilePathGetter::kResultsKey);

} // namespace Ryn::Stand::CSV
