#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Ryn::CSV {

// The checks every result file's rows share: a row's time, which may not go
// back, and its cells, which end where the file's columns end.
class ResultRowChecks
{
public:
    // The program writes no value beyond the header's columns (at least
    // `fields` of them): such a value is a number cut in two by a decimal
    // comma in a comma-separated file, or a file of another kind. Empty
    // cells there, as the trailing separator leaves, are no values.
    static bool withinColumns(const QStringList& cells, int columns, QString& error);

    // The row's time in `format`, not before `previous` (below 0: the first
    // row); without a time, `error` says why.
    static std::optional<qint32> time(const QString& cell, const QString& format, qint32 previous,
                                      QString& error);
};

} // namespace Ryn::CSV
