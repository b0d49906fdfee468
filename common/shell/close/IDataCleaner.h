#pragma once

namespace Common {

class IDataCleaner
{
public:
    virtual ~IDataCleaner() = default;
    // True when the data was cleared or was already empty; false when the
    // user declined.
    virtual bool clear() = 0;
};

} // namespace Common
