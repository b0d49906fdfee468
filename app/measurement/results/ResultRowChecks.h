#pragma once

#include <QString>

#include <optional>

namespace Ryn::CSV {

// The check every result file's rows share: a row's time, which may not go
// back.
class ResultRowChecks
{
public:
    // The row's time in `format`, not before `previous` (below 0: the first
    // row); without a time, `error` says why.
    static std::optional<qint32> time(const QString& cell, const QString& format, qint32 previous,
                                      QString& error);
};

} // namespace Ryn::CSV
