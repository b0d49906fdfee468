/*
 * Keeps text coders in a map by id; an id must be added before its coder can be fetched or
 * switched. Each lookup checks the id first, so an unknown one gives null or false, not the
 * exception of at().
 */
#include "common/communication/coders/CodersManager.h"

namespace Common {

bool CodersManager::addCoder(int id)
{
    if (hasCoder(id))
        return false;
    m_coders.emplace(id, std::make_unique<Communication::Encoding::MultiCoder>());
    return true;
}

bool CodersManager::hasCoder(int id) const
{
    return m_coders.count(id) != 0;
}

Communication::Encoding::ICoder* CodersManager::coder(int id)
{
    if (!hasCoder(id))
        return nullptr;
    return m_coders.at(id).get();
}

bool CodersManager::setCurrentCoder(int id, int key)
{
    if (!hasCoder(id))
        return false;
    m_coders.at(id)->setCurrentCoder(key);
    return true;
}

} // namespace Common
