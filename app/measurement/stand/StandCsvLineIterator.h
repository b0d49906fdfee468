#pragma once

#include "app/measurement/results/TimeFormat.h"
#include "common/data/csv/AbstractIndexLineIterator.h"

namespace Ryn::Stand {
class IRunDataGetter;
}

namespace Ryn::Stand::CSV {

// The data lines of a stand result file: the time in the chosen format and
// each number as the shortest plain decimal that reads back the same value.
class LineIterator : public Common::CSV::AbstractIndexLineIterator
{
public:
    LineIterator(Ryn::CSV::TimeFormat format, const IRunDataGetter& runData, bool dotDecimal);

    QStringList line(int index) override;

private:
    QString number(double value) const;

    Ryn::CSV::TimeFormat m_format;
    const IRunDataGetter& m_runData;
};

} // namespace Ryn::Stand::CSV
