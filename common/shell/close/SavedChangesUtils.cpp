/*
 * Turns data events into flag updates: a change marks the data unsaved, while saving and loading
 * both mark it saved.
 */
#include "common/shell/close/SavedChangesUtils.h"

#include "common/shell/close/ISavedFlag.h"

namespace Common {

SavedChangesUtils::SavedChangesUtils(ISavedFlag& flag) : QObject(nullptr), m_flag(flag) {}

void SavedChangesUtils::onDataChanged()
{
    m_flag.setUnsaved();
}

void SavedChangesUtils::onDataSaved()
{
    m_flag.setSaved();
}

void SavedChangesUtils::onDataLoaded()
{
    m_flag.setSaved();
}

} // namespace Common

#include "moc_SavedChangesUtils.cpp"
