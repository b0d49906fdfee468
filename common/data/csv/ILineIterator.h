#pragma once

#include <QStringList>

namespace Common::CSV {

// The rows to write, one list of cells per line.
class ILineIterator
{
public:
    virtual ~ILineIterator() = default;
    // The cells of the next line; an empty list when no line is left.
    virtual QStringList next() = 0;
    virtual bool hasNext() const = 0;
    // Back to the first line.
    virtual void reset() = 0;
    // How many lines it walks from the first; -1 when it cannot tell.
    virtual int lineTotal() const { return -1; }
};

} // namespace Common::CSV
