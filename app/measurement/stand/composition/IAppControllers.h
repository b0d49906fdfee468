#pragma once

namespace Ryn::Stand {

// The tab's four run requests, for whichever controller runs the chosen program.
class IAppControllers
{
public:
    virtual ~IAppControllers() = default;
    virtual void requestStart() = 0;
    virtual void requestStop() = 0;
    virtual void requestEmergency() = 0;
    virtual void requestReset() = 0;
};

} // namespace Ryn::Stand
