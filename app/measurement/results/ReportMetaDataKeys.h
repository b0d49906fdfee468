#pragma once

#include <QString>

namespace Ryn::CSV {

// The metadata keys both result files share, by report value id:
// 0 "Author" to 7 "Footer"; empty for any other id.
QString reportMetaDataKey(int id);

} // namespace Ryn::CSV
