#pragma once

namespace Common {

class IRetranslatable;

class IRetranslator
{
public:
    virtual ~IRetranslator() = default;
    // Registers for the whole run (there is no removal); returns *this so that
    // registrations can be chained.
    virtual IRetranslator& addRetranslatable(IRetranslatable* retranslatable) = 0;
};

} // namespace Common
