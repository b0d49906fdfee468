#pragma once

#include "app/measurement/stand/composition/IAppControllers.h"

namespace Ryn::Stand {

class CurrentApp;
class IAppExecutionController;

// Sends the tab's run requests to the manual controller while Manual is
// chosen, to the program controller otherwise.
class AppControllers : public IAppControllers
{
public:
    AppControllers(IAppExecutionController& program, IAppExecutionController& manual,
                   const CurrentApp& currentApp);

    void requestStart() override;
    void requestStop() override;
    void requestEmergency() override;
    void requestReset() override;
    IAppExecutionController& current();

private:
    IAppExecutionController& m_program;
    IAppExecutionController& m_manual;
    const CurrentApp& m_currentApp;
};

} // namespace Ryn::Stand
