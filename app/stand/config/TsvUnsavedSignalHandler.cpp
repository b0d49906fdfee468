/*
 * Passes each change of the workspace flag on to the tab; without a tab the change is dropped.
 */
#include "app/stand/config/TsvUnsavedSignalHandler.h"

#include "app/stand/config/ITabConfig.h"

namespace Ryn {

TsvUnsavedSignalHandler::TsvUnsavedSignalHandler(QObject* parent)
    : QObject(parent)
{
}

void TsvUnsavedSignalHandler::onWorkspaceValueChange(bool value)
{
    if (m_target)
        m_target->setUnsavedVisible(value);
}

} // namespace Ryn

#include "moc_TsvUnsavedSignalHandler.cpp"
