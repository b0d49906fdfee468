/*
 * Runs through the registered pointers in order; it never deletes them, so each must stay valid
 * until the last retranslate() call.
 */
#include "common/shell/translation/Retranslator.h"

namespace Common {

void Retranslator::retranslate()
{
    for (IRetranslatable* retranslatable : qAsConst(m_retranslatables))
        retranslatable->retranslate();
}

IRetranslator& Retranslator::addRetranslatable(IRetranslatable* retranslatable)
{
    m_retranslatables.append(retranslatable);
    retranslatable->retranslate();
    return *this;
}

} // namespace Common
