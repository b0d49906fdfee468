#pragma once

#include "common/communication/log/LogRecord.h"

namespace Common::Communication {

// Read side of the communication log: records come out in the order they went in.
class ILogFetcher
{
public:
    virtual ~ILogFetcher() = default;

    virtual bool hasData() const = 0;
    // Removes and returns the oldest record; a default LogRecord (null date)
    // when none waits.
    virtual LogRecord takeFirst() = 0;
};

} // namespace Common::Communication
