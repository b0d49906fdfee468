/*
 * Forwards the open request to the held engine and keeps two flags about its outcome. A successful
 * open() does not set the open flag; that waits for setOpened().
 */
#include "common/communication/device/LinkOpener.h"

#include "common/communication/device/EngineHolder.h"
#include "common/communication/engine/CommandEngine.h"

namespace Common::Communication {

bool LinkOpener::open()
{
    // Without an engine the call fails, but connectFailed() keeps its value.
    if (!m_holder.engine())
        return false;
    if (!m_holder.engine()->open()) {
        m_connectFailed = true;
        return false;
    }
    return true;
}

void LinkOpener::setOpened()
{
    m_connectFailed = false;
    m_open = true;
}

bool LinkOpener::takeClosed()
{
    const bool failed = m_connectFailed;
    m_connectFailed = false;
    m_open = false;
    return failed;
}

} // namespace Common::Communication
