#pragma once

namespace Common {

class IRunContextSetup
{
public:
    virtual ~IRunContextSetup() = default;
    // Runs the setup dialog; a confirmed one is stored.
    virtual void setup() = 0;
};

} // namespace Common
