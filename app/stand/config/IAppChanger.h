#pragma once

#include "app/stand/programs/App.h"

namespace Ryn {

class IAppChanger
{
public:
    virtual ~IAppChanger() = default;
    // False when the switch did not happen.
    virtual bool change(App app) = 0;
};

} // namespace Ryn
