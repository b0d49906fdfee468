#pragma once

#include <QString>

namespace Ryn::Stand {

// The name under which a stand run-context value reaches the report:
// "Author", "ReportDate", ... "Data" for ids 0-10, empty otherwise.
QString reportVariableName(int id);

} // namespace Ryn::Stand
