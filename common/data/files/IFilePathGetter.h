#pragma once

#include <QString>

namespace Common {

// Asks the user for the path of a file; an empty path means cancelled.
class IFilePathGetter
{
public:
    virtual ~IFilePathGetter() = default;
    virtual QString getPath() = 0;
    // The file at the path given last was saved or loaded: a getter that
    // remembers folders remembers its folder now, not for a failed one.
    virtual void confirm() {}
};

} // namespace Common
