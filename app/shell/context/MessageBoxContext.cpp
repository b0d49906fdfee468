/*
 * Builds the single manager that answers for both the stand's and the gauge's messages.
 */
#include "app/shell/context/MessageBoxContext.h"

namespace Ryn {

MessageBoxContext::MessageBoxContext(Common::AbstractMessageBoxHandler& handler)
    : m_manager(handler)
{
}

} // namespace Ryn
