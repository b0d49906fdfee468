#pragma once

#include "app/stand/programs/AdvancedApp.h"
#include "app/stand/programs/App.h"
#include "app/stand/programs/CycleApp.h"
#include "app/stand/programs/PeakApp.h"
#include "app/stand/programs/StepApp.h"

namespace Ryn::Stand {

// Read side of a value that holds one model of each program and the one selected.
class IAppModelUnion {
public:
    virtual ~IAppModelUnion() = default;
    virtual App currentApp() const = 0;
    virtual PeakApp peak() const = 0;
    virtual CycleApp cycle() const = 0;
    virtual StepApp step() const = 0;
    virtual AdvancedApp advanced() const = 0;
};

// The id of the selected program's model; empty for manual and unknown.
QString currentAppId(const IAppModelUnion& models);

} // namespace Ryn::Stand
