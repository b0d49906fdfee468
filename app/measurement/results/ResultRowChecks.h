#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Ryn::CSV {

// Checks every result file's rows share: how many cells a row has and its
// time, which may not go back.
class ResultRowChecks
{
public:
    // Every cell is followed by a separator: the empty piece after the last
    // one is no cell.
    static int cellCount(const QStringList& cells);

    // The row's time in `format`, not before `previous` (below 0: the first
    // row); without a time, `error` says why.
    static std::optional<qint32> time(const QString& cell, const QString& format, qint32 previous,
                                      QString& error);
};

} // namespace Ryn::CSV
