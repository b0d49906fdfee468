#pragma once

namespace Ryn::Stand {

// The tab's Start, Stop, Reset and Emergency as one program mode carries them
// out: the stand's stored programs or manual mode.
class IAppExecutionController
{
public:
    virtual ~IAppExecutionController() = default;
    virtual void requestStart() = 0;
    virtual void requestStop() = 0;
    virtual void requestReset() = 0;
    virtual void requestEmergency() = 0;
    virtual void connectControls() = 0;
    virtual void disconnectControls() = 0;
};

} // namespace Ryn::Stand
