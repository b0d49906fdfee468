#pragma once

#include <QStringList>

namespace Common::CSV {

// Takes the data lines of a file being loaded.
class ILineHandler
{
public:
    virtual ~ILineHandler() = default;
    // False refuses the line and stops the load; errorText() then says why.
    // Any cell quoted in that text is shown escaped, as plain text.
    virtual bool handleLine(const QStringList& cells) = 0;
    virtual QString errorText() const = 0;
};

} // namespace Common::CSV
