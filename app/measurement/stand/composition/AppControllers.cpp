/*
 * Forwards start, stop, emergency and reset requests to one of two execution controllers. The
 * choice is made anew in current() on each request, so a stop goes to the app chosen at that
 * moment, even if another was chosen at the start.
 */
#include "app/measurement/stand/composition/AppControllers.h"

#include "app/measurement/stand/execution/IAppExecutionController.h"
#include "app/stand/config/CurrentApp.h"

namespace Ryn::Stand {

// Both controllers and the current app are held by reference and must outlive this object.
AppControllers::AppControllers(IAppExecutionController& program, IAppExecutionController& manual,
                               const CurrentApp& currentApp)
    : m_program(program)
    , m_manual(manual)
    , m_currentApp(currentApp)
{
}

IAppExecutionController& AppControllers::current()
{
    return m_currentApp.get() == App::Manual ? m_manual : m_program;
}

void AppControllers::requestStart()
{
    current().requestStart();
}

void AppControllers::requestStop()
{
    current().requestStop();
}

void AppControllers::requestEmergency()
{
    current().requestEmergency();
}

void AppControllers::requestReset()
{
    current().requestReset();
}

} // namespace Ryn::Stand
