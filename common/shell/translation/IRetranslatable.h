#pragma once

namespace Common {

// An object that is not a widget (or composes texts outside changeEvent) and
// re-applies its texts after a language switch.
class IRetranslatable
{
public:
    virtual ~IRetranslatable() = default;
    virtual void retranslate() = 0;
};

} // namespace Common
