#pragma once

#include <QString>

namespace Common::CSV {

struct LoadError
{
    enum Code : int {
        None = 0,
        Internal = 1,
        CannotOpen = 2,
        LineRefused = 3,
        // Read whole, the file held no row: it would leave the run empty.
        NoDataRows = 4,
    };

    int code = None;
    // Filled for LineRefused only.
    QString errorText;    // the line handler's reason
    QString line;         // the refused line as it stands in the file
    int lineNumber = 0;   // 1-based, counting every line of the file
    // The file, for CannotOpen, LineRefused and NoDataRows.
    QString filePath;
    // Filled for CannotOpen only.
    QString reason;       // the system's word for the failure
};

} // namespace Common::CSV
