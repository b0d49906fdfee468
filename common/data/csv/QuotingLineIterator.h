#pragma once

#include "common/data/csv/ILineIterator.h"

#include <QString>

namespace Common::CSV {

// The rows of another iterator with each cell that holds a character of the
// separator, a double quote or a line break quoted as spreadsheets expect
// (RFC 4180): in double quotes, its own double quotes doubled. For files of
// free text, such as the communication log, that no check could refuse.
class QuotingLineIterator : public ILineIterator
{
public:
    QuotingLineIterator(ILineIterator& rows, const QString& separator);

    QStringList next() override;
    bool hasNext() const override;
    void reset() override;
    int lineTotal() const override;

    static QString quoted(const QString& cell, const QString& separator);

private:
    ILineIterator& m_rows;
    QString m_separator;
};

} // namespace Common::CSV
