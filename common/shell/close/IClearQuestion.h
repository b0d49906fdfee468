#pragma once

namespace Common {

// Asks whether data may be replaced, and clears nothing: the caller clears
// once it holds what replaces the data.
class IClearQuestion
{
public:
    virtual ~IClearQuestion() = default;
    // True when the data is empty or the user agreed.
    virtual bool agreesToClear() = 0;
};

} // namespace Common
