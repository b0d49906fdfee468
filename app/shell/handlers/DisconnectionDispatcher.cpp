/*
 * Calls the listeners synchronously, one after another; one added twice is called twice, and an
 * empty list does nothing.
 */
#include "app/shell/handlers/DisconnectionDispatcher.h"

namespace Ryn {

void DisconnectionDispatcher::addListener(IDisconnectionListener* listener)
{
    m_listeners.append(listener);
}

void DisconnectionDispatcher::onDisconnected()
{
    for (IDisconnectionListener* listener : qAsConst(m_listeners))
        listener->onDisconnected();
}

} // namespace Ryn
