/*
 * Decides whether an edited workspace stands in the way of an action.
 */
#include "app/stand/config/UnsavedChangesCheckerN.h"

#include "common/shell/close/IWorkspace.h"
#include "common/shell/messages/IMessageBoxesUnsavedWorkspace.h"

namespace Ryn {

UnsavedChangesCheckerN::UnsavedChangesCheckerN(Common::IMessageBoxesUnsavedWorkspace& question,
                                               Common::IWorkspace& workspace)
    : m_question(question)
    , m_workspace(workspace)
{
}

bool UnsavedChangesCheckerN::check()
{
    // An unchanged workspace is never asked about; false lets the caller go on.
    if (!m_workspace.value())
        return false;
    return !m_question.askDiscardUnsavedWorkspace();
}

} // namespace Ryn
