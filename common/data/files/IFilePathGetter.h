#pragma once

#include <QString>

namespace Common {

// Asks the user for the path of a file; an empty path means cancelled.
class IFilePathGetter
{
public:
    virtual ~IFilePathGetter() = default;
    virtual QString getPath() = 0;
};

} // namespace Common
