#pragma once

#include "common/data/files/LocationFilePathGetter.h"

#include <QString>

namespace Ryn::Fg::CSV {

// The file dialogs of force-gauge result files start in the folder shared
// by every kind of result.
inline const QString kForceGaugeResultKind = QString::fromLatin1(Common::LocationFilePathGetter::kResultsKey);

} // namespace Ryn::Fg::CSV
