/*
 * Turns a retranslate() call into a state text request; the controller must be non-null and
 * outlive this object.
 */
#include "common/shell/translation/StateTextRetranslator.h"

#include "common/shell/translation/IStateTextRequestable.h"

namespace Common {

StateTextRetranslator::StateTextRetranslator(IStateTextRequestable* controller)
    : m_controller(controller)
{
}

void StateTextRetranslator::retranslate()
{
    m_controller->requestStateText();
}

} // namespace Common
