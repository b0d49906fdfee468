#pragma once

#include <QString>

namespace Common::Logging::CSV {

// The communication log as the export sees it: records, columns and which
// columns the user shows.
class ILogDataGetter
{
public:
    virtual ~ILogDataGetter() = default;
    virtual bool isColumnVisible(int column) const = 0;
    virtual int recordCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cellText(int row, int column) const = 0;
};

} // namespace Common::Logging::CSV
