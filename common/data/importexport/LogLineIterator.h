#pragma once

#include "common/data/csv/AbstractIndexLineIterator.h"

#include <QVector>

namespace Common::Logging::CSV {

class ILogDataGetter;

// Log rows for the CSV export: the row number, then the shown columns in order.
class LineIterator : public Common::CSV::AbstractIndexLineIterator
{
public:
    LineIterator(bool dotDecimal, const ILogDataGetter& source);

    QStringList line(int index) override;

private:
    const ILogDataGetter& m_source;
    QVector<int> m_columns;
};

} // namespace Common::Logging::CSV
