/*
 * Finds a metadata key by its position in a fixed table, so moving an entry changes the id it
 * belongs to.
 */
#include "app/measurement/results/ReportMetaDataKeys.h"

#include <array>

namespace Ryn::CSV {

namespace {

constexpr std::array<const char*, 8> kKeys{"Author",  "Date",    "Time",   "Title",
                                           "Introduction", "Summary", "Header", "Footer"};

} // namespace

QString reportMetaDataKey(int id)
{
    // Checked before the cast, which would turn a negative id into a huge index.
    if (id < 0 || id >= static_cast<int>(kKeys.size()))
        return {};
    return QString::fromLatin1(kKeys[static_cast<std::size_t>(id)]);
}

} // namespace Ryn::CSV
