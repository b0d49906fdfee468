/*
 * Finds the fixed, untranslated name of a report value, using its id as the index into one table.
 */
#include "app/reports/ReportVariableName.h"

#include <iterator>

namespace Ryn::Stand {

QString reportVariableName(int id)
{
    static const char* const names[] = {"Author", "ReportDate", "ReportTime", "Title",
                                        "Introduction", "Summary", "Header", "Footer",
                                        "Time plot", "Distance plot", "Data"};
    // The bound follows the table: 10 gives "Data", while -1 and 11 give an empty string.
    return id >= 0 && id < int(std::size(names)) ? QString::fromLatin1(names[id]) : QString();
}

} // namespace Ryn::Stand
