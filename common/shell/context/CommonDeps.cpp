/*
 * Builds the shared services over the handler and messages passed in, then lets the caller fill
 * the coders.
 */
#include "common/shell/context/CommonDeps.h"

namespace Common {

CommonDeps::CommonDeps(AbstractMessageBoxHandler& handler, IMessageBoxControllerDeps& messageBoxes,
                       IMessageBoxesFileOperation& fileMessages,
                       const CodersRegistration& registerCoders, int defaultCoderId)
    : m_handler(handler),
      m_messageBoxes(messageBoxes),
      m_csv(handler),
      m_files(fileMessages),
      m_defaultCoderId(defaultCoderId)
{
    // Calling an empty std::function throws, so a missing registration is skipped.
    if (registerCoders)
        registerCoders(m_coders);
}

Communication::Encoding::ICoder* CommonDeps::defaultCoder()
{
    return m_coders.coder(m_defaultCoderId);
}

} // namespace Common
