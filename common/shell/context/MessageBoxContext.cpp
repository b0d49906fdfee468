/*
 * Builds the messages over the handler, which must exist first.
 */
#include "common/shell/context/MessageBoxContext.h"

namespace Common {

MessageBoxContext::MessageBoxContext() : m_messages(m_handler) {}

} // namespace Common
