#pragma once

namespace Common {

class IRunContextLoad
{
public:
    virtual ~IRunContextLoad() = default;
    // Fills the record and the printed values from the settings store.
    virtual void load() = 0;
};

} // namespace Common
