/*
 * Interface through which an object is told the current program.
 */
#pragma once

#include "app/stand/programs/App.h"

namespace Ryn::Stand {

class IAppUpdatable
{
public:
    virtual ~IAppUpdatable() = default;
    virtual void updateApp(App app) = 0;
};

} // namespace Ryn::Stand
