#pragma once

#include "app/measurement/results/TimeFormat.h"
#include "common/data/csv/AbstractIndexLineIterator.h"

namespace Ryn::Fg {
class IDataInterface;
}

namespace Ryn::Fg::CSV {

// The data lines of a gauge result file: the time in the chosen format and
// the force as the shortest plain decimal that reads back the same value.
class LineIterator : public Common::CSV::AbstractIndexLineIterator
{
public:
    LineIterator(Ryn::CSV::TimeFormat format, const IDataInterface& runData, bool dotDecimal);

    QStringList line(int index) override;

private:
    Ryn::CSV::TimeFormat m_format;
    const IDataInterface& m_runData;
};

} // namespace Ryn::Fg::CSV
