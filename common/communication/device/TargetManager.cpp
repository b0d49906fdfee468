/*
 * Looks targets up by key; setting a key again replaces the pointer without deleting the earlier
 * target.
 */
#include "common/communication/device/TargetManager.h"

namespace Common::Communication {

AbstractTarget* TargetManager::target(int key) const
{
    return m_targets.value(key, nullptr);
}

void TargetManager::setTarget(int key, AbstractTarget* target)
{
    m_targets.insert(key, target);
}

} // namespace Common::Communication
